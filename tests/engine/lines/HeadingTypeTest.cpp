/*
 * Checks how a line is judged to be a numbered, underlined or contents heading, and which type it
 * gets. A decision rests on state shared between lines: the last number seen at each level, the
 * last heading type, and whether a contents list is open or finished. The tests therefore either
 * set this state by hand before a single call or feed the lines through in order, storing each
 * result before the next line is judged. Several rules, such as the indentation check, are tested
 * in the output pass, where refusals are also compared by their messages.
 */
#include "engine/context/AnalysisStatistics.h"
#include "engine/lines/HeadingChecks.h"
#include "engine/lines/HeadingLevel.h"
#include "engine/lines/LineTypeCode.h"

#include "LineTestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace vpg {
namespace {

class HeadingTypeTest : public ::testing::Test, public LineTestBase {
protected:
    // The level is set both in the policies and in the log sink, as the tests compare INFO
    // messages as well as warnings.
    HeadingTypeTest() {
        fc.errorReportingLevel.SetValue(10);
        context.logSink.SetReportingLevel(10);
    }

    // Lines numbered from 1, each the current line of the tracker in turn.
    std::vector<SourceLine*> Lines(std::initializer_list<LineSpec> specs) {
        std::vector<SourceLine*> chain = Chain(specs);
        for (std::size_t i = 0; i < chain.size(); ++i) {
            chain[i]->SetStartPosition(LinePosition(0, static_cast<int>(i) + 1));
        }
        return chain;
    }

    // The heading type of word n of the line, as the classification asks.
    int Heading(SourceLine* line, int wordNumber = 1, int underlineClass = -1, int allowed = 1) {
        // The tracker has to stand on the line before it is judged. The word is cut from a trimmed
        // copy, so indentation does not shift the word numbers while the line itself keeps its
        // indent.
        context.pGetTracker()->currentLine = line;
        context.pGetTracker()->position = line->StartPosition;
        String trimmed(*line);
        trimmed.Trim(0, nullptr);
        String word;
        trimmed.GetField(wordNumber, ' ', word);
        return line->GetHeadingType(fc, context, word, wordNumber, underlineClass, allowed);
    }

    // Runs the heading test over the lines as the classification would:
    // each result becomes the line's type and the last heading type.
    std::vector<int> Classify(const std::vector<SourceLine*>& chain) {
        std::vector<int> types;
        for (SourceLine* line : chain) {
            if (line->Type == kBlankType) {
                types.push_back(line->Type);
                continue;
            }
            line->Type = Heading(line);
            // A result of 0 leaves the last heading type alone, so plain text between two headings
            // does not break their sequence.
            if (line->Type != 0) {
                fc.lastHeadingType = line->Type;
            }
            types.push_back(line->Type);
        }
        return types;
    }

    // Sets the last numbers from level 1 down and clears the levels not given: {2, 3} means that
    // 2.3 came last, {2} that chapter 2 has no section yet. The list must not be longer than the
    // number of levels.
    void SetLastNumbers(std::initializer_list<int> numbers) {
        int i = 0;
        for (HeadingLevelStatistics& level : context.fileState.statistics.headingLevels) {
            level.lastNumber = -1;
            level.previousLastNumber = -1;
        }
        for (int n : numbers) {
            context.fileState.statistics.headingLevels[i].minimumNumber = 1;
            context.fileState.statistics.headingLevels[i++].lastNumber = n;
        }
    }

    AnalysisStatistics& Statistics() { return context.fileState.statistics; }
};

TEST_F(HeadingTypeTest, YearsAndOverlongNumbersAreNoHeadings) {
    fc.lastHeadingType = 101;
    // A year, seven parts, a section number of 2000, a letter in the number and no number at all:
    // each is refused for a reason of its own.
    auto lines = Lines({{"1999 was a good year", 0},
                        {"1.2.3.4.5.6.7 Deep", 0},
                        {"1.2000 Odd", 0},
                        {"3a Appendix", 0},
                        {"Intro", 0}});
    for (SourceLine* line : lines) {
        EXPECT_EQ(Heading(line), 0) << line->GetText();
    }
    fc.expectNumberedHeadings.SetValue(0);
    auto plain = Lines({{"1 Intro", 0}});
    EXPECT_EQ(Heading(plain[0]), 0);
}

TEST_F(HeadingTypeTest, ANumberedListIsNoRunOfChapters) {
    fc.lastHeadingType = 101;
    fc.expectContentsList.SetValue(0);
    auto lines = Lines({{"1 Apples", 0}, {"2 Pears", 0}});
    EXPECT_EQ(Heading(lines[0]), 101);
    // Heading only returns the type. It is stored here because judging the next line looks back at
    // this one.
    lines[0]->Type = 101;
    // The second number directly below the first marks a list. The line is refused, the one before
    // it turns from a chapter into a bullet, and the chapter number it had recorded is taken back.
    EXPECT_EQ(Heading(lines[1]), 0);
    EXPECT_EQ(lines[0]->Type, 211); // "Expect Numbered bullets"
    EXPECT_TRUE(lines[1]->HasFlag(Ambiguous));
    EXPECT_EQ(Statistics().headingLevels[0].lastNumber, -1); // restored

    fc.expectNumberedBullets.SetValue(0);
    // The blank line in between does not save the first line. With numbered bullets switched off
    // it falls back to plain text, type 0.
    auto again = Lines({{"1 Apples", 101}, {"", 1}, {"2 Pears", 0}});
    SetLastNumbers({1});
    EXPECT_EQ(Heading(again[2]), 0);
    EXPECT_EQ(again[0]->Type, 0);
}

TEST_F(HeadingTypeTest, SectionProgressionAfterTheLastNumbers) {
    SetPass(Output);
    // After 2.3, section 2.4 follows on, 2.5 passes with a warning about the gap, and 2.6 is too
    // far. Repeating 2.3 is allowed, going back to 2.2 is not. After chapter 2, chapters 2 to 4
    // pass, while 1 and 6 are refused.
    const struct {
        int chapter, section; // the last numbers; -1 none
        const char* text;
        int type;
        const char* message; // the last through the line, or empty
    } cases[] = {
        {2, 3, "2.4 Next", 102, ""},
        {2, 3, "2.6 Jump", 0, ""}, // refused by the pre-check, which reports nothing
        {2, 3, "2.5 Gap", 102,
         "Line 1 - WARNING: Missing section number detected between 2.3 and \"2.5\""},
        {2, 3, "2.3 Again", 102,
         "Line 1 - INFO: Repeated section number detected : \"2.3\" in 2.3"},
        {2, 3, "2.2 Back", 0,
         "Line 1 - INFO: Ignoring \"heading\" (change too small) : \"2.2\" in 2.3"},
        {2, 3, "3 Chapter", 101, ""},
        {2, 3, "3.2 Onwards", 102, ""},
        {2, -1, "3.2 Second", 0, "Line 1 - INFO: Reject first sub-header of 3.2"},
        {2, -1, "3.1 First", 102, ""},
        {3, -1, "3.2 Second", 102, ""},
        {2, 3, "1 Restart", 0, "Line 1 - INFO: Ignoring \"heading\" (chapter number too small): 1"},
        {2, 3, "6 Far", 0, ""}, // the pre-check says too large
        {2, 3, "4 Skip", 101, ""},
        {2, 3, "2 Same", 101, ""},
    };
    for (const auto& c : cases) {
        // Judging a line can change this state, so it is set afresh for every row.
        fc.lastHeadingType = 102;
        fc.numberedHeadingFound = 1;
        if (c.section >= 0) {
            SetLastNumbers({c.chapter, c.section});
        } else {
            SetLastNumbers({c.chapter});
        }
        Reported().clear();
        auto lines = Lines({{c.text, 0}});
        EXPECT_EQ(Heading(lines[0]), c.type) << c.text;
        if (c.message[0] == '\0') {
            EXPECT_TRUE(Reported().empty()) << c.text << ": " << Reported()[0];
        } else {
            ASSERT_FALSE(Reported().empty()) << c.text;
            // Only the last message is compared, so earlier ones for the same line would go
            // unnoticed.
            EXPECT_EQ(Reported().back(), c.message);
        }
    }
}

TEST_F(HeadingTypeTest, ContentsSequenceResultsAndTheirEffects) {
    SetPass(Output);
    // The middle columns are the arguments of the call in their order, after the level. They are
    // given directly, so that each outcome can be reached without a text that leads to it.
    const struct {
        int last;   // last chapter number, -1 none
        int number; // the line's chapter number
        int contentsMode, changeTooSmall, first, start, noLower, expectContents;
        int result;
        int insideAfter;
        const char* message;
    } cases[] = {
        {3, 1, 1, 0, 0, 1, 1, 1, kContentsEndAtSectionOne, 0,
         "Line 1 - INFO: End Contents at section 1"},
        {3, 2, 0, 0, 0, 0, 0, 1, kChapterNumberTooSmall, 1,
         "Line 1 - INFO: Ignoring \"heading\" (chapter number too small): 2"},
        {2, 6, 0, 0, 0, 0, 0, 1, kChapterNumberTooLarge, 1,
         "Line 1 - INFO: Ignoring \"heading\" (number too large): 6"},
        {3, 1, 1, 1, 0, 1, 1, 1, kContentsEnd, 0, ""},
        {-1, 3, 0, 0, 1, 0, 1, 1, kFirstHeaderRejected, 1,
         "Line 1 - INFO: Reject first header of 3."},
        {-1, 1, 0, 0, 1, 1, 1, 0, kContentsNotExpected, 0,
         "Line 1 - INFO: End Contents (contents not expected)"},
        {-1, 1, 0, 0, 1, 1, 1, 1, kContentsStart, 1, ""},
        {-1, 1, 1, 0, 0, 0, 1, 1, kFirstHeaderRejected, 0,
         "Line 1 - INFO: Reject first header of 1."},
    };
    for (const auto& c : cases) {
        fc.expectContentsList.SetValue(c.expectContents);
        // Rows 1, 2 and 4 begin inside a contents list and must still be inside afterwards. Row 6
        // is the one that opens a list, going from 0 to 1.
        fc.insideContentsList = &c == &cases[1] || &c == &cases[2] || &c == &cases[4] ? 1 : 0;
        fc.contentsListFinished = 0;
        fc.numberedHeadingFound = 1;
        if (c.last >= 0) {
            SetLastNumbers({c.last});
        } else {
            SetLastNumbers({});
        }
        Reported().clear();
        auto lines = Lines({{"x", 0}});
        lines[0]->SectionNumber[0] = c.number;
        lines[0]->SetFlag(InContentsList, 1);
        EXPECT_EQ(lines[0]->CheckContentsSequence(fc, context, 0, c.contentsMode, c.changeTooSmall,
                                                  c.first, c.start, c.noLower),
                  c.result)
            << &c - cases;
        EXPECT_EQ(fc.insideContentsList, c.insideAfter) << &c - cases;
        // A row with an empty message does not check the log at all.
        if (c.message[0] != '\0') {
            ASSERT_EQ(Reported().size(), 1u) << &c - cases;
            EXPECT_EQ(Reported()[0], c.message);
        }
    }
}

TEST_F(HeadingTypeTest, AContentsListEndsWhereTheNumberingStartsAgain) {
    auto lines = Lines({{"1 Introduction", 0},
                        {"2 Methods", 0},
                        {"3 Results", 0},
                        {"", 1},
                        {"1 Introduction", 0},
                        {"2 Methods", 0}});
    // The second "1 Introduction" closes the contents list and becomes a chapter. The types are
    // noted as they were returned, so a later change to an earlier line would not show in this
    // list.
    EXPECT_EQ(Classify(lines), (std::vector<int>{151, 151, 151, 1, 101, 0}));
    EXPECT_EQ(fc.insideContentsList, 0);
    EXPECT_EQ(fc.contentsListFinished, 1);
    EXPECT_EQ(fc.numberedHeadingFound, 1);
    EXPECT_EQ(fc.lastContentsEntryPosition, LinePosition(0, 3));
    // The highest chapter number stays at 3 from the contents list, though only chapter 1 follows
    // it.
    EXPECT_EQ(Statistics().headingLevels[0].maximumNumber, 3);
}

TEST_F(HeadingTypeTest, AChapterSequenceAfterTheContentsIsKept) {
    // Text and a blank line separate the two chapters here, so "2 Methods" is accepted, unlike in
    // the test before, where it follows directly.
    auto lines = Lines({{"1 Introduction", 0},
                        {"2 Methods", 0},
                        {"", 1},
                        {"1 Introduction", 0},
                        {"text", 0},
                        {"", 1},
                        {"2 Methods", 0},
                        {"2.1 Samples", 0},
                        {"", 1},
                        {"2.2 Measurements", 0}});
    lines[4]->Type = 0;
    std::vector<int> types = Classify(lines);
    EXPECT_EQ(types, (std::vector<int>{151, 151, 1, 101, 0, 1, 101, 102, 1, 102}));
    EXPECT_EQ(Statistics().sectionCounts[2], 1);
    EXPECT_EQ(Statistics().sectionCounts[1], -1); // chapter 1 is not counted
}

TEST_F(HeadingTypeTest, InsideATaggedContentsListEveryNumberIsAnEntry) {
    // This is the tracker's flag, not the one in fc. It switches off the sequence checks: 7, 1.4
    // and 7 again are all accepted, as 151 for one number and 152 for two.
    context.pGetTracker()->insideContentsList = 1;
    fc.lastHeadingType = 101;
    auto lines = Lines({{"7 Seven", 0}, {"1.4 Odd", 0}, {"7 Seven", 0}});
    EXPECT_EQ(Classify(lines), (std::vector<int>{151, 152, 151}));
    EXPECT_EQ(Statistics().headingLevels[0].lastNumber, -1); // no book-keeping of numbers
}

TEST_F(HeadingTypeTest, AFirstHeaderBeyondTheFirstSectionNumberIsRejected) {
    SetPass(Output);
    // Nothing has been numbered yet, so a heading may not start at 4. The line is also flagged as
    // ambiguous.
    auto lines = Lines({{"4 Late start", 0}, {"2.1 Also late", 0}});
    EXPECT_EQ(Heading(lines[0]), 0);
    EXPECT_TRUE(lines[0]->HasFlag(Ambiguous));
    ASSERT_EQ(Reported().size(), 1u);
    EXPECT_EQ(Reported()[0], "Line 1 - INFO: Reject first header of 4.");
    // A previous chapter type alone does not help: no last number is recorded, so 2.1 is still
    // refused as a first header.
    fc.lastHeadingType = 101;
    EXPECT_EQ(Heading(lines[1]), 0);
    EXPECT_EQ(Reported().back(), "Line 2 - INFO: Reject first header of 2.1.");
}

TEST_F(HeadingTypeTest, IndentationMustFitTheStyleInTheLaterPasses) {
    SetPass(Output);
    fc.lastHeadingType = 101;
    fc.numberedHeadingFound = 1;
    // Chapters belong at column 0 and sections at column 2. The fit is not symmetrical: a section
    // passes at columns 0, 2 and 3 but fails at 4 and 5, and a chapter already fails at column 1.
    fc.headingStyles[0].indent = 0;
    fc.headingStyles[1].indent = 2;
    const struct {
        const char* text;
        int type;
    } cases[] = {{"2 Chapter", 101},     {" 2 Chapter", 0},      {"  2.4 Section", 102},
                 {"2.4 Section", 102},   {"    2.4 Section", 0}, {"   2.4 Section", 102},
                 {"     2.4 Section", 0}};
    for (const auto& c : cases) {
        SetLastNumbers({1, 3});
        // A dot at index 2 to 6 marks an indented section row, which is then judged after 2.3. The
        // row without indent has its dot at index 1 and stays with 1.3. A new row needs at least
        // six characters for these reads to stay within the text.
        if (c.text[2] == '.' || c.text[3] == '.' || c.text[4] == '.' || c.text[5] == '.' ||
            c.text[6] == '.') {
            SetLastNumbers({2, 3});
        }
        auto lines = Lines({{c.text, 0}});
        EXPECT_EQ(Heading(lines[0]), c.type) << "[" << c.text << "]";
    }
    EXPECT_EQ(Reported().back(), "Line 1 - INFO: Ignoring \"heading\" at \"wrong\" indentation : "
                                 "\"2.4\" in 2.3 at 5 instead of 2");
    // With the check switched off, the same section passes even at column 8.
    fc.checkIndentationForConsistency.SetValue(0);
    SetLastNumbers({2, 3});
    auto far = Lines({{"        2.4 Section", 0}});
    EXPECT_EQ(Heading(far[0]), 102);
}

TEST_F(HeadingTypeTest, AChapterRunIntoTheTextIsRefusedWhenNotAllowed) {
    SetPass(Output);
    fc.lastHeadingType = 101;
    fc.numberedHeadingFound = 1;
    SetLastNumbers({1});
    auto lines = Lines({{"2 apples were eaten", 0}});
    EXPECT_EQ(Heading(lines[0], 1, -1, 0), 0);
    EXPECT_EQ(Reported().back(), "Line 1 - INFO: Ignoring \"heading\" embedded in text");
    // The number is set again so that both calls start from the same state and differ only in the
    // last argument.
    SetLastNumbers({1});
    EXPECT_EQ(Heading(lines[0], 1, -1, 1), 101);
}

TEST_F(HeadingTypeTest, ChaptersTooSoonAfterTheLastOne) {
    fc.lastHeadingType = 101;
    fc.expectContentsList.SetValue(0);
    fc.minChapterSize.SetValue(10);
    fc.lastLevel1HeadingPosition = LinePosition(0, 20);
    SetLastNumbers({1});
    auto lines = Lines({{"2 Too soon", 0}});
    lines[0]->SetStartPosition(LinePosition(0, 25));
    EXPECT_EQ(Heading(lines[0]), 0);
    EXPECT_TRUE(lines[0]->HasFlag(Ambiguous));
    EXPECT_EQ(fc.lastLevel1HeadingPosition, LinePosition(0, 25));
    lines[0]->SetStartPosition(LinePosition(0, 40));
    lines[0]->SetFlag(Ambiguous, 0);
    EXPECT_EQ(Heading(lines[0]), 101);
    EXPECT_EQ(fc.lastLevel1HeadingPosition, LinePosition(0, 40));
}

TEST_F(HeadingTypeTest, SecondWordHeadingsTeachThePrefixWord) {
    fc.lastHeadingType = 101;
    fc.expectContentsList.SetValue(0);
    auto lines = Lines({{"Chapter (1) Basics", 0}});
    // Word 2 is "(1)", so the number is found behind "Chapter" and that word is recorded as the
    // prefix of level 1.
    EXPECT_EQ(Heading(lines[0], 2), 101);
    HeadingLevelStatistics& level = Statistics().headingLevels[0];
    EXPECT_EQ(level.secondWordHeadings, 1);
    const DistributionEntry* prefix = level.prefixWords.GetByRank(1);
    ASSERT_NE(prefix, nullptr);
    EXPECT_EQ(prefix->value, 'C');
    // One heading gives its prefix a count of 4, not 1. The value is the first letter, and the
    // whole word is kept as its text.
    EXPECT_EQ(prefix->count, 4);
    EXPECT_STREQ(prefix->GetText(), "Chapter");
    EXPECT_GE(Statistics().preHeaderCharacters.GetNumberOfValues(), 1);
}

TEST_F(HeadingTypeTest, UnderlinedHeadingsByIndentation) {
    auto lines = Lines({{"Overview", 0}, {"          Wide heading", 0}});
    // The type is 111 plus the underline class, so class 3 gives 114. The default class -1 means
    // no underline.
    EXPECT_EQ(Heading(lines[0], 1, 0), 111);
    EXPECT_EQ(Heading(lines[0], 1, 3), 114);
    context.pGetTracker()->allow[AllowUnderlinedHeadings] = 0;
    EXPECT_EQ(Heading(lines[0], 1, 1), 0);
    context.pGetTracker()->allow[AllowUnderlinedHeadings] = 1;
    SetPass(Output);
    EXPECT_EQ(Heading(lines[0], 1, 2), 113); // at most 4 columns in
    EXPECT_EQ(Heading(lines[1], 1, 2), 0);
    EXPECT_EQ(Reported().back(), "Line 2 - INFO: rejecting underlined heading (wrong indent)");
    // A centred line is excused from the column limit, so column 10 passes.
    lines[1]->SetFlag(Centred, 1);
    EXPECT_EQ(Heading(lines[1], 1, 2), 113);
    for (int i = 0; i < 3; ++i) {
        // Three headings of class 2 at column 10 make that the usual column. The wide line then
        // passes without being centred, while the line at column 0, accepted before, is refused.
        Statistics().underlinedLevels[2].indents.Add(10, nullptr);
    }
    lines[1]->SetFlag(Centred, 0);
    EXPECT_EQ(Heading(lines[1], 1, 2), 113); // the usual column of the class
    EXPECT_EQ(Heading(lines[0], 1, 2), 0);
}

TEST_F(HeadingTypeTest, HeadingLevels) {
    // For 101, 106, 113, 131 and 156 the level is the last digit. The types 120, 121 and 250 count
    // as level 2, and 100, 160 and 0 have no level and give 0.
    const struct {
        int type, level;
    } cases[] = {{101, 1}, {106, 6}, {113, 3}, {131, 1}, {156, 6}, {120, 2},
                 {121, 2}, {250, 2}, {160, 0}, {100, 0}, {0, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(GetHeadingLevel(c.type), c.level) << c.type;
    }
}

} // namespace
} // namespace vpg
