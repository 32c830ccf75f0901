/*
 * Checks the flat set of options used for text output. Built without a family it holds built-in
 * defaults; built from a family, or loaded from one later, it takes values out of several policy
 * sections. Some fields are then derived or adjusted: the indentation, the table width and the
 * options that depend on each other. The tests change a family by feeding it policy lines or by
 * setting numbers directly, and also check the source tables that say which policy fills which
 * field.
 */
#include "policies/TextOutputOptions.h"
#include "policies/FamilyPolicySet.h"
#include "policies/PolicyLine.h"
#include "policies/TextOutputSourceData.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

namespace vpg {
namespace {

// Checks that the line was recognised and changed something, so a mistyped label fails here and
// not later as a puzzling option value. A failing ASSERT_EQ leaves only this helper; the calling
// test goes on.
void SetText(FamilyPolicySet& family, FamilySection section, const char* line) {
    PolicyLine policyLine;
    policyLine.SetText(String(line));
    family.Section(section).ReadPolicyLine(policyLine);
    ASSERT_EQ(policyLine.changed, 1) << line;
    ASSERT_EQ(policyLine.matched, 1) << line;
}

// Copies the array into a vector, because two arrays would be compared by address while vectors
// compare element by element.
std::vector<int> Positions(const TextOutputOptions& options) {
    return std::vector<int>(std::begin(options.IndentPositions), std::end(options.IndentPositions));
}

TEST(TextOutputOptionsTest, TheBuiltInDefaultsDifferFromSomePolicyDefaults) {
    // These values are not what an untouched family gives: the page width is 65 here and 76 in the
    // next test, the mail header detail 9 against 0. Neither set of defaults can stand in for the
    // other.
    TextOutputOptions options;
    EXPECT_EQ(options.ConversionMode, 7);
    EXPECT_EQ(options.PageWidth, 65);
    EXPECT_STREQ(options.BulletCharacters.GetText(), "-,-,-,-,-,-,");
    EXPECT_STREQ(options.RemovedLinkText.GetText(), "[link removed]");
    EXPECT_STREQ(options.InlineImgTemplate.GetText(), "[IMG: <alt> <src>]");
    EXPECT_STREQ(options.TableBorderCharacters.GetText(), "+-|");
    EXPECT_STREQ(options.TableDelimiter.GetText(), "|");
    EXPECT_EQ(options.MailHeaderDetail, 9);
    EXPECT_EQ(options.UrlReferencesAtEnd, 1);
    EXPECT_EQ(options.DisplayLinkUrls, 0);
    EXPECT_EQ(options.UseFullEntityTable, 1);
    EXPECT_EQ(options.UnicodeOutput, 0);
    EXPECT_EQ(Positions(options), (std::vector<int>{0, 4, 8, 12, 16, 20, 24, 28}));
}

TEST(TextOutputOptionsTest, LoadingTakesThePolicyValues) {
    FamilyPolicySet family;
    TextOutputOptions options(family);
    EXPECT_EQ(options.PageWidth, 76);
    EXPECT_EQ(options.TableWidth, 76);
    EXPECT_EQ(options.RemoveAllTags, 0);
    EXPECT_EQ(options.RightJustify, 1);
    EXPECT_EQ(options.MailHeaderDetail, 0);
    EXPECT_STREQ(options.BulletCharacters.GetText(), "middot,middot,middot,middot,middot,middot");
    EXPECT_STREQ(options.RemovedLinkText.GetText(), "[removed link]");
    EXPECT_STREQ(options.InlineImgTemplate.GetText(), "[<alt>]");
    EXPECT_EQ(options.MaxTableDepth, -1);
    EXPECT_EQ(options.FirstLineIndentText.GetLength(), 0);
    EXPECT_EQ(Positions(options), (std::vector<int>{0, 4, 8, 12, 16, 20, 24, 28}));

    SetText(family, kTextFormattingSection, "First line indent for paragraphs : 3");
    SetText(family, kTagManipulationSection, "Replace entities by text : yes");
    SetText(family, kConversionCharacteristicsSection, "Output text encoding : utf-8");
    // The family changed after the options were built, so they are loaded again. The indent given
    // as the number 3 arrives as a text of three spaces.
    options.LoadFromPolicies(family);
    EXPECT_STREQ(options.FirstLineIndentText.GetText(), "   ");
    EXPECT_EQ(options.ReplaceEntities, 1);
    EXPECT_STREQ(options.OutputEncoding.GetText(), "utf-8");
}

TEST(TextOutputOptionsTest, EveryLoadedFieldHasItsOwnPolicyOfTheRightKind) {
    FamilyPolicySet family;
    std::set<std::pair<int, int>> sources;
    // The null check must come first and stop the lambda, since the next line uses the policy. It
    // ends only this call, so the remaining rows are still checked.
    auto check = [&](FamilySection section, int id, PolicyKind kind) {
        const PolicyValue* policy = family.Section(section).pGetPolicy(id);
        ASSERT_NE(policy, nullptr) << id;
        EXPECT_EQ(policy->GetKind(), kind) << id;
        // insert reports false for a pair already present, so two fields fed by one policy fail
        // here. The section is part of the key, as an id is looked up within its section.
        EXPECT_TRUE(sources.insert({section, id}).second) << id;
    };
    for (const auto& source : kIntOutputSources) {
        check(source.section, source.id, kIntKind);
    }
    for (const auto& source : kBoolOutputSources) {
        check(source.section, source.id, kBoolKind);
    }
    for (const auto& source : kTextOutputSources) {
        check(source.section, source.id, kTextKind);
    }
    // The total covers the three tables together; adding or removing a row in any of them changes
    // it.
    EXPECT_EQ(sources.size(), 114u);
}

TEST(TextOutputOptionsTest, IndentPositionsNeverDecrease) {
    struct Case {
        const char* text;
        std::vector<int> positions;
    };
    // A number below the one before it is raised to it, so 8,4,12 starts 8, 8, 12, and the last
    // position fills the rest of the eight. Words and negative numbers repeat the position before
    // them, or 0 at the start, and a ninth number is dropped.
    const Case cases[] = {
        {"8,4,12", {8, 8, 12, 12, 12, 12, 12, 12}},
        {"none at all", {0, 0, 0, 0, 0, 0, 0, 0}},
        {"2, x, -5, 6", {2, 2, 2, 6, 6, 6, 6, 6}},
        {"1,2,3,4,5,6,7,8,9", {1, 2, 3, 4, 5, 6, 7, 8}},
    };
    for (const Case& c : cases) {
        FamilyPolicySet family;
        SetText(family, kTextFormattingSection,
                (std::string("Output indentation positions : ") + c.text).c_str());
        TextOutputOptions options(family);
        EXPECT_EQ(Positions(options), c.positions) << c.text;
    }
}

TEST(TextOutputOptionsTest, TheTableWidthNeedsASetPositiveTargetWidth) {
    FamilyPolicySet family;
    PolicySection& tables = family.Section(kTextTablesSection);
    // The last argument is the set flag. A width of 50 that is not set, or a set width of 0,
    // leaves the table at the page width of 76; only a set 50 takes effect.
    tables.SetInt(145, 50, 0);
    EXPECT_EQ(TextOutputOptions(family).TableWidth, 76);
    tables.SetInt(145, 0, 1);
    EXPECT_EQ(TextOutputOptions(family).TableWidth, 76);
    tables.SetInt(145, 50, 1);
    EXPECT_EQ(TextOutputOptions(family).TableWidth, 50);
}

TEST(TextOutputOptionsTest, ConsistencyRules) {
    FamilyPolicySet family;
    SetText(family, kTextFormattingSection, "Format the output text : no");
    // Without formatting there is no list of references at the end, so the link URLs are displayed
    // in the text.
    TextOutputOptions unformatted(family);
    EXPECT_EQ(unformatted.UrlReferencesAtEnd, 0);
    EXPECT_EQ(unformatted.DisplayLinkUrls, 1);

    // The same family is used again after its formatting was turned off. Conversion mode 6 now
    // leaves both link options off, where unformatted text alone displayed the URLs.
    family.SetConversionMode(6, 1, 1, 0);
    TextOutputOptions headingText(family);
    EXPECT_EQ(headingText.UrlReferencesAtEnd, 0);
    EXPECT_EQ(headingText.DisplayLinkUrls, 0);

    FamilyPolicySet links;
    SetText(links, kTextHyperlinksSection, "Display link URLs : yes");
    TextOutputOptions displayed(links);
    EXPECT_EQ(displayed.DisplayLinkUrls, 1);
    // Displaying the URLs in the text turns off the list at the end, so a link is not spelled out
    // twice.
    EXPECT_EQ(displayed.UrlReferencesAtEnd, 0);

    FamilyPolicySet tables;
    SetText(tables, kDataExtractionSection, "Output table format : 2");
    EXPECT_EQ(TextOutputOptions(tables).TableRowOnOneLine, 1);
    // The family without the table format line serves as the counter-check: the option is 0 there,
    // so the 1 above comes from format 2.
    EXPECT_EQ(TextOutputOptions(family).TableRowOnOneLine, 0);
}

TEST(TextOutputOptionsTest, SetDefaultsUndoesCallerChanges) {
    FamilyPolicySet family;
    TextOutputOptions options(family);
    options.PageWidth = 10;
    options.UnicodeReplacement = "?";
    // This goes back to the built-in defaults, giving a width of 65, and not to the 76 that was
    // loaded from the family.
    options.SetDefaults();
    EXPECT_EQ(options.PageWidth, 65);
    EXPECT_STREQ(options.UnicodeReplacement.GetText(), "#");
}

} // namespace
} // namespace vpg
