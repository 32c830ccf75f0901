/*
 * Runs ApplyRuleSetDefaults and checks the policy values it leaves behind. The call combines
 * several sources: values forced by a rule set, range limits, and consequences of other policies
 * such as the encoding, the split level or the HTML version. A policy's set flag often decides
 * whether its value survives, so tests set value and flag separately. Inputs must be in place
 * before the call, and messages raised on the way are caught through the object's own sink.
 */
#include "engine/tables/TabPolicy.h"
#include "policies/FC.h"
#include "policies/PolicyLine.h"

#include "FCTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vpg {
namespace {

using testing::ShowMessage;
using testing::ShownMessages;
using testing::Snapshot;

class FCRuleSetDefaultsTest : public ::testing::Test {
protected:
    // The message list is shared between tests, so it is emptied here. The callback is attached to
    // the fixture's object alone; a test that builds its own FC must attach it again to see
    // messages.
    void SetUp() override {
        ShownMessages().clear();
        policies.ownMessageSink.SetReportCallback(ShowMessage);
    }

    FC policies;
};

TEST_F(FCRuleSetDefaultsTest, QuistelForcesItsValuesOnWhatNobodySet) {
    // The width is marked as set, so 100 survives the rule set, yet the policy still reports that
    // a rule set value exists. Justification is left unset, so it takes the forced 4 and becomes
    // set as well.
    policies.pageWidth.SetValue(100);
    policies.pageWidth.SetSetFlag(1);
    policies.tabSize.SetValue(3);
    policies.ruleSet = kQuistelRuleSet;
    policies.ApplyRuleSetDefaults(0, 0);
    EXPECT_EQ(100, policies.pageWidth.GetValue());
    EXPECT_EQ(1, policies.pageWidth.HasRuleSetValue());
    EXPECT_EQ(4, policies.textJustification.GetValue());
    EXPECT_EQ(1, policies.textJustification.IsSet());
    EXPECT_EQ(1, policies.textJustification.HasRuleSetValue());
    EXPECT_EQ(0, policies.lookForBullets.GetValue());
    EXPECT_EQ(1, policies.ignoreMultipleBlankLines.GetValue());
    EXPECT_STREQ("[_[", policies.startTagDelimiter.GetText().GetText());
    EXPECT_STREQ("]_]", policies.endTagDelimiter.GetText().GetText());
    // The title contains the same delimiters that the rule set has just put in place, so the two
    // belong together and should change together.
    EXPECT_STREQ("Converted from \"[_[FILENAME]_]\" on [_[TIMESTAMP]_] by [_[VERSION]_]",
                 policies.documentTitle.GetText().GetText());
    EXPECT_EQ(10, policies.baseFontSizeInPts.GetValue());
    EXPECT_EQ(2, policies.htmlVersionToBeTargeted.GetValue());
    EXPECT_EQ(-1, policies.useOfMicrosoftEntitiesCode.GetValue());
    EXPECT_EQ(1, policies.createEmbeddedStyleSheet.GetValue());
    EXPECT_EQ(2, policies.indentationMarkupCode.GetValue());
    // This block follows from indentation code 2 checked above; the markup strings are derived
    // after the rule set has supplied its code.
    EXPECT_STREQ("DIV STYLE=\"margin-left:24pt; margin-right:0pt;\"",
                 policies.indentBlockStart.GetText());
    EXPECT_STREQ("<B>", policies.strongStart.GetText());
    EXPECT_EQ(1, policies.indentPositionsValid);
    EXPECT_EQ(1, policies.indentPositionsSet);
    // The rule set also reaches the default table policy. It does not touch all of it: the dot
    // leader colouring stays unset.
    const TabPolicy& table = *policies.pGetDefaultTabPolicy();
    EXPECT_EQ(1, table.addTableWidthMarkup.GetValue());
    EXPECT_EQ(1, table.usePercentageWidthsInTables.GetValue());
    EXPECT_EQ(0, table.defaultTableCellSpacing.GetValue());
    EXPECT_EQ(1, table.defaultTableCellPadding.IsSet());
    EXPECT_EQ(0, table.colourTablesWithDotLeaders.IsSet());
    EXPECT_TRUE(ShownMessages().empty());
}

TEST_F(FCRuleSetDefaultsTest, ZuzForcesItsOwnColumn) {
    policies.ruleSet = kZuzRuleSet;
    policies.ApplyRuleSetDefaults(0, 0);
    EXPECT_EQ(1, policies.htmlVersionToBeTargeted.GetValue());
    EXPECT_EQ(0, policies.createHyperlinks.GetValue());
    EXPECT_EQ(0, policies.createMailtoLinks.GetValue());
    // Code -1 stands for the "UL DUMMY" markup here, so the two expectations move together.
    EXPECT_EQ(-1, policies.indentationMarkupCode.GetValue());
    EXPECT_STREQ("UL DUMMY", policies.indentBlockStart.GetText());
    EXPECT_EQ(0, policies.createEmbeddedStyleSheet.GetValue());
    EXPECT_EQ(1, policies.pInsideListUsageCode.GetValue());
}

TEST_F(FCRuleSetDefaultsTest, AnUnknownRuleSetIsReportedAndTheRestStillRuns) {
    // Rule set 3 has no values of its own, so the page width keeps 80 with no rule set value. The
    // tab size still rises from 1 to 4, which shows that the later limits run after the report.
    policies.ruleSet = 3;
    policies.tabSize.SetValue(1);
    policies.ApplyRuleSetDefaults(0, 0);
    ASSERT_EQ(1u, ShownMessages().size());
    EXPECT_EQ("UNSUPPORTED CASE: Unexpected Rule Set", ShownMessages()[0]);
    EXPECT_EQ(80, policies.pageWidth.GetValue());
    EXPECT_EQ(0, policies.pageWidth.HasRuleSetValue());
    EXPECT_EQ(4, policies.tabSize.GetValue());
}

TEST_F(FCRuleSetDefaultsTest, ApplyingTwiceChangesNothingMore) {
    for (int ruleSet : {kNoRuleSet, kQuistelRuleSet, kZuzRuleSet}) {
        FC set;
        set.ruleSet = ruleSet;
        // Simple mode and this encoding bring in further steps besides the rule set, so the repeat
        // covers more than the forced values. The second call starts from the values and flags
        // left by the first, and must not take them for new input that changes the result.
        set.keepItSimple.SetValue(1);
        set.keepItSimple.SetSetFlag(1);
        set.characterEncoding.SetText("windows-1256");
        set.ApplyRuleSetDefaults(0, 0);
        const std::vector<std::string> once = Snapshot(set);
        set.ApplyRuleSetDefaults(0, 0);
        EXPECT_EQ(once, Snapshot(set)) << "rule set " << ruleSet;
    }
}

TEST_F(FCRuleSetDefaultsTest, Limits) {
    // A tab size below 2 becomes 4, while 2 and 8 stay. The centring tolerance has a floor of 2.
    // For heading tags the results keep 1 <= largest <= smallest <= 6: the pair 9 and 0 becomes 6
    // and 1, and with 0 and 9 the smallest becomes 3 and the largest is held to that same 3.
    struct Case {
        int tab;
        int tolerance;
        int smallest;
        int largest;
        int expectedTab;
        int expectedTolerance;
        int expectedSmallest;
        int expectedLargest;
    } cases[] = {
        {1, 0, 4, 2, 4, 2, 4, 2},
        {2, 2, 0, 9, 2, 2, 3, 3},
        {0, 5, 9, 0, 4, 5, 6, 1},
        {8, 1, 2, 2, 8, 2, 2, 2},
    };
    for (const Case& c : cases) {
        FC set;
        set.tabSize.SetValue(c.tab);
        set.automaticCentringTolerance.SetValue(c.tolerance);
        set.smallestAllowedHnTag.SetValue(c.smallest);
        set.largestAllowedHnTag.SetValue(c.largest);
        set.ApplyRuleSetDefaults(0, 0);
        EXPECT_EQ(c.expectedTab, set.tabSize.GetValue());
        EXPECT_EQ(c.expectedTolerance, set.automaticCentringTolerance.GetValue());
        EXPECT_EQ(c.expectedSmallest, set.smallestAllowedHnTag.GetValue());
        EXPECT_EQ(c.expectedLargest, set.largestAllowedHnTag.GetValue());
    }
}

TEST_F(FCRuleSetDefaultsTest, KeepItSimpleSwitchesTheSearchesOff) {
    policies.keepItSimple.SetValue(1);
    policies.keepItSimple.SetSetFlag(1);
    // Both policies are marked as set, but simple mode treats them differently. Table generation
    // is forced to 0 and loses its flag, whereas alphabetic bullets keep their value of 1.
    policies.attemptTableGeneration.SetSetFlag(1);
    policies.expectAlphabeticBullets.SetSetFlag(1);
    policies.ApplyRuleSetDefaults(0, 0);
    EXPECT_EQ(0, policies.attemptTableGeneration.GetValue());
    EXPECT_EQ(0, policies.attemptTableGeneration.IsSet());
    EXPECT_EQ(0, policies.lookForBullets.GetValue());
    EXPECT_EQ(0, policies.expectUnderlinedHeadings.GetValue());
    EXPECT_EQ(0, policies.expectNumberedBullets.GetValue());
    EXPECT_EQ(1, policies.expectAlphabeticBullets.GetValue());
    EXPECT_EQ(0, policies.useDlMarkupForDefnParas.GetValue());
    EXPECT_EQ(0, policies.expectSecondWordHeadings.GetValue());
}

TEST_F(FCRuleSetDefaultsTest, SearchesThatNobodySetAreOff) {
    policies.lookForQuotedText.SetValue(1);
    // The flag is what saves this search: the rulers, mail headers and underlined text are unset
    // and end at 0. Bullets are the exception, staying at 1 without a flag.
    policies.lookForQuotedText.SetSetFlag(1);
    policies.ApplyRuleSetDefaults(0, 0);
    EXPECT_EQ(0, policies.lookForHorizontalRulers.GetValue());
    EXPECT_EQ(0, policies.lookForMailAndUsenetHeaders.GetValue());
    EXPECT_EQ(0, policies.lookForUnderlinedText.GetValue());
    EXPECT_EQ(1, policies.lookForQuotedText.GetValue());
    EXPECT_EQ(1, policies.lookForBullets.GetValue());
}

TEST_F(FCRuleSetDefaultsTest, CharacterEncodings) {
    // The encoding drives several policies at once. The right-to-left encodings windows-1256 and
    // iso-8859-8 turn line preservation on and indentation off. The language code changes for some
    // encodings but not for big5, and diagrams stay on for iso-8859-9 although its language
    // changes.
    struct Case {
        const char* encoding;
        int language;
        int diagrams;
        int preserveLines;
        int indentation;
        int dosCharacters;
    } cases[] = {
        {"ISO-8859-1", 1, 1, 0, 1, 1},    {"ascii", 1, 1, 0, 1, 1},
        {"shift_jis", 40, 0, 0, 1, 0},    {"euc-kr", 41, 0, 0, 1, 0},
        {"iso-8859-9", 77, 1, 0, 1, 0},   {"koi8-r", 52, 0, 0, 1, 0},
        {"windows-1253", 34, 0, 0, 1, 0}, {"big5", 1, 0, 0, 1, 0},
        {"windows-1256", 1, 0, 1, 0, 0},  {"iso-8859-8", 1, 0, 1, 0, 0},
    };
    for (const Case& c : cases) {
        FC set;
        // The flag starts at 1, so a 0 in the last column means the encoding cleared it;
        // ISO-8859-1 and ascii leave it alone.
        set.inputFileContainsDosCharacters.SetValue(1);
        set.characterEncoding.SetText(c.encoding);
        set.ApplyRuleSetDefaults(0, 0);
        EXPECT_EQ(c.language, set.languageForProofing.GetValue()) << c.encoding;
        EXPECT_EQ(c.diagrams, set.lookForDiagrams.GetValue()) << c.encoding;
        EXPECT_EQ(c.preserveLines, set.preserveLineStructure.GetValue()) << c.encoding;
        EXPECT_EQ(c.indentation, set.lookForIndentation.GetValue()) << c.encoding;
        EXPECT_EQ(c.dosCharacters, set.inputFileContainsDosCharacters.GetValue()) << c.encoding;
    }
}

TEST_F(FCRuleSetDefaultsTest, ContentsLists) {
    // A composition unit turns on both the contents list and the external file. Split level 2
    // gives a navigation bar whether or not a contents list is expected, but adds a list just
    // where none is expected. Asking for the external file adds the list too.
    struct Case {
        int compositionUnit;
        int splitLevel;
        int expectContents;
        int generateExternal;
        int addContents;
        int generated;
        int navigationBar;
    } cases[] = {
        {0, -1, 1, 0, 0, 0, 0}, {1, -1, 1, 0, 1, 1, 0}, {0, 2, 1, 0, 0, 0, 1},
        {0, 2, 0, 0, 1, 0, 1},  {0, -1, 0, 1, 1, 1, 0},
    };
    for (const Case& c : cases) {
        FC set;
        set.inputFileIsACompositionUnit.SetValue(c.compositionUnit);
        set.splitLevel.SetValue(c.splitLevel);
        set.expectContentsList.SetValue(c.expectContents);
        // Value and flag are given together when the row asks for the file; other rows keep the
        // object's own default.
        if (c.generateExternal) {
            set.generateExternalContentsFile.SetValue(1);
            set.generateExternalContentsFile.SetSetFlag(1);
        }
        set.ApplyRuleSetDefaults(0, 0);
        EXPECT_EQ(c.addContents, set.addContentsList.GetValue());
        EXPECT_EQ(c.generated, set.generateExternalContentsFile.GetValue());
        EXPECT_EQ(c.navigationBar, set.addNavigationBar.GetValue());
    }
}

TEST_F(FCRuleSetDefaultsTest, ListMarkup) {
    // With list code 1, usage 0 becomes 1 and usage 2 becomes 3, both marked as set, while 5
    // passes through unmarked. With code 2 a usage of 1 drops to 0, and with code 0 a usage of 3
    // drops to 1, neither being marked.
    struct Case {
        int listCode;
        int inside;
        int expected;
        int set;
    } cases[] = {{1, 0, 1, 1}, {1, 2, 3, 1}, {1, 5, 5, 0}, {2, 1, 0, 0}, {0, 3, 1, 0}};
    for (const Case& c : cases) {
        FC set;
        set.listMarkupCode.SetValue(c.listCode);
        set.pInsideListUsageCode.SetValue(c.inside);
        set.ApplyRuleSetDefaults(0, 0);
        EXPECT_EQ(c.expected, set.pInsideListUsageCode.GetValue());
        EXPECT_EQ(c.set, set.pInsideListUsageCode.IsSet());
    }
}

TEST_F(FCRuleSetDefaultsTest, IndentationMarkup) {
    // Code 3 depends on the HTML version: version 2 gets the DIV class, while version 1 falls back
    // to BLOCKQUOTE, with code 1 and a warning. The unlisted code 7 becomes 2 without a warning.
    // An end text holds just the element name, so "DIV" closes a start that carries attributes.
    struct Case {
        int htmlVersion;
        int code;
        int codeSet;
        const char* start;
        const char* end;
        int finalCode;
        int warned;
    } cases[] = {
        {1, -1, 1, "UL DUMMY", "UL DUMMY", -1, 0},
        {1, 3, 1, "BLOCKQUOTE", "BLOCKQUOTE", 1, 1},
        {2, 3, 1, "DIV CLASS=\"indent\"", "DIV", 3, 0},
        {2, 7, 1, "DIV STYLE=\"margin-left:24pt; margin-right:0pt;\"", "DIV", 2, 0},
        {2, 3, 0, "BLOCKQUOTE", "BLOCKQUOTE", 1, 0},
        {3, 1, 1, "BLOCKQUOTE", "BLOCKQUOTE", 1, 0},
    };
    for (const Case& c : cases) {
        ShownMessages().clear();
        FC set;
        set.ownMessageSink.SetReportCallback(ShowMessage);
        set.htmlVersionToBeTargeted.SetValue(c.htmlVersion);
        set.indentationMarkupCode.SetValue(c.code);
        // The flag matters for code 3 in version 2: when set it is kept, when unset it is replaced
        // by 1 without a warning.
        set.indentationMarkupCode.SetSetFlag(c.codeSet);
        set.ApplyRuleSetDefaults(0, 0);
        EXPECT_STREQ(c.start, set.indentBlockStart.GetText());
        EXPECT_STREQ(c.end, set.indentBlockEnd.GetText());
        EXPECT_EQ(c.finalCode, set.indentationMarkupCode.GetValue());
        // The size is asserted first, because the element read below would not exist if the
        // warning had failed to appear.
        ASSERT_EQ(static_cast<size_t>(c.warned), ShownMessages().size());
        if (c.warned) {
            EXPECT_EQ("WARNING: Indentation pattern 3 not supported in HTML 3.2.  Switching to "
                      "BLOCKQUOTEs",
                      ShownMessages()[0]);
        }
    }
}

TEST_F(FCRuleSetDefaultsTest, EmphasisMarkupAndHighlighting) {
    EXPECT_STREQ("<STRONG>", policies.strongStart.GetText());
    EXPECT_STREQ("</EM>", policies.emphasisEnd.GetText());
    // This must stay a reference: the checks after the call read the section that the call has
    // changed, not a copy.
    PolicySection& formatting = policies.familyPolicies.Section(kTextFormattingSection);
    // The value goes in under 130, but after the call 126 is the entry that reads 0 and counts as
    // set, while 130 does not.
    formatting.SetBool(130, 0, 1);
    policies.useEmAndStrongMarkup.SetValue(0);
    policies.ApplyRuleSetDefaults(0, 0);
    EXPECT_STREQ("<B>", policies.strongStart.GetText());
    EXPECT_STREQ("</I>", policies.emphasisEnd.GetText());
    EXPECT_EQ(0, formatting.GetBool(126));
    EXPECT_EQ(1, formatting.IsSet(126));
    EXPECT_EQ(0, formatting.IsSet(130));
}

} // namespace
} // namespace vpg
