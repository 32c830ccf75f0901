/*
 * Checks table layouts, their columns, and the step in which a policy group completes a table's
 * layout and definition. Layout texts use positions counted from 1, which the columns store from
 * 0. Values reach a layout by parsing, by copying from another layout or through TabPolicy, and
 * the tests pin down which existing values survive each route. Messages are compared as whole
 * lists, so their order and number matter too.
 */
#include "engine/tables/TableLayout.h"
#include "TableTestSupport.h"
#include "engine/context/TableDataDefinition.h"
#include "engine/tables/ColumnLayout.h"
#include "engine/tables/TabPolicy.h"
#include "engine/tables/TableDefinition.h"
#include "policies/PolicyLine.h"

namespace vpg {
namespace {

using testing::TableMessages;
using Messages = std::vector<std::string>;

// Undefined columns show as -100, a number that no test position produces, so they can't be
// mistaken for a column starting at 0.
std::vector<int> Starts(const TableLayout& layout) {
    std::vector<int> starts;
    for (const auto& column : layout.columns) {
        starts.push_back(column->defined ? column->start : -100);
    }
    return starts;
}

class TableLayoutTest : public testing::TableTest {
protected:
    TableLayout layout{"wide"};
};

TEST_F(TableLayoutTest, LayoutTexts) {
    // The first number is the column count and the rest are positions: 1, 12 and 30 become starts
    // 0, 11 and 29.
    layout.SetLayout(policies, String("3, 1, 12, 30"));
    EXPECT_EQ((std::vector<int>{0, 11, 29}), Starts(layout));
    EXPECT_EQ(11, layout.columns[1]->end);
    // Three columns are announced but only two positions follow, so the text is refused and the
    // earlier starts remain.
    layout.SetLayout(policies, String("TABLE_LAYOUT 3, 1, 12"));
    EXPECT_EQ((std::vector<int>{0, 11, 29}), Starts(layout));
    layout.SetLayout(policies, String("2, 1, x"));
    layout.SetLayout(policies, String("many, 1"));
    // These two lines try the ends of the int range: a huge count with a single position, and the
    // lowest int, from which 1 can't be subtracted without overflow.
    layout.SetLayout(policies, String("2147483647, 1"));
    layout.SetLayout(policies, String("1, -2147483648"));
    // Five refused texts give five messages. The third differs because there the count itself,
    // "many", is unreadable.
    EXPECT_EQ((Messages{"TAG ERROR: Failed to parse table layout",
                        "TAG ERROR: Failed to parse table layout",
                        "TAG ERROR: Failed to parse TABLE_LAYOUT",
                        "TAG ERROR: Failed to parse table layout",
                        "TAG ERROR: Failed to parse table layout"}),
              TableMessages());
    EXPECT_EQ(3, layout.GetColumnCount());
    // A count of zero is valid and removes the columns, unlike the failures above, which leave all
    // three.
    layout.SetLayout(policies, String("0"));
    EXPECT_EQ(0, layout.GetColumnCount());
}

TEST_F(TableLayoutTest, ShownColumns) {
    layout.ShowColumns(policies, String("Yes, No, n"));
    ASSERT_EQ(3, layout.GetColumnCount());
    EXPECT_EQ(0, layout.columns[0]->hidden);
    EXPECT_EQ(1, layout.columns[1]->hidden);
    EXPECT_EQ(1, layout.columns[2]->hidden);
    // The blank second entry keeps that column hidden from the first call, and the fourth entry
    // adds a column.
    layout.ShowColumns(policies, String("TABLE_SHOW_COLUMNS no, , yes, N"));
    EXPECT_EQ(1, layout.columns[0]->hidden);
    EXPECT_EQ(1, layout.columns[1]->hidden);
    EXPECT_EQ(0, layout.columns[2]->hidden);
    EXPECT_EQ(4, layout.GetColumnCount());
    EXPECT_TRUE(TableMessages().empty());
}

TEST_F(TableLayoutTest, TheColspanPolicyHasItsOwnSpelling) {
    for (const char* text :
         {"Expect multiple COLSPAN values : Yes", "Expect mutiple COLSPAN values : Yes"}) {
        // Each text gets a new PolicyLine, so no matched flag carries over from the one before.
        PolicyLine line;
        line.SetText(String(text));
        layout.ReadPolicyLine(policies, line);
    }
    EXPECT_EQ(1, layout.expectMutipleColspanValues.GetValue());
    PolicyLine synonym;
    synonym.SetText(String("Default TABLE header rows : 2"));
    layout.ReadPolicyLine(policies, synonym);
    EXPECT_EQ(2, layout.headerRows.GetValue());

    // A fresh layout shows which spelling counts: "multiple" isn't matched and leaves 0, so the 1
    // above came from the "mutiple" line. Correcting the policy's name would change which lines
    // are accepted.
    TableLayout other("x");
    PolicyLine line;
    line.SetText(String("Expect multiple COLSPAN values : Yes"));
    other.ReadPolicyLine(policies, line);
    EXPECT_FALSE(line.matched);
    EXPECT_EQ(0, other.expectMutipleColspanValues.GetValue());
}

TEST_F(TableLayoutTest, CopyValuesKeepsTheColumnsATableHas) {
    TableLayout source("source");
    source.headerRows.SetValue(2);
    source.headerRows.SetSetFlag(1);
    source.SetLayout(policies, String("2, 1, 9"));
    source.borderFlag = 1;
    // The target has no columns yet, so it takes the source's along with the policies and border
    // flag. Its name stays.
    layout.CopyValues(source);
    EXPECT_EQ(2, layout.headerRows.GetValue());
    EXPECT_EQ(1, layout.borderFlag);
    EXPECT_EQ((std::vector<int>{0, 8}), Starts(layout));
    EXPECT_STREQ("wide", layout.name.GetText());

    TableLayout table("table");
    table.SetLayout(policies, String("1, 5"));
    // This table already has a column at 4, and the copy must not replace it.
    table.CopyValues(source);
    EXPECT_EQ((std::vector<int>{4}), Starts(table));

    // With a source given, the columns are taken from it: 0 and 8 replace the old 4, and the
    // third, which the source lacks, stays undefined.
    table.SetColumnCount(3, &source);
    EXPECT_EQ((std::vector<int>{0, 8, -100}), Starts(table));
    table.DefinePolicies(0);
    EXPECT_EQ(0, table.GetColumnCount());
    EXPECT_FALSE(table.headerRows.IsSet());
}

TEST_F(TableLayoutTest, TableTagsThatTheLayoutDoesNotUse) {
    // The null definition is accepted for these tags. The first two pass silently, and only
    // BEGIN_TAGGED_TABLE is reported.
    layout.ApplyTableTag(policies, nullptr, String("BEGIN_USER_TABLE"),
                         String("BEGIN_USER_TABLE left"));
    layout.ApplyTableTag(policies, nullptr, String("COL_DEFN"), String(""));
    layout.ApplyTableTag(policies, nullptr, String("BEGIN_TAGGED_TABLE"),
                         String("BEGIN_TAGGED_TABLE 3"));
    EXPECT_EQ(Messages{"TAG ERROR: Setting table config from tag BEGIN_TAGGED_TABLE\n\t"
                       "BEGIN_TAGGED_TABLE 3"},
              TableMessages());
}

TEST(ColumnLayoutTest, WidthsByOutputType) {
    ColumnLayout column;
    // With no width set, type 1 falls back to 50 and type 3 to 0. A widest seen value of 70 then
    // replaces the 50, and an explicit width of 100 overrides both.
    EXPECT_EQ(50, column.GetWidth(1));
    EXPECT_EQ(0, column.GetWidth(3));
    column.widestSeen = 70;
    EXPECT_EQ(70, column.GetWidth(1));
    column.width = 100;
    column.gutter = 10;
    column.indent = 5;
    // Type 0 returns scaled numbers, 134 for the width of 100 and 13 for the gutter of 10, while
    // types 1 and 2 return the stored width.
    EXPECT_EQ(134, column.GetWidth(0));
    EXPECT_EQ(100, column.GetWidth(1));
    EXPECT_EQ(100, column.GetWidth(2));
    EXPECT_EQ(13, column.GetGutter(0));
    EXPECT_EQ(5, column.GetIndent(3));
}

TEST(ColumnLayoutTest, CopyAndReset) {
    ColumnLayout column(String("7"));
    EXPECT_EQ(1, column.defined);
    EXPECT_EQ(6, column.start);
    column.font = std::make_unique<FontSpec>();
    column.font->SetSize(9);
    column.width = 40;
    column.widestText = "longest";
    ColumnLayout copy(column);
    ASSERT_NE(nullptr, copy.font);
    // The copy must own a separate font of the same size, since each column holds its font in a
    // unique_ptr.
    EXPECT_NE(column.font.get(), copy.font.get());
    EXPECT_EQ(9, copy.font->GetSize());
    copy.Reset();
    EXPECT_EQ(nullptr, copy.font);
    EXPECT_EQ(0, copy.width);
    EXPECT_EQ(-1, copy.widestWidth);
    EXPECT_STREQ("", copy.widestText.GetText());
    // Reset drops the font and measurements but keeps the position, so the column can be measured
    // again in place. The widest width returns to -1, not 0.
    EXPECT_EQ(6, copy.start);
    EXPECT_EQ(0, ColumnLayout(String("x")).defined);
}

class TabPolicyApplyTest : public testing::TableTest {
protected:
    TabPolicy group{"table"};
    TableLayout layout{"layout"};
    TableDefinition definition{""};
};

TEST_F(TabPolicyApplyTest, SetPoliciesCompleteWhatTheTableDoesNotSet) {
    group.defaultTableBorderSize.SetValue(4);
    group.defaultTableBorderSize.SetSetFlag(1);
    group.defaultTableHeaderRows.SetValue(2);
    group.defaultTableHeaderRows.SetSetFlag(1);
    group.expectMultipleColspanValues.SetValue(1);
    group.expectMultipleColspanValues.SetSetFlag(1);
    group.defaultTableCaption.SetText("Sales");
    group.defaultTableCaption.SetSetFlag(1);
    definition.borderSize.SetValue(1);
    definition.borderSize.SetSetFlag(1);

    // With 0, the group only fills gaps: the table's own border size of 1 beats the group's 4,
    // while the unset caption and header rows are taken over. Cell spacing, set by neither, keeps
    // its default of 2 and stays unset.
    group.ApplyToTable(policies, 0, &layout, &definition);
    EXPECT_EQ(1, definition.borderSize.GetValue());
    EXPECT_STREQ("Sales", definition.caption.GetText().GetText());
    EXPECT_EQ(2, layout.headerRows.GetValue());
    EXPECT_TRUE(layout.headerRows.IsSet());
    EXPECT_EQ(1, layout.expectMutipleColspanValues.GetValue());
    EXPECT_EQ(2, definition.cellSpacing.GetValue());
    EXPECT_FALSE(definition.cellSpacing.IsSet());

    // With 1, the group wins, and its 4 replaces the border size the table had set.
    group.ApplyToTable(policies, 1, &layout, &definition);
    EXPECT_EQ(4, definition.borderSize.GetValue());
    // Either target may be null; the call only has to return.
    group.ApplyToTable(policies, 1, nullptr, nullptr);
}

TEST_F(TabPolicyApplyTest, DirectiveLinesAndTableData) {
    // The leading spaces must not hide the directive. Right gives alignment 3, and 2cm is about
    // 56.7 points, stored as 56.
    group.directiveLines.Add("  $_$_BEGIN_USER_TABLE right, 2cm");
    group.directiveLines.Add("$_$_TABLE_SPECIAL x");
    TableDataDefinition data(context, context.logSink, LinePosition(), "NAME=cell row=1 col=2");
    // The group is handed a heap copy that the test never deletes.
    group.AddTableDataDefinition(new TableDataDefinition(data));
    group.ApplyToTable(policies, 0, &layout, &definition);
    EXPECT_EQ(3, definition.alignment.GetValue());
    EXPECT_EQ(56, definition.tableMargin);
    ASSERT_EQ(1u, layout.tableDataDefinitions.size());
    EXPECT_EQ(2, layout.tableDataDefinitions[0]->column);
    const std::string reported =
        "TAG ERROR: Setting table config from tag TABLE_SPECIAL\n\t$_$_TABLE_SPECIAL x";
    // One ApplyToTable call reports the unknown directive twice, with identical text.
    EXPECT_EQ((Messages{reported, reported}), TableMessages());
}

} // namespace
} // namespace vpg
