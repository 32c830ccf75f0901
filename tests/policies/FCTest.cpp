/*
 * Checks the full set of member policies of an FC object: their order, names, kinds, categories
 * and defaults, and what ResetPolicies restores. The main test turns each policy into a line of
 * text and compares it with a data file, while the helpers derive the kind and the default from
 * the policy's runtime type. The kind is then compared with the row table in MemberPolicyData as
 * well, so the file, the table and the objects must all agree. The reset tests first move values
 * away from their defaults and then expect a single ResetPolicies call to bring them back.
 */
#include "policies/FC.h"

#include "engine/tables/TabPolicy.h"
#include "policies/MemberPolicyData.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace vpg {
namespace {

// Asks for font and colour before text, because a dynamic_cast to a base class succeeds as well: a
// colour policy can be used as a TextPolicy, so asking for text first would name it "text".
std::string KindName(const PolicyValue& policy) {
    if (dynamic_cast<const FontPolicy*>(&policy))
        return "font";
    if (dynamic_cast<const ColourPolicy*>(&policy))
        return "colour";
    if (dynamic_cast<const TextPolicy*>(&policy))
        return "text";
    if (dynamic_cast<const BoolPolicy*>(&policy))
        return "yes/no";
    if (dynamic_cast<const AlignmentPolicy*>(&policy))
        return "alignment";
    if (dynamic_cast<const ListPolicy*>(&policy))
        return "list";
    // Reached by a policy that none of the casts above recognises, so a new kind needs its own
    // cast or it will be named an integer.
    return "integer";
}

// Reverses KindName so that a kind found from the runtime type can be compared with the code in
// the row table. A name it does not know becomes kIntKind.
PolicyKind KindCode(const std::string& name) {
    if (name == "font")
        return kFontKind;
    if (name == "colour")
        return kColourKind;
    if (name == "text")
        return kTextKind;
    if (name == "yes/no")
        return kBoolKind;
    if (name == "alignment")
        return kAlignmentKind;
    if (name == "list")
        return kListKind;
    return kIntKind;
}

// The declared default as the table of member policies shows it.
std::string DefaultText(const PolicyValue& policy) {
    if (const auto* text = dynamic_cast<const TextPolicy*>(&policy)) {
        std::string quoted = "\"";
        // Puts a backslash before each quote so that the closing quote stays unambiguous: a
        // default of a "b" c becomes "a \"b\" c".
        for (const char* p = text->GetDefaultText(); *p != '\0'; ++p) {
            if (*p == '"') {
                quoted += '\\';
            }
            quoted += *p;
        }
        return quoted + "\"";
    }
    // The cast is to a reference, so a policy that is neither text nor integer throws
    // std::bad_cast here instead of giving a null pointer.
    return std::to_string(dynamic_cast<const IntPolicy&>(policy).GetDefault());
}

// A file that cannot be opened gives an empty vector and no error; the caller notices through its
// check of the line count. A newline at the end of the file adds no empty line.
std::vector<std::string> ReadLines(const std::string& path) {
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

TEST(FCTest, EveryMemberPolicyIsDeclaredAsTabulated) {
    FC policies;
    const std::vector<std::string> expected =
        ReadLines(std::string(VPG_TEST_DATA_DIR) + "/MemberPoliciesInFull.txt");
    // These are assertions and not expectations because the loop indexes both the lines and the
    // row table by row number, and a shorter one would be read past its end.
    ASSERT_EQ(kMemberPolicyCount, static_cast<int>(expected.size()));
    ASSERT_EQ(kMemberPolicyCount, kMemberPolicyRowCount);
    // Rows count from 1, while the lines and the row table count from 0, hence row - 1 below.
    for (int row = 1; row <= kMemberPolicyCount; ++row) {
        const PolicyValue& policy = policies.GetMemberPolicy(row);
        const std::string kind = KindName(policy);
        // The line has the form row|name|kind|category|default, with a text default in quotes, and
        // has to match the data file character for character.
        const std::string actual = std::to_string(row) + "|" + policy.GetName() + "|" +
                                   kind + "|" + std::to_string(policy.GetCategory()) + "|" +
                                   DefaultText(policy);
        EXPECT_EQ(expected[row - 1], actual);
        EXPECT_EQ(KindCode(kind), kMemberPolicyRows[row - 1].kind) << "row " << row;
        EXPECT_EQ(0, policy.IsSet()) << "row " << row;
    }
}

// Compares addresses, not names or values, so GetMemberPolicy must return the very member that the
// code uses directly. Inserting a policy shifts the rows after it and so the numbers here.
TEST(FCTest, MembersFollowTheTableOrderUnderTheirNamingRule) {
    FC policies;
    struct Case {
        const PolicyValue* member;
        int row;
    } cases[] = {
        {&policies.inputFileContainsDosCharacters, 1},
        {&policies.pInsideListUsageCode, 37},
        {&policies.lookForThisAndThatEmphasis, 45},
        {&policies.minimumRulerLength, 55},
        {&policies.recogniseAsABullet, 68},
        {&policies.recogniseOAsABullet, 69},
        {&policies.documentTitle, 88},
        {&policies.languageForProofing, 118},
        {&policies.maxLengthOfHeadingLinks, 166},
        {&policies.useOfHtml40EntitiesCode, 34},
        {&policies.tableOfContentsFont, 206},
        {&policies.usePreprocessor, 193},
        {&policies.textCommandFile, 247},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.member, &policies.GetMemberPolicy(c.row)) << "row " << c.row;
    }
}

TEST(FCTest, ChoiceListsOfTheListPolicies) {
    FC policies;
    EXPECT_STREQ("A3,A4,A5,Letter,Legal,Executive,Tabloid",
                 policies.paperSize.GetChoices().GetText());
    EXPECT_STREQ("HTML 3.2,HTML 4.0 Transitional,HTML 4.0 Strict",
                 policies.htmlVersionToBeTargeted.GetChoices().GetText());
    const String& languages = policies.languageForProofing.GetChoices();
    // 77 commas separate 78 choices.
    EXPECT_EQ(77, languages.CountChar(','));
    EXPECT_TRUE(languages.StartsWith("None,Afrikaans,Albanian,Basque,", 1));
    // The commas on both sides make this match a whole choice and not part of a longer one. The
    // spelling belongs to the expected text and must stay the same letter for letter.
    EXPECT_TRUE(languages.Contains(",English (Carribean),"));
    EXPECT_TRUE(languages.Contains(",French (Canadia),"));
    EXPECT_TRUE(languages.Contains(",Spanish (Peurto Rico),"));
    EXPECT_TRUE(languages.EndsWith(",Swedish,Turkish,Ukrainian", 1));
    String fortieth;
    // Samples one choice inside the list, because entries could change places without altering the
    // number of commas.
    languages.GetField(40, ',', fortieth);
    EXPECT_STREQ("Japanese", fortieth.GetText());
}

TEST(FCTest, ResetDeclaresEveryPolicyAgain) {
    FC policies;
    policies.pageWidth.SetValue(100);
    policies.pageWidth.SetSetFlag(1);
    // The title expected after the reset contains [[ and ]], so it must not pick up the << and >>
    // that are in force when the reset begins.
    policies.startTagDelimiter.SetText("<<");
    policies.endTagDelimiter.SetText(">>");
    policies.documentTitle.SetText("mine");
    policies.documentTitle.SetSetFlag(1);
    policies.ruleSet = kQuistelRuleSet;
    policies.ruleSetSet = 1;
    policies.ResetPolicies(0);
    EXPECT_EQ(80, policies.pageWidth.GetValue());
    EXPECT_EQ(0, policies.pageWidth.IsSet());
    EXPECT_EQ(kNoRuleSet, policies.ruleSet);
    EXPECT_EQ(0, policies.ruleSetSet);
    EXPECT_STREQ("Converted from \"[[FILENAME]]\" on [[TIMESTAMP]] by [[VERSION]]",
                 policies.documentTitle.GetText().GetText());
}

TEST(FCTest, ResetClearsTheValuesBesideThePolicies) {
    FC policies;
    policies.indentPositionCount = 3;
    policies.indentPositions[1] = 8;
    policies.hangingPositionCount = 2;
    policies.colonIsDefinitionChar = 0;
    policies.bulletCharCount = 2;
    policies.recognisedHeadingLevels = 4;
    policies.headingStyles[2].set = 1;
    policies.includedSections.Add("Intro");
    policies.recognisedUsenetGroups.Add("comp");
    policies.inputName.Assign("report.txt");
    policies.ResetPolicies(0);
    EXPECT_EQ(0, policies.indentPositionsValid);
    EXPECT_EQ(1, policies.indentPositionCount);
    EXPECT_EQ(0, policies.indentPositions[0]);
    // After a reset one indent position counts, the 0 in the first slot, and the slot after it
    // holds -1. The hanging positions differ: none counts, so even their first slot holds -1.
    EXPECT_EQ(-1, policies.indentPositions[1]);
    EXPECT_EQ(0, policies.hangingPositionCount);
    EXPECT_EQ(-1, policies.hangingPositions[0]);
    EXPECT_EQ(1, policies.colonIsDefinitionChar);
    EXPECT_EQ(-1, policies.bulletCharCount);
    // The cast is needed because char may be signed: the byte 0xFF would then read as -1 and never
    // equal the int 255.
    EXPECT_EQ(static_cast<char>(0xFF), policies.bulletChars[5]);
    EXPECT_EQ(0, policies.recognisedHeadingLevels);
    EXPECT_EQ(0, policies.headingStyles[2].set);
    EXPECT_EQ(0, policies.includedSections.GetCount());
    EXPECT_EQ(0, policies.recognisedUsenetGroups.GetCount());
    EXPECT_STREQ("unknown", policies.inputName.GetText());
    EXPECT_STREQ("ZZPRODZZ ?.?", policies.versionText.GetText());
    EXPECT_STREQ("BLOCKQUOTE", policies.indentBlockStart.GetText());
}

TEST(FCTest, ResetDeclaresTheDefaultTableGroupAgainAndEmptiesTheQueue) {
    FC policies;
    policies.CreateNewTabPolicy();
    // Value and set flag are changed separately, since the reset has to undo both.
    policies.pGetDefaultTabPolicy()->defaultTableBorderSize.SetValue(3);
    policies.pGetDefaultTabPolicy()->defaultTableBorderSize.SetSetFlag(1);
    policies.ResetPolicies(0);
    EXPECT_EQ(0, policies.GetTabPolicyQueueCount());
    EXPECT_EQ(0, policies.pGetDefaultTabPolicy()->defaultTableBorderSize.GetValue());
    EXPECT_EQ(0, policies.pGetDefaultTabPolicy()->defaultTableBorderSize.IsSet());
    EXPECT_STREQ("Default", policies.pGetDefaultTabPolicy()->GetName().GetText());
}

// Letter case does not matter in the search, an unknown name gives a null pointer, and a hit is
// the member itself.
TEST(FCTest, FindsMemberPoliciesByName) {
    FC policies;
    EXPECT_EQ(&policies.tabSize, policies.pFindMemberPolicy("tab SIZE"));
    EXPECT_EQ(&policies.tableOfContentsFont, policies.pFindMemberPolicy("Table of Contents font"));
    EXPECT_EQ(nullptr, policies.pFindMemberPolicy("No such policy"));
}

} // namespace
} // namespace vpg
