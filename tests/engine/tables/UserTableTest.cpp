/*
 * Checks user-tagged tables from the tag lines down to the placed cells. Some tests run a whole
 * region through Process, while others build cells by hand on a bare region and call one stage
 * directly: alignment, placement, column measuring, group processing or header classification.
 * Rows and columns of cells count from 1, but the layout's column array counts from 0. Results are
 * read from the region's messages and layout and from the cells themselves.
 */
#include "RegionTestSupport.h"

#include "engine/tables/TableLayout.h"
#include "engine/tables/TableLength.h"
#include "engine/tables/UserTableGrid.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vpg {
namespace {

class UserTableTest : public ::testing::Test, public RegionTestBase {
protected:
    UserTableTest() { fc.errorReportingLevel.SetValue(9); }

    // Runs the whole user-table path over the lines and returns the region, so that its messages
    // and layout can be examined afterwards.
    std::unique_ptr<PreForm> Tagged(const std::vector<std::string>& lines) {
        auto region = MakeRegion(lines);
        region->Process(kUserTaggedFormat);
        return region;
    }

    // A region with a layout of the given columns, ready for tag-built cells.
    std::unique_ptr<PreForm> WithLayout(int columns) {
        // The region is built without source lines, so the cells a test adds are its only content.
        auto region = std::make_unique<PreForm>(nullptr, fc, context.tagWorkArea);
        region->layout = std::make_unique<TableLayout>("");
        region->layout->SetColumnCount(columns, nullptr);
        return region;
    }

    // The list owns the cell, and the returned pointer lets a test set spans, classes or
    // alignments before the stage under test runs. Nothing here stops two cells from taking the
    // same place, which the placement test relies on.
    TableCell* AddCell(PreForm& region, TableCellList& list, int row, int column,
                       const char* text) {
        TableCell* cell = list.AddCell(fc, &region, LinePosition(0, row));
        cell->row = row;
        cell->column = column;
        cell->outputText = text;
        return cell;
    }
};

TEST_F(UserTableTest, LengthsWithUnitsBecomePoints) {
    // An inch is 72 points, so 1.5ins gives 108, and pixels count as points. The last two rows fix
    // the upper limit: 2147483646 is accepted, but the largest int itself is refused, as are
    // longer numbers of either sign.
    struct Case {
        const char* text;
        int ok;
        int points;
    } cases[] = {
        {"2in", 1, 144},
        {"1cm", 1, 28},
        {"12pt", 1, 12},
        {"10pts", 1, 10},
        {"10px", 1, 10},
        {"12", 1, 12},
        {"1.5ins", 1, 108},
        {"wide", 0, 0},
        {"99999999999999", 0, 0},
        {"-99999999999999", 0, 0},
        {"1e300in", 0, 0},
        {"2147483647", 0, 0},
        {"2147483646", 1, 2147483646},
    };
    for (const Case& c : cases) {
        int points = 0;
        EXPECT_EQ(ReadTableLength(String(c.text), points), c.ok) << c.text;
        // A refused length makes no promise about the points, so the zeros in the failing rows are
        // only fillers.
        if (c.ok) {
            EXPECT_EQ(points, c.points) << c.text;
        }
    }
}

TEST_F(UserTableTest, RowsCellsAndGroupsOfATaggedRegion) {
    // COLUMN_DETAILS names column 2, which is index 1 in the layout. R becomes alignment 3 and 2in
    // becomes 144 points.
    auto region = Tagged({"$_$_BEGIN_USER_TABLE", "$_$_NEW_ROW head", "$_$_NEW_CELL", "Name",
                          "$_$_NEW_CELL", "Size", "$_$_NEW_ROW data", "$_$_NEW_CELL", "Ada",
                          "$_$_NEW_CELL", "12", "$_$_COLUMN_DETAILS 2,,,R,2in"});
    EXPECT_EQ(region->columnCount, 2);
    ASSERT_EQ(region->layout->GetColumnCount(), 2);
    EXPECT_EQ(region->layout->columns[1]->width, 144);
    EXPECT_EQ(region->layout->columns[1]->alignment, 3);
    EXPECT_EQ(region->messages.Contains("TAG ERROR"), 0) << region->messages.GetText();
}

TEST_F(UserTableTest, MisplacedCellsAndTextAreReported) {
    // Three separate mistakes share one region, which shows that processing goes on after each:
    // text before the first cell, a NEW_CELL after a row of kind line, and an unknown directive.
    auto region = Tagged({"loose text before any cell", "$_$_NEW_ROW line", "$_$_NEW_CELL",
                          "$_$_NEW_ROW data", "$_$_NEW_CELL", "x", "$_$_SOMETHING_ELSE"});
    EXPECT_TRUE(region->messages.Contains("TAG ERROR: Can't place NEW_CELL tag here"));
    EXPECT_TRUE(region->messages.Contains(
        "TAG ERROR: No NEW_CELL definition for \"loose text before any cell\""));
    EXPECT_TRUE(region->messages.Contains(
        "TAG ERROR: Ignoring directive in user table - $_$_SOMETHING_ELSE"));
}

// A NEW_ROW line that does not parse is reported once, though both passes
// over the region read it.
TEST_F(UserTableTest, AnUnreadableRowIsReportedOnce) {
    auto region = Tagged({"$_$_NEW_ROW data", "$_$_NEW_CELL", "x", "$_$_NEW_ROW head [[a]] [[b]]",
                          "$_$_NEW_CELL", "y"});
    const String& messages = region->messages;
    const char* first = messages.FindNoCase("nested tag");
    ASSERT_NE(first, nullptr) << messages.GetText();
    // Searching again from one character after the first hit finds any second report of the same
    // problem.
    EXPECT_EQ(String(first + 1).FindNoCase("nested tag"), nullptr) << messages.GetText();
    EXPECT_EQ(region->columnCount, 1);
}

TEST_F(UserTableTest, UnreadableColumnWidthIsReported) {
    // The widths fail in different ways: a word, a number too large for an int, and an exponent
    // that overflows once converted to points.
    for (const char* width : {"broad", "99999999999999", "1e40cm"}) {
        std::string details = std::string("$_$_COLUMN_DETAILS 1,,,L,") + width;
        auto region = Tagged({"$_$_NEW_ROW data", "$_$_NEW_CELL", "x", details.c_str()});
        EXPECT_TRUE(region->messages.Contains("TAG ERROR: Unable to read column width")) << width;
    }
}

TEST_F(UserTableTest, AlignmentsFromColumnsNumberClassesAndQuad) {
    auto region = WithLayout(3);
    TableCellList cells;
    TableCell* date = AddCell(*region, cells, 1, 1, "1997-03-03");
    // Number class 4 aligns right (3) when nothing else decides. The next cells add one competing
    // setting each.
    date->numberClass = 4;
    TableCell* dotted = AddCell(*region, cells, 1, 2, "12");
    dotted->numberClass = 4;
    // keepLeft turns the same class back to left (1).
    dotted->keepLeft = 1;
    TableCell* quad = AddCell(*region, cells, 1, 3, "12");
    quad->numberClass = 4;
    // This cell's own request of 2 beats both its number class and the left alignment that column
    // 3 gets below.
    quad->requestedAlignment = 2;
    TableCell* fraction = AddCell(*region, cells, 2, 1, "1/2");
    fraction->numberClass = 6;
    // Index 2 is column 3. The given cell has no request of its own, so it takes the column's 1 in
    // spite of its number class.
    region->layout->columns[2]->alignment = 1;
    TableCell* given = AddCell(*region, cells, 2, 3, "x");
    given->numberClass = 4;
    region->AssignUserCellAlignments(cells, 0);
    EXPECT_EQ(date->alignment, 3);
    EXPECT_EQ(dotted->alignment, 1);
    EXPECT_EQ(quad->alignment, 2);
    EXPECT_EQ(fraction->alignment, 2);
    EXPECT_EQ(given->alignment, 1);

    // Under rule set 1, and with 1 as the second argument, the date moves from 3 to 2, while the
    // explicit request still holds.
    fc.ruleSet = 1;
    region->AssignUserCellAlignments(cells, 1);
    EXPECT_EQ(date->alignment, 2);
    EXPECT_EQ(quad->alignment, 2);
    fc.ruleSet = 0;
}

TEST_F(UserTableTest, PlacementReportsGapsOverlapsAndUnwrittenCells) {
    auto region = WithLayout(3);
    UserRowGroup group;
    AddCell(*region, group.dataCells, 1, 1, "a");
    AddCell(*region, group.dataCells, 1, 2, "b");
    // The twin shares (1,2) with "b". Only one cell can be written there, so the twin is left over
    // and reported with its text.
    AddCell(*region, group.dataCells, 1, 2, "twin");
    TableCell* wide = AddCell(*region, group.dataCells, 2, 1, "wide");
    // Spanning two columns, this cell also covers (2,2), where "under" sits, which causes the
    // overlap message. No cell reaches column 3, hence data for 2 of the 3 columns.
    wide->columnSpan = 2;
    AddCell(*region, group.dataCells, 2, 2, "under");
    PlaceUserTableCells(*region, group, 0);
    const String& messages = region->messages;
    EXPECT_TRUE(messages.Contains("WARNING: Only found data for 2 of the expected 3 columns"));
    EXPECT_TRUE(messages.Contains("ERROR: Data overlap at cell (2,2)"));
    EXPECT_TRUE(messages.Contains(
        "PROGRAM ERROR: Failed to output cell at (1,2).\n                Text = \"twin\""));
    // Cells are fetched in the order they were added, so index 0 is "a" and index 2 is the twin.
    EXPECT_EQ(group.dataCells.pGetCell(0)->written, 1);
    EXPECT_EQ(group.dataCells.pGetCell(2)->written, 0);
}

TEST_F(UserTableTest, EmptyAndNegativeRowsAreDiscarded) {
    auto region = WithLayout(1);
    UserRowGroup empty;
    // Both cells exist but hold no text, so the whole section is dropped. The message counts
    // cells, not rows.
    AddCell(*region, empty.dataCells, 1, 1, "");
    AddCell(*region, empty.dataCells, 2, 1, "");
    PlaceUserTableCells(*region, empty, 0);
    EXPECT_TRUE(
        region->messages.Contains("WARNING: Empty data section detected - discarding (2 cells)"));

    UserRowGroup negative;
    // Row -1 lies before the table. Rows -1 to 0 are discarded and the cell stays unwritten, while
    // the one in row 1 is placed as usual.
    AddCell(*region, negative.dataCells, -1, 1, "below");
    AddCell(*region, negative.dataCells, 1, 1, "kept");
    PlaceUserTableCells(*region, negative, 0);
    EXPECT_TRUE(
        region->messages.Contains("WARNING: Negative row numbers -1:0 will be discarded!!"));
    EXPECT_EQ(negative.dataCells.pGetCell(0)->written, 0);
    EXPECT_EQ(negative.dataCells.pGetCell(1)->written, 1);
}

TEST_F(UserTableTest, GridKnowsAnchorsAndCoveredPlaces) {
    auto region = WithLayout(3);
    TableCellList cells;
    TableCell* wide = AddCell(*region, cells, 1, 1, "w");
    wide->columnSpan = 2;
    wide->rowSpan = 2;
    AddCell(*region, cells, 3, 3, "x");
    EXPECT_EQ(GetLastUserColumn(cells), 3);
    UserTableGrid grid(cells, 3);
    grid.Place(*wide);
    // The anchor reads -1, and each covered place holds the two spans packed into one number, 2 +
    // 256 * 2 = 514. Free places read 0.
    EXPECT_EQ(grid.GetCode(1, 1), -1);
    EXPECT_EQ(grid.GetCode(1, 2), 2 + 256 * 2);
    EXPECT_EQ(grid.GetCode(2, 2), 2 + 256 * 2);
    EXPECT_EQ(grid.GetCode(3, 1), 0);
    // This cell was never passed to Place, so the lookup works from the cell list given to the
    // constructor. A place outside the grid gives null.
    EXPECT_EQ(grid.pGetCellAt(3, 3)->outputText.GetText(), std::string("x"));
    EXPECT_EQ(grid.pGetCellAt(9, 9), nullptr);
    TableCellList none;
    // An empty list has no last column and gives -1, which callers must not use as a count.
    EXPECT_EQ(GetLastUserColumn(none), -1);
}

TEST_F(UserTableTest, WidestWordsWidenTheGivenColumns) {
    auto region = WithLayout(2);
    region->layout->columns[0]->width = 5;
    region->layout->columns[1]->width = 500;
    UserRowGroup group;
    AddCell(*region, group.dataCells, 1, 1, "Extraordinarily");
    AddCell(*region, group.dataCells, 1, 2, "short");
    region->MeasureUserTableColumns(group, group.dataCells);
    const ColumnLayout& first = *region->layout->columns[0];
    EXPECT_STREQ(first.widestText.GetText(), "Extraordinarily");
    // The given 5 is too narrow for the long word, so the column grows to the measured width plus
    // 5. The second column's 500 already has room for "short" and must not shrink.
    EXPECT_EQ(first.width, first.widestWidth + 5);
    EXPECT_EQ(region->layout->columns[1]->width, 500);
}

TEST_F(UserTableTest, UnplacedTextMovesToTheEndOfTheTableFromTheSecondGroup) {
    auto region = WithLayout(1);
    UserRowGroup first;
    AddCell(*region, first.dataCells, 1, 1, "a");
    UserRowGroup second;
    AddCell(*region, second.dataCells, 1, 1, "b");
    // Both calls share this variable, which starts at 0 for the first group.
    int notFirst = 0;
    region->workCell.outputText = "early";
    region->ProcessUserTableGroup(notFirst, first);
    // Text waiting before the first group is not moved to the end of the table.
    EXPECT_EQ(region->endOfTableCell.outputText.GetLength(), 0);
    region->workCell.outputText = "late";
    region->ProcessUserTableGroup(notFirst, second);
    EXPECT_STREQ(region->endOfTableCell.outputText.GetText(), "late");
    EXPECT_TRUE(region->messages.Contains("INFO: Moving unplaced text to end to table"));
    // Processing a group empties its cell list, so cell pointers taken from it earlier must not be
    // used afterwards.
    EXPECT_EQ(first.dataCells.GetCount(), 0);
}

TEST_F(UserTableTest, HeaderClassificationCountsCellsOfManyLines) {
    auto region = WithLayout(2);
    TableCellList cells;
    TableCell* tall = AddCell(*region, cells, 1, 1, "one two");
    tall->breakCount = 2;
    AddCell(*region, cells, 1, 2, "x");
    // Starting at -1, a value not expected below, shows that the call really writes the flag.
    int flag = -1;
    // One cell with line breaks gives 2 and flag 0.
    EXPECT_EQ(region->ClassifyUserTableHeader(cells, flag), 2);
    EXPECT_EQ(flag, 0);
    TableCell* other = AddCell(*region, cells, 2, 2, "y");
    other->breakCount = 1;
    // A second cell with breaks changes the result to 1 and raises the flag. The plain header
    // below also returns 1, so only the flag tells the two apart.
    EXPECT_EQ(region->ClassifyUserTableHeader(cells, flag), 1);
    EXPECT_EQ(flag, 1);
    TableCellList plain;
    AddCell(*region, plain, 1, 1, "x");
    EXPECT_EQ(region->ClassifyUserTableHeader(plain, flag), 1);
    EXPECT_EQ(flag, 0);
}

} // namespace
} // namespace vpg
