/*
 * Tests single table cells, the list that holds them and the splitting of delimited lines. The
 * cell tests set fields such as outputText, breakCount or lineCount directly and then call one
 * method, so each step is checked without processing a whole region. The fixture's region supplies
 * the policies and context; it starts without a definition or layout, and tests that depend on one
 * create it first.
 */
#include "RegionTestSupport.h"

#include "engine/tables/DelimitedField.h"
#include "engine/tables/TableCell.h"
#include "engine/tables/TableCellList.h"
#include "engine/tables/TableDefinition.h"
#include "engine/tables/TableLayout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vpg {
namespace {

class TableCellTest : public ::testing::Test, public RegionTestBase {
protected:
    // The base classes are built before the members, so the policy set and context already exist
    // when the region is given them.
    TableCellTest() : region(nullptr, fc, context.tagWorkArea) {}

    PreForm region;
};

TEST_F(TableCellTest, UnquoteTextRemovesWholeQuotesOnly) {
    // The outer quotes go when there is one at each end, and doubled quotes inside become single.
    // A quote at one end, or a lone quote that would have to serve as both ends, leaves the text
    // unchanged.
    struct Case {
        const char* text;
        const char* expected;
    } cases[] = {
        {"\"\"", ""},         {"\"a\"\"b\"", "a\"b"}, {"\"plain\"", "plain"},
        {"\"open", "\"open"}, {"x\"", "x\""},         {"\"", "\""},
    };
    for (const Case& c : cases) {
        TableCell cell;
        cell.outputText = c.text;
        cell.UnquoteText();
        EXPECT_STREQ(cell.outputText.GetText(), c.expected) << c.text;
    }
}

TEST_F(TableCellTest, ClearKeepsOwnerAndFont) {
    TableCell cell(fc, &region, LinePosition(0, 7), nullptr);
    EXPECT_EQ(cell.font, &context.fileState.defaultCellFonts[0]);
    EXPECT_EQ(cell.position, LinePosition(0, 7));
    cell.outputText = "x";
    cell.columnSpan = 3;
    cell.headerCell = 1;
    cell.row = 4;
    cell.Clear();
    EXPECT_EQ(cell.outputText.GetLength(), 0);
    // The cleared values are not all zero: a cell covers at least its own column, so the span
    // returns to 1, and a row of -1 means that it has no row.
    EXPECT_EQ(cell.columnSpan, 1);
    EXPECT_EQ(cell.headerCell, 0);
    EXPECT_EQ(cell.row, -1);
    EXPECT_EQ(cell.owner, &region);
    EXPECT_EQ(cell.font, &context.fileState.defaultCellFonts[0]);
}

TEST_F(TableCellTest, CopyKeepsTheCellsOwnIdentity) {
    TableCell source;
    source.outputText = "text";
    source.columnSpan = 2;
    source.tocLinkSetting = 1;
    source.headerCell = 1;
    source.madeByTag = 0;
    source.headerVerticalAlignment = 3;
    TableCell copy(fc, &region, LinePosition(0, 1), nullptr);
    // Set to differ from the source, so that a copied flag would show up in the checks below.
    copy.madeByTag = 1;
    // Text and column span are taken over; the header settings, the contents link, the tag mark
    // and the owner stay those of the receiving cell.
    copy.CopyFrom(source);
    EXPECT_STREQ(copy.outputText.GetText(), "text");
    EXPECT_EQ(copy.columnSpan, 2);
    EXPECT_EQ(copy.tocLinkSetting, 0);
    EXPECT_EQ(copy.headerCell, 0);
    EXPECT_EQ(copy.madeByTag, 1);
    EXPECT_EQ(copy.headerVerticalAlignment, 0);
    EXPECT_EQ(copy.owner, &region);
}

TEST_F(TableCellTest, AlignmentFromBlanksAndNumerals) {
    region.definition = std::make_unique<TableDefinition>("");
    // Results are 1 for left, 2 for centred and 3 for right. A number such as 12.50 goes right,
    // but 1.2.3 is not taken for one, and $5 counts as a number under rule sets 1 and 2 but not 0.
    // For other text the blanks decide: three in front of abc in a width of 6 give right, three on
    // both sides in a width of 9 give centred, and a single one in front leaves it left.
    struct Case {
        const char* text;
        int width;
        int force;
        int ruleSet;
        int expected;
    } cases[] = {
        {"  12.50 ", 0, 1, 0, 3}, {"1.2.3", 0, 1, 0, 1},     {"$5", 0, 1, 0, 1},
        {"$5", 0, 1, 1, 3},       {"$5", 0, 1, 2, 3},        {"   abc", 6, 1, 0, 3},
        {" abc", 4, 1, 0, 1},     {"   abc   ", 9, 1, 0, 2}, {"abc", 10, 1, 0, 1},
        {"     ", 5, 1, 0, 1},    {"", 0, 1, 0, 1},          {"  ab", 2, 1, 0, 3},
    };
    for (const Case& c : cases) {
        fc.ruleSet = c.ruleSet;
        TableCell cell;
        EXPECT_EQ(DetectCellAlignment(cell, region, 0, c.width, String(c.text), c.force),
                  c.expected)
            << "'" << c.text << "' width " << c.width << " rule set " << c.ruleSet;
    }
    fc.ruleSet = 0;
}

TEST_F(TableCellTest, AlignmentTakesTheColumnsOrTheDefinitions) {
    region.definition = std::make_unique<TableDefinition>("");
    region.AddColumn(5, 5, 1);
    region.columns[0]->alignment = 2;
    TableCell cell;
    // Without force the alignment of the cell's column wins over the blanks in the text.
    EXPECT_EQ(DetectCellAlignment(cell, region, 0, 0, String("   x"), 0), 2);
    // A cell across two columns does not take the alignment of the first, so the result changes
    // from 2 to 3.
    cell.columnSpan = 2;
    EXPECT_EQ(DetectCellAlignment(cell, region, 0, 0, String("   x"), 0), 3);
    // An alignment set in the definition wins even over forced detection, which would otherwise
    // look at a text starting at the left edge.
    region.definition->cellAlignment.SetValue(3);
    EXPECT_EQ(DetectCellAlignment(cell, region, 0, 0, String("x   "), 1), 3);
}

TEST_F(TableCellTest, LineBreaksCountOnlyBreaksFollowedByText) {
    // A break at the end has no text after it and is not counted, so the first case gives 1 and
    // not 2. A QUAD tag counts like a BR tag, and blanks alone are not text.
    struct Case {
        const char* raw;
        int breaks;
    } cases[] = {
        {"a[[BR]]b[[BR]]", 1},
        {"a[[BR]]b[[QUAD C]]c", 2},
        {"  [[BR]]  ", 0},
        {"plain", 0},
        // An unterminated tag counts once.
        {"a[[BR b", 1},
        {"a[[BR b[[BR c", 2},
        {"a[[BR", 0},
    };
    for (const Case& c : cases) {
        TableCell cell;
        cell.rawText = c.raw;
        cell.CountLineBreaks(region);
        EXPECT_EQ(cell.breakCount, c.breaks) << c.raw;
    }
}

TEST_F(TableCellTest, LineCountOfUnknownWidthFromCharactersAndBlanks) {
    region.layout = std::make_unique<TableLayout>("");
    TableCell cell;
    cell.column = 1;
    cell.outputText = "aaaa bbbb cccc dddd eeee ffff gggg hhhh"; // 39 characters, 7 blanks
    // Brings the text to 40 characters with 7 blanks, for which the estimate is 3 lines.
    cell.outputText += "i";
    EXPECT_EQ(cell.EstimateLineCount(region, 0, 0, 0), 3);
    // A hundred characters without a blank offer no place to wrap, so they stay on one line.
    cell.outputText = std::string(100, 'x').c_str();
    EXPECT_EQ(cell.EstimateLineCount(region, 0, 0, 0), 1);
    // Three breaks separate four lines, so the estimate rises from 1 to 4.
    cell.breakCount = 3;
    EXPECT_EQ(cell.EstimateLineCount(region, 0, 1, 0), 4);
    EXPECT_EQ(cell.EstimateLineCount(region, 0, 0, 0), 4);
}

TEST_F(TableCellTest, LineCountOfKnownWidthLaysOutTheWords) {
    TableCell cell;
    cell.column = 2;
    cell.outputText = "one two three four five six seven eight nine ten";
    int narrow = cell.EstimateLineCount(region, 40, 0, 10);
    int wide = cell.EstimateLineCount(region, 2000, 0, 10);
    // The exact count depends on the measured widths of the words, so just a lower bound is
    // checked.
    EXPECT_GT(narrow, 2);
    EXPECT_EQ(wide, 1);
}

TEST_F(TableCellTest, WidestLineIsMeasuredBetweenTuTags) {
    TableCell cell;
    cell.outputText = "short[[TU]]a much longer line of text";
    // Set by hand because CountLineBreaks, which would normally count the breaks from the raw
    // text, is not called here.
    cell.breakCount = 1;
    String widest;
    int width = cell.MeasureWidestLine(region, fc, widest);
    EXPECT_STREQ(widest.GetText(), "a much longer line of text");
    EXPECT_GT(width, 0);
    cell.outputText.Clear();
    EXPECT_EQ(cell.MeasureWidestLine(region, fc, widest), 0);
}

TEST_F(TableCellTest, MergingPairsTheLines) {
    TableCell left;
    TableCell right;
    left.outputText = "a";
    left.lineCount = 2;
    right.outputText = "b";
    // The lines are joined in pairs with a blank after each part, so a and b give "a b " with a
    // trailing blank. The right cell is emptied, which keeps its text from appearing twice.
    left.MergeLinesFrom(fc, region, &right);
    EXPECT_STREQ(left.outputText.GetText(), "a b ");
    EXPECT_EQ(right.outputText.GetLength(), 0);
    // A missing right cell is accepted and changes nothing.
    left.MergeLinesFrom(fc, region, nullptr);
    EXPECT_STREQ(left.outputText.GetText(), "a b ");
}

TEST_F(TableCellTest, RemoveRangeClosesTheGap) {
    TableCellList cells;
    const char* names[] = {"A", "B", "C", "D", "E"};
    for (const char* name : names) {
        cells.AddCell(fc, &region, LinePosition(0, 1))->outputText = name;
    }
    // The first number is the count of cells, the second the last index kept before the gap and
    // the third the last index removed. With 1 and 3 the cells C and D go, and E moves from index
    // 4 to 2.
    cells.RemoveRange(5, 1, 3);
    ASSERT_EQ(cells.GetCount(), 3);
    EXPECT_STREQ(cells.pGetCell(0)->outputText.GetText(), "A");
    EXPECT_STREQ(cells.pGetCell(1)->outputText.GetText(), "B");
    EXPECT_STREQ(cells.pGetCell(2)->outputText.GetText(), "E");
    // An index outside the list gives null at either end.
    EXPECT_EQ(cells.pGetCell(3), nullptr);
    EXPECT_EQ(cells.pGetCell(-1), nullptr);
    // Index 2 is the last cell, so nothing follows it to be removed, and an end of 9 beyond the
    // list does no harm.
    cells.RemoveRange(3, 2, 9);
    EXPECT_EQ(cells.GetCount(), 3);
    // Builds the list up to 4 cells; the last one carries the position passed here.
    cells.Build(fc, &region, LinePosition(0, 2), 4);
    EXPECT_EQ(cells.GetCount(), 4);
    EXPECT_EQ(cells.pGetCell(3)->position, LinePosition(0, 2));
}

TEST(DelimitedFieldTest, QuotedFieldsKeepTheirCommasAndHalveTheirQuotes) {
    // A delimiter ends a field, so a lone comma gives one empty field and a trailing comma adds
    // none. Blanks around a field are dropped. Without a closing quote, the opening quote and the
    // commas after it stay in the text as one field, and an empty line has no fields.
    struct Case {
        const char* line;
        std::vector<std::string> fields;
    } cases[] = {
        {"a,\"b, \"\"c\"\" d\",", {"a", "b, \"c\" d"}},
        {"a,,b", {"a", "", "b"}},
        {" x , y ", {"x", "y"}},
        {",", {""}},
        {"\"unclosed, still", {"\"unclosed, still"}},
        {"", {}},
    };
    for (const Case& c : cases) {
        String text(c.line);
        String field;
        int position = 0;
        std::vector<std::string> fields;
        // Each call moves the position past the field it returns, so the variable must keep its
        // value between calls; the loop ends when no field is left.
        while (NextDelimitedField(position, text, ',', field)) {
            fields.push_back(field.GetText());
        }
        EXPECT_EQ(fields, c.fields) << c.line;
    }
}

} // namespace
} // namespace vpg
