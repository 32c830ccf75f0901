/*
 * Runs whole regions through PreForm::Process and checks what they are taken for: table, delimited
 * data, diagram, code sample, mail header, indented block or plain text. Code 0 leaves the
 * decision to the content, while another code imposes a user format. Policies in fc and in the
 * default table layout steer the result, so tests set them before the region is processed. Process
 * finds the columns, and only then can FillRow cut a line into cells, which is how the tests check
 * where the columns lie.
 */
#include "RegionTestSupport.h"

#include "engine/tables/TableLayout.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace vpg {
namespace {

// Binary mode keeps tabs and line ends as they are in the file. A file that cannot be opened gives
// an empty string, not an error.
std::string ReadFixture(const char* name) {
    std::ifstream in(std::string(VPG_TEST_DATA_DIR) + "/" + name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class RegionClassificationTest : public ::testing::Test, public RegionTestBase {
protected:
    // Builds and processes in one step, so a test must set its policies before the call.
    std::unique_ptr<PreForm> ProcessFixture(const char* name, int code) {
        auto region = MakeRegion(SplitLines(ReadFixture(name)));
        region->Process(code);
        return region;
    }

    // The cell texts of a line of the region, as in the source.
    std::vector<std::string> Cells(PreForm& region, int line) {
        // Needs the columns of a processed region, or columns added by hand. The row has one cell
        // for each column, so cells left over after a span come back as empty strings. The index
        // counts all lines of the region from 0, headings included.
        TableCellList row;
        row.Build(fc, &region, LinePosition(0, 1), region.columnCount);
        region.FillRow(row, line, kAnalysisMode);
        std::vector<std::string> cells;
        for (int c = 0; c < row.GetCount(); ++c) {
            // Copied into a std::string, because the row and its cells are gone when the function
            // returns.
            cells.push_back(row.pGetCell(c)->outputText.GetText());
        }
        return cells;
    }

    using Texts = std::vector<std::string>;
};

TEST_F(RegionClassificationTest, AlignedColumnsMakeATableWithNumericColumns) {
    auto region = ProcessFixture("aligned.txt", 0);
    EXPECT_EQ(region->isTable, 1);
    EXPECT_EQ(region->isDiagram + region->isCodeSample + region->isMailHeader, 0);
    ASSERT_EQ(region->columnCount, 4);
    EXPECT_EQ(region->separatorColumns, 0);
    EXPECT_EQ(region->columns[0]->numeric, 0);
    EXPECT_EQ(region->columns[1]->numeric, 1);
    EXPECT_EQ(region->columns[1]->alignment, 3);
    EXPECT_EQ(region->columns[2]->numeric, 1);
    EXPECT_EQ(region->columns[3]->alignment, 1);
    EXPECT_EQ(Cells(*region, 2), (Texts{"Pears", "7", "0.65", "Normandy"}));
    EXPECT_EQ(Cells(*region, 0), (Texts{"Name", "Quantity", "Price", "Origin"}));
}

TEST_F(RegionClassificationTest, RuledTableIsCutAtItsBarsWithAHeader) {
    auto region = ProcessFixture("ruled.txt", 0);
    EXPECT_EQ(region->isTable, 1);
    // A flag, not a count: the bars set the cuts, and they appear neither as columns nor in the
    // cell texts.
    EXPECT_EQ(region->separatorColumns, 1);
    ASSERT_EQ(region->columnCount, 3);
    EXPECT_EQ(region->ruleLines, 3);
    EXPECT_EQ(region->headerRows, 2);
    EXPECT_EQ(Cells(*region, 3), (Texts{"Truro", "Cornwall", "18766"}));
    EXPECT_EQ(region->columns[2]->numeric, 1);
}

TEST_F(RegionClassificationTest, CommaDelimitedDataSplitsQuotedFields) {
    auto region = ProcessFixture("comma.csv", kCommaDelimitedFormat);
    EXPECT_EQ(region->delimitedTable, 1);
    ASSERT_EQ(region->columnCount, 3);
    // The comma inside the quotes does not split the field, so the line gives three cells and not
    // four. The outer quotes are dropped and the inner ones kept.
    EXPECT_EQ(Cells(*region, 1), (Texts{"1", "Ada", "first, and \"best\""}));
    EXPECT_EQ(Cells(*region, 3), (Texts{"3", "Cleo", ""}));
    EXPECT_EQ(region->columns[0]->alignment, 3);
}

TEST_F(RegionClassificationTest, SharedTabCountsMakeTabDelimitedData) {
    auto region = ProcessFixture("tabbed.txt", 0);
    // Code 0 was passed, so the region chose this format itself and says so at level 10, which
    // passes the threshold without raising the reporting level.
    EXPECT_EQ(region->delimitedTable, 1);
    EXPECT_STREQ(region->messages.GetText(),
                 "INFO: Table auto-detected as having tabbed-delimited data");
    EXPECT_EQ(region->messageLevel, 10);
    ASSERT_EQ(region->columnCount, 4);
    EXPECT_EQ(Cells(*region, 2), (Texts{"2", "Brian", "81", "B"}));
}

TEST_F(RegionClassificationTest, TabCountsDecideTheDelimitedGuess) {
    struct Case {
        std::vector<std::string> lines;
        int delimited;
    } cases[] = {
        {{"a\tb\tc\td", "e\tf\tg\th", "i\tj\tk\tl"}, 1},
        {{"a\tb\tc\td", "e\tf\tg\th\ti\tj"}, 0},
        {{"a\tb\tc", "d\te\tf"}, 0},
        {{"1\t2\t3\t4\t5\t6", "1\t2\t3\t4\t5\t6\t7"}, 1},
    };
    // Tabs per line decide: 3, 3 and 3 are accepted, 3 and 5 differ too much, 2 and 2 agree but
    // are too few, and 5 and 6 are close enough. Counts need not be equal, then, but they must be
    // high enough.
    for (const Case& c : cases) {
        auto region = MakeRegion(c.lines);
        region->Process(0);
        EXPECT_EQ(region->delimitedTable, c.delimited) << c.lines[0];
    }
}

TEST_F(RegionClassificationTest, CodeIsFoundOnlyWhenCodeSamplesAreExpected) {
    auto plain = ProcessFixture("code.txt", 0);
    EXPECT_EQ(plain->isCodeSample, 0);
    // Changed between two runs over the same file, so the policy alone makes the difference.
    fc.expectCodeSamples.SetValue(1);
    auto code = ProcessFixture("code.txt", 0);
    EXPECT_EQ(code->isCodeSample, 1);
    EXPECT_EQ(code->isTable, 0);
}

TEST_F(RegionClassificationTest, BoxesAndArrowsMakeADiagram) {
    // The messages checked below are informational and need a raised reporting level to be
    // collected.
    fc.errorReportingLevel.SetValue(9);
    auto region = ProcessFixture("diagram.txt", 0);
    EXPECT_EQ(region->isDiagram, 1);
    EXPECT_EQ(region->isTable, 0);
    EXPECT_NE(region->messages.FindNoCase("INFO: Diagram detected"), nullptr);
    EXPECT_NE(region->messages.FindNoCase("INFO: Table is Diagram/Code/PRE-like"), nullptr);
}

TEST_F(RegionClassificationTest, MailHeaderLinesMakeAMailHeader) {
    auto region = std::make_unique<PreForm>(nullptr, fc, context.tagWorkArea);
    const char* texts[] = {"From: ada@example.org", "Date: Mon, 3 Mar 1997", "Subject: tables",
                           "Message-Id: <1@example.org>"};
    for (const char* text : texts) {
        SourceLine line;
        line.SetText(text);
        // The flag, and not the wording of the line, is what the test supplies as the mark of a
        // mail header. It has to be set before AddLine, as the SourceLine is gone by the time
        // Process runs.
        line.SetFlag(MailHeader, 1);
        region->AddLine(line);
    }
    region->Process(0);
    EXPECT_EQ(region->mailHeaderLines, 4);
    EXPECT_EQ(region->isMailHeader, 1);
    EXPECT_EQ(region->isTable, 0);
}

TEST_F(RegionClassificationTest, OneDeeplyIndentedColumnBecomesAnIndentedBlock) {
    std::string indent(20, ' ');
    auto region = MakeRegion({indent + "This text is set far in from the margin",
                              indent + "and runs on over several lines without",
                              indent + "any columns in it."});
    region->Process(0);
    EXPECT_EQ(region->isIndentedTextBlock, 1);
    EXPECT_EQ(region->isTable, 0);
    // The 20 blanks of the margin become an empty column of their own in front of the text. The
    // indent is now held by that column, so minimumIndent drops from 20 to 0.
    ASSERT_EQ(region->columnCount, 2);
    EXPECT_EQ(region->columns[0]->alwaysEmpty, 1);
    EXPECT_EQ(region->minimumIndent, 0);
}

TEST_F(RegionClassificationTest, ThreeLinesWithARuleInTheMiddleStayATable) {
    auto region =
        MakeRegion({"Heading of the list", "--------------------", "One entry of the list"});
    region->Process(0);
    // One column is normally no table, as the next test shows for three lines of prose. The rule
    // in the middle line, 20 dashes long, makes the difference.
    EXPECT_EQ(region->columnCount, 1);
    EXPECT_EQ(region->isTable, 1);
}

TEST_F(RegionClassificationTest, SingleColumnProseIsNoTable) {
    auto region = MakeRegion(
        {"Plain words of a sentence", "that wraps onto a second line", "and a third one."});
    region->Process(0);
    EXPECT_EQ(region->isTable, 0);
    EXPECT_EQ(region->isIndentedTextBlock, 0);
}

TEST_F(RegionClassificationTest, HeaderRowsFollowTheRuleLines) {
    struct Case {
        std::vector<std::string> lines;
        int headerRows;
    } cases[] = {
        {{"Key   Value", "-----------------", "a     1"}, 1},
        {{"Key   Value", "-----------------", "a     1", "b     2", "c     3", "d     4", "e     5",
          "f     6", "g     7", "-----------------"},
         1},
        {{"a     1", "b     2", "c     3", "d     4", "-----------------", "e     5"}, -1},
    };
    // The first rule at index 1 leaves one heading row above it, and the closing rule of the
    // ten-line case does not change that. With four rows above the only rule of a six-line region
    // they are not taken for headings, and the result is -1.
    for (const Case& c : cases) {
        auto region = MakeRegion(c.lines);
        region->Process(kUserTableFormat);
        EXPECT_EQ(region->headerRows, c.headerRows) << c.lines.size();
    }
}

TEST_F(RegionClassificationTest, UserFormatsOverrideTheClassification) {
    // The code wins in both directions: the file that is a table under code 0 becomes a diagram,
    // and the diagram file becomes a table.
    auto diagram = ProcessFixture("aligned.txt", kUserDiagramFormat);
    EXPECT_EQ(diagram->isDiagram, 1);
    EXPECT_EQ(diagram->columnCount, 0); // a user format is not analysed
    auto table = ProcessFixture("diagram.txt", kUserTableFormat);
    EXPECT_EQ(table->isTable, 1);
    EXPECT_EQ(table->isDiagram, 0);
}

TEST_F(RegionClassificationTest, SpecialWritersReportTheirFormats) {
    fc.errorReportingLevel.SetValue(9);
    struct Case {
        int code;
        const char* message;
    } cases[] = {
        {kUserPreformattedFormat, "INFO: Table is user-defined PRE section"},
        {kUnderwriterFormat, "PROGRAM ERROR : Underwriter sections not supported in this variant"},
        {kInvertedPyramidFormat, "INFO: Table is inverted pyramid"},
        {kTabDelimitedFormat, "INFO: Table is a delimited-data table"},
        {kUserTaggedFormat, "INFO: Table is user-tagged table"},
    };
    // The same aligned file is used for every code, so the message depends on the code and not on
    // the content.
    for (const Case& c : cases) {
        auto region = ProcessFixture("aligned.txt", c.code);
        EXPECT_NE(region->messages.FindNoCase(c.message), nullptr)
            << c.code << ": " << region->messages.GetText();
    }
}

TEST_F(RegionClassificationTest, WideningTheSeparationReportsChangedColumnCounts) {
    fc.errorReportingLevel.SetValue(9);
    // With a separation of 1 the gaps at 2, 6 and 9 give four columns. With 2 the single blank at
    // 6 no longer separates, which leaves "aa", "bb cc" and "dd".
    std::vector<std::string> lines(6, "aa  bb cc  dd");
    auto region = MakeRegion(lines);
    region->Process(0);
    EXPECT_EQ(region->columnCount, 3);
    EXPECT_TRUE(region->messages.Contains("INFO: Increasing min column separation in table to 2 "
                                          "spaces. Changes No. Cols from 4 to 3"))
        << region->messages.GetText();
    EXPECT_EQ(region->messageLevel, 10);
}

TEST_F(RegionClassificationTest, ShortRegionsStartWithASeparationOfTwo) {
    // One line fewer than in the test before is enough to start at 2. The three columns are the
    // same, but no count changes, so nothing is reported.
    std::vector<std::string> lines(5, "aa  bb cc  dd");
    auto region = MakeRegion(lines);
    region->Process(0);
    EXPECT_EQ(region->columnCount, 3);
    EXPECT_EQ(region->messages.GetLength(), 0);
}

// Rows whose text runs over the column gaps in several places: the columns
// found do not make a table.
TEST_F(RegionClassificationTest, SpanningCellsMakeAMalformedTable) {
    const Texts region = {
        "aaaa  bbbb  cccc  dddd  eeee", "aaaa  bbbbbbbbbb  dddddddddd",
        "aaaa  bbbb  cccc  dddd  eeee", "aaaa  bbbbbbbbbb  dddddddddd",
        "aaaa  bbbb  cccc  dddd  eeee", "aaaa  bbbbbbbbbb  dddddddddd",
        "aaaa  bbbb  cccc  dddd  eeee", "aaaa  bbbb  cccc  dddd  eeee",
    };
    struct Case {
        int lookForDiagrams;
        int mergingFactor;
        int malformed;
    } cases[] = {
        {1, 3, 1}, // six spanning cells in eight lines, three extra columns each two
        {0, 3, 0}, // no diagrams looked for
        {1, 1, 0}, // a merging factor of 1 accepts any table
        {1, 5, 0}, // the spanned columns are merged into a plausible table
    };
    for (const Case& c : cases) {
        // Both policies outlive a round, so each case sets both, and does so before its region is
        // built.
        fc.lookForDiagrams.SetValue(c.lookForDiagrams);
        context.definitionRegistry.GetDefaultTableLayout().columnMergingFactor.SetValue(
            c.mergingFactor);
        auto processed = MakeRegion(region);
        processed->Process(0);
        EXPECT_EQ(processed->messages.Contains("WARNING: Mal-formed table"), c.malformed)
            << c.mergingFactor << ": " << processed->messages.GetText();
        EXPECT_EQ(processed->isDiagram, c.malformed) << c.mergingFactor;
        EXPECT_EQ(processed->isTable, 1 - c.malformed) << c.mergingFactor;
        if (c.malformed) {
            EXPECT_EQ(processed->messageLevel, 7);
            // In each of the three uneven lines the b cell covers columns 1 and 2 and the d cell
            // columns 3 and 4. That is two spanning cells a line with one extra column each: 3 x 2
            // = 6 for both counts.
            EXPECT_EQ(processed->allSpans.spanningCells, 6);
            EXPECT_EQ(processed->allSpans.extraColumns, 6);
        }
    }
}

// A cell that runs over the next column's start spans the columns it
// covers; one that runs into the last column takes the rest of its line.
TEST_F(RegionClassificationTest, ACellSpansTheColumnsItCovers) {
    struct Case {
        const char* line;
        Texts cells;
        std::vector<int> spans;
    } cases[] = {
        {"aaaa  bbbb  cccc  dddd", {"aaaa", "bbbb", "cccc", "dddd"}, {1, 1, 1, 1}},
        {"aaaa  bbbbbbbbbb  dddd", {"aaaa", "bbbbbbbbbb", "dddd", ""}, {1, 2, 1, 1}},
        {"aaaa  bbbbbbbbbbbbbbbbbbbbbbbb",
         {"aaaa", "bbbbbbbbbbbbbbbbbbbbbbbb", "", ""},
         {1, 3, 1, 1}},
        {"aaaaaaaaaaaaaaaaaaaaaa", {"aaaaaaaaaaaaaaaaaaaaaa", "", "", ""}, {4, 1, 1, 1}},
    };
    for (const Case& c : cases) {
        auto region = MakeRegion({"aaaa  bbbb  cccc  dddd", c.line});
        // This format leaves the region without columns, so the four added below are the only ones
        // and the expected cuts do not depend on column detection.
        region->Process(kUserPreformattedFormat);
        // The words start at 0, 6, 12 and 18, so each separator is the last blank before the next
        // word; 21 is the last character of the regular line.
        for (int separator : {5, 11, 17}) {
            region->AddColumn(separator, separator, 1);
        }
        region->AddColumn(21, 21, -1);
        for (int k = 0; k < 4; ++k) {
            // Only the last column gets 3, so that a cell's alignment tells which column it came
            // from.
            region->columns[k]->alignment = k == 3 ? 3 : 1;
        }
        EXPECT_EQ(Cells(*region, 1), c.cells) << c.line;
        // Filled a second time because Cells returns only the texts and drops the row with its
        // spans.
        TableCellList row;
        row.Build(fc, region.get(), LinePosition(0, 1), region->columnCount);
        region->FillRow(row, 1, kAnalysisMode);
        std::vector<int> spans;
        for (int k = 0; k < row.GetCount(); ++k) {
            spans.push_back(row.pGetCell(k)->columnSpan);
        }
        EXPECT_EQ(spans, c.spans) << c.line;
        // A cell of one column has its column's alignment.
        if (c.spans[2] == 1 && !c.cells[2].empty()) {
            // Cells are packed to the left, so cell 2 need not lie in column 2. After a b cell
            // that spans two columns, cell 2 is "dddd" from column 3 and has alignment 3; in the
            // regular line it is "cccc" with 1.
            EXPECT_EQ(row.pGetCell(2)->alignment, c.spans[1] == 2 ? 3 : 1) << c.line;
        }
    }
}

TEST_F(RegionClassificationTest, WithoutAContextNothingIsProcessed) {
    FC lone;
    PreForm region(nullptr, lone, context.tagWorkArea);
    region.Process(0);
    // Process returns before it makes a layout when its FC has no context attached, so callers
    // cannot count on a layout after the call.
    EXPECT_FALSE(region.layout);
}

} // namespace
} // namespace vpg
