/*
 * Feeds source lines to a PreForm and checks the measurements, counts and flags it keeps before
 * any table is looked for. AddLine measures a line as it arrives, while ClassifyLines runs once
 * the lines are in place, because a trailing blank run is only known at the end. SetSpecialFormat
 * and AddMessage change state that lasts from call to call, so their tests keep one region and
 * check what a later call clears. The constructor takes the output type and the analysis state
 * from the context, so both are set before a region is made.
 */
#include "RegionTestSupport.h"

#include "engine/tables/PreForm.h"

#include <gtest/gtest.h>

#include <string>

namespace vpg {
namespace {

class PreFormTest : public ::testing::Test, public RegionTestBase {};

TEST_F(PreFormTest, AddLineKeepsTrimmedTextsLengthsIndentsAndTabs) {
    auto region = MakeRegion({"  alpha   beta  ", "", "      x", "----------", "a\tb\tc"});
    EXPECT_EQ(region->lineCount, 5);
    EXPECT_STREQ(region->lines[0]->analysisText.GetText(), "  alpha   beta");
    // Trailing blanks are cut but leading ones count: 2 + 5 + 3 + 4 = 14. The shortest line with
    // text is the tabbed one, where a tab counts as one character, so the minimum is 5.
    EXPECT_EQ(region->lines[0]->length, 14);
    EXPECT_EQ(region->lines[0]->indent, 2);
    EXPECT_EQ(region->maximumLength, 14);
    EXPECT_EQ(region->minimumLength, 5);
    // The underline does not lower the minimum indent; the tabbed line does.
    EXPECT_EQ(region->minimumIndent, 0);
    EXPECT_EQ(region->minimumTabs, 0);
    EXPECT_EQ(region->maximumTabs, 2);
}

TEST_F(PreFormTest, AllBlankRegionKeepsItsStartValues) {
    auto region = MakeRegion({"", "   ", ""});
    // Blank lines are not measured, and a line of three spaces is blank too. Readers of these
    // fields must take -1, 80 and 500 to mean that nothing was measured.
    EXPECT_EQ(region->maximumLength, -1);
    EXPECT_EQ(region->minimumLength, -1);
    EXPECT_EQ(region->minimumIndent, 80);
    EXPECT_EQ(region->minimumTabs, 500);
}

TEST_F(PreFormTest, FolioTagsAreRemovedFromTheTextAsRead) {
    struct Case {
        const char* text;
        const char* expected;
    } cases[] = {
        {"page [[FOLIO 3]] of [[FOLIO 3]] end", "page  of  end"},
        {"keep [[fo without end", "keep [[fo without end"},
        {"[[Folio]]x", "x"},
    };
    for (const Case& c : cases) {
        SourceLine line;
        line.SetText(c.text);
        PreForm region(nullptr, fc, context.tagWorkArea);
        // AddLine edits the caller's line as well as its own copy. The tag matches in any letter
        // case and needs its closing brackets; the blanks on both sides of it stay, hence the
        // double space in the first case.
        region.AddLine(line);
        EXPECT_STREQ(line.RawText.GetText(), c.expected) << c.text;
        EXPECT_STREQ(region.lines[0]->rawText.GetText(), c.expected) << c.text;
    }
}

TEST_F(PreFormTest, RuleLinesNeedLengthAndRuleCharacters) {
    struct Case {
        std::string text;
        int rule;
    } cases[] = {
        {std::string(16, '-'), 1},
        {std::string(15, '-'), 0},
        {"+-----+-----+", 0},          // 13 characters: too short
        {"|----+----|----+----+|", 1}, // 22 of '|', '+' and '-'
        {std::string(20, '=') + std::string(60, 'a'), 0},
        {"+=====+======+======+", 1},
        {"  :----------:-----------:  ", 1},
    };
    // Length and content are separate conditions: 15 dashes fail by one character, while 20 '='
    // before 60 letters are long enough but fail on content.
    for (const Case& c : cases) {
        auto region = MakeRegion({"text line", c.text});
        region->ClassifyLines();
        EXPECT_EQ(region->lines[1]->ruleFlag, c.rule) << c.text;
        EXPECT_EQ(region->ruleLines, c.rule) << c.text;
    }
}

TEST_F(PreFormTest, ClassifyLinesCountsBlankRunsPolicyLinesAndRules) {
    auto region = MakeRegion({"", "", "a  b", "", "$_$_CHANGE_POLICY x: 1", "----------------",
                              "c  d", "================", "e f", "", ""},
                             {0, 0, 0, 0, kPolicyLineType, 0, 0, 0, 0, 0, 0});
    region->ClassifyLines();
    // The blanks at indexes 0, 1, 9 and 10 belong to the outer runs, so only index 3 is left for
    // blankLines.
    EXPECT_EQ(region->leadingBlankLines, 2);
    EXPECT_EQ(region->trailingBlankLines, 2);
    EXPECT_EQ(region->blankLines, 1);
    EXPECT_EQ(region->policyLines, 1);
    EXPECT_EQ(region->ruleLines, 2);
    EXPECT_EQ(region->firstRuleLine, 5);
    EXPECT_EQ(region->secondRuleLine, 7);
    EXPECT_EQ(region->lastRuleLine, 7);
}

TEST_F(PreFormTest, IgnoredHeaderLinesStopTheLeadingBlankRun) {
    auto region = MakeRegion({"", "", "x", ""});
    region->ignoredHeaderLines = 1;
    region->ClassifyLines();
    EXPECT_EQ(region->leadingBlankLines, 0);
    EXPECT_EQ(region->trailingBlankLines, 1);
    EXPECT_EQ(region->blankLines, 1); // lines 1 and 3, less the trailing run
}

TEST_F(PreFormTest, SpecialFormatCodesSetOneFlag) {
    PreForm region(nullptr, fc, context.tagWorkArea);
    struct Case {
        int code;
        int PreForm::*flag;
        char delimiter;
    } cases[] = {
        {1, &PreForm::userTable, '\t'},          {2, &PreForm::userCodeSample, '\t'},
        {3, &PreForm::userDiagram, '\t'},        {4, &PreForm::userPreformatted, '\t'},
        {5, &PreForm::userTaggedTable, '\t'},    {6, &PreForm::userTaggedTable, '\t'},
        {7, &PreForm::delimitedTable, '\t'},     {8, &PreForm::delimitedTable, ','},
        {9, &PreForm::underwriterSection, '\t'}, {10, &PreForm::invertedPyramid, '\t'},
    };
    for (const Case& c : cases) {
        // Set by hand in each round to show that the call clears it. As the region is reused, the
        // delimiter must also return from ',' to a tab when code 9 follows code 8.
        region.columnsFixed = 1;
        region.SetSpecialFormat(c.code);
        EXPECT_EQ(region.*c.flag, 1) << c.code;
        EXPECT_EQ(region.delimiter, c.delimiter) << c.code;
        EXPECT_EQ(region.columnsFixed, 0);
    }
    region.SetSpecialFormat(0);
    EXPECT_EQ(region.invertedPyramid, 0);
    EXPECT_EQ(region.messageLevel, 0);
}

TEST_F(PreFormTest, APreformattedSectionRemembersTheCodeOrDiagramItReplaces) {
    PreForm region(nullptr, fc, context.tagWorkArea);
    struct Case {
        int first;
        int second;
        int replaced;
    } cases[] = {
        {2, 4, 2}, {3, 4, 3}, {1, 4, 0}, {0, 4, 0}, {2, 0, 0}, {4, 4, 0},
    };
    for (const Case& c : cases) {
        // Format 0 drops what the case before left behind: without it the 3 remembered in the
        // second case could still stand in the third, which expects 0.
        region.SetSpecialFormat(0);
        region.SetSpecialFormat(c.first);
        region.SetSpecialFormat(c.second);
        EXPECT_EQ(region.replacedUserFormat, c.replaced) << c.first << " " << c.second;
        EXPECT_EQ(region.userCodeSample, 0);
        EXPECT_EQ(region.userDiagram, 0);
    }
}

TEST_F(PreFormTest, UnknownSpecialFormatIsReportedAndSetsNothing) {
    PreForm region(nullptr, fc, context.tagWorkArea);
    region.SetSpecialFormat(1);
    region.SetSpecialFormat(11);
    // An unknown code still ends the format set before it, so userTable falls back to 0.
    EXPECT_EQ(region.userTable, 0);
    EXPECT_STREQ(region.messages.GetText(), "UNSUPPORTED CASE: Special Format Code 11");
    EXPECT_EQ(region.messageLevel, 10);
}

TEST_F(PreFormTest, MessagesAreFilteredByLevelAndDroppedInTheFirstPasses) {
    PreForm region(nullptr, fc, context.tagWorkArea);
    region.AddMessage("low", 4);
    region.AddMessage("first", 5);
    region.AddMessage("second", 9);
    region.AddMessage("third", 7);
    EXPECT_STREQ(region.messages.GetText(), "first\n           second\n           third");
    // The highest level collected is kept, not the latest: 5, 9 and 7 give 9. The message of level
    // 4 is under the threshold and leaves no trace.
    EXPECT_EQ(region.messageLevel, 9);

    // Set before the second region is built, since its tagErrorReporting is already 0 after
    // construction. In this state even level 10 is dropped.
    context.fileState.analysisState = 1;
    PreForm analysed(nullptr, fc, context.tagWorkArea);
    EXPECT_EQ(analysed.tagErrorReporting, 0);
    analysed.AddMessage("dropped", 10);
    EXPECT_EQ(analysed.messages.GetLength(), 0);
}

TEST_F(PreFormTest, OutputFlagsFollowTheOutputType) {
    for (int type = 0; type <= 3; ++type) {
        Context other(3, type);
        FC policies;
        // The context must be attached before the region is built, because the constructor sets
        // the flags. Each of the four types sets exactly one of them.
        policies.AttachContext(&other);
        PreForm region(nullptr, policies, other.tagWorkArea);
        EXPECT_EQ(region.htmlMarkup, type == 0 || type == 2);
        EXPECT_EQ(region.rtfMarkup, type == 1);
        EXPECT_EQ(region.pdfOutput, type == 3);
    }
}

} // namespace
} // namespace vpg
