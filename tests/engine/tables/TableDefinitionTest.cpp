/*
 * Checks how a table definition is filled from column texts, BEGIN_USER_TABLE tags and policy
 * lines, and how it is copied and reset. Column texts add the columns they need, while tag and
 * policy text goes into the definition's own fields. The fixture's shared context collects
 * messages, so a rejected input is checked twice, by its report and by the value it leaves alone.
 * TableType's reset is covered at the end.
 */
#include "engine/tables/TableDefinition.h"
#include "TableTestSupport.h"
#include "engine/tables/TableType.h"
#include "policies/PolicyLine.h"

namespace vpg {
namespace {

using testing::TableMessages;

class TableDefinitionTest : public testing::TableTest {
protected:
    // Returns the line by value after the definition has read it, because the outcome is left in
    // its matched flag. Callers check that flag first and then the field the line should have
    // changed.
    PolicyLine Read(const char* text) {
        PolicyLine line(&context.logSink);
        line.SetText(String(text));
        definition.ReadPolicyLine(policies, line);
        return line;
    }

    TableDefinition definition{"report"};
};

TEST_F(TableDefinitionTest, DeclaresItsPoliciesWithTheirDefaults) {
    EXPECT_STREQ("report", definition.name.GetText());
    // Policies are looked up by position, so inserting or reordering one shifts these numbers.
    EXPECT_STREQ("Colour data rows", definition.GetPolicy(1).GetName());
    EXPECT_STREQ("HTML fragments", definition.GetPolicy(28).GetName());
    EXPECT_EQ(2, definition.cellSpacing.GetValue());
    EXPECT_EQ(1, definition.keepOriginalTableLinesInOutput.GetValue());
    EXPECT_STREQ("F0F0F0", definition.oddRowColour.GetText().GetText());
    EXPECT_EQ(0, definition.GetColumnCount());
}

TEST_F(TableDefinitionTest, ColumnTextsCreateTheirColumns) {
    // With one column already there, three headers must end in three columns rather than four: the
    // texts fill existing columns before adding new ones.
    definition.AddColumn();
    // The leading tag name is skipped, and the quotes keep the comma of the second header from
    // splitting it.
    definition.SetColumnHeaders(policies,
                                String("TABLE_COLUMN_HEADERS Name, \"Size, in kB\", Date"));
    ASSERT_EQ(3, definition.GetColumnCount());
    EXPECT_STREQ("Size, in kB", definition.columns[1]->header.GetText());
    EXPECT_EQ(1, definition.columnHeadersGiven);
    // Five entries extend the three columns to five. Left gives 1 and justified gives 4, the blank
    // entry leaves column two at 0, and the added columns have empty headers.
    definition.SetColumnAlignments(policies, String("left, , right, center, justified"));
    ASSERT_EQ(5, definition.GetColumnCount());
    EXPECT_EQ(1, definition.columns[0]->alignment);
    EXPECT_EQ(0, definition.columns[1]->alignment);
    EXPECT_EQ(4, definition.columns[4]->alignment);
    EXPECT_STREQ("", definition.columns[4]->header.GetText());
    // A blank entry means no change, so the second header survives from the first call.
    definition.SetColumnHeaders(policies, String("First, , Third"));
    EXPECT_STREQ("First", definition.columns[0]->header.GetText());
    EXPECT_STREQ("Size, in kB", definition.columns[1]->header.GetText());
    definition.SetColumnWidths(policies, String("10%, 20%"));
    definition.SetColumnFormats(policies, String("money"));
    EXPECT_STREQ("20%", definition.columns[1]->width.GetText());
    EXPECT_STREQ("money", definition.columns[0]->formatName.GetText());
    EXPECT_TRUE(TableMessages().empty());

    definition.SetColumnAlignments(policies, String("sideways"));
    EXPECT_EQ(testing::TableTest::Messages{"TAG ERROR: Bad alignment code 'sideways' "},
              TableMessages());
    EXPECT_EQ(1, definition.columns[0]->alignment);
}

TEST_F(TableDefinitionTest, TheTableMarginInItsUnits) {
    // An inch is 72 points, so 2.5ins gives 180. A centimetre is about 28.35 points and ends as
    // the whole number 28. Pixels and bare numbers count as points.
    struct Case {
        const char* margin;
        int points;
    } cases[] = {{"1in", 72},   {"1cm", 28}, {"10pt", 10},   {"10px", 10},
                 {"10pts", 10}, {"12", 12},  {"2.5ins", 180}};
    for (const Case& c : cases) {
        // A new definition for each case keeps an earlier margin or alignment from satisfying the
        // checks.
        TableDefinition fresh("x");
        fresh.SetUpFromTag(policies, String("BEGIN_USER_TABLE"),
                           String("$_$_BEGIN_USER_TABLE center, ") + c.margin);
        EXPECT_EQ(c.points, fresh.tableMargin) << c.margin;
        EXPECT_EQ(2, fresh.alignment.GetValue()) << c.margin;
        EXPECT_TRUE(fresh.alignment.IsSet());
    }
    EXPECT_TRUE(TableMessages().empty());
    // The 5 is a marker: neither a word nor a number too large for an int may overwrite it, and
    // each attempt reports once.
    definition.tableMargin = 5;
    definition.SetUpFromTag(policies, String("BEGIN_USER_TABLE"),
                            String("BEGIN_USER_TABLE left, wide"));
    definition.SetUpFromTag(policies, String("BEGIN_USER_TABLE"),
                            String("BEGIN_USER_TABLE left, 99999999999999"));
    EXPECT_EQ(5, definition.tableMargin);
    EXPECT_EQ((testing::TableTest::Messages{"TAG ERROR: Unable to read table margin",
                                            "TAG ERROR: Unable to read table margin"}),
              TableMessages());
}

TEST_F(TableDefinitionTest, OtherTagsAreReported) {
    // Tag names are case-sensitive here, so the lower-case one is reported with its full text.
    // BEGIN_TABLE passes without a message, and neither call sets the alignment.
    definition.SetUpFromTag(policies, String("begin_user_table"), String("begin_user_table left"));
    definition.SetUpFromTag(policies, String("BEGIN_TABLE"), String(""));
    EXPECT_EQ(testing::TableTest::Messages{"TAG ERROR: Setting table config from tag "
                                           "begin_user_table\n\tbegin_user_table left"},
              TableMessages());
    EXPECT_FALSE(definition.alignment.IsSet());
}

TEST_F(TableDefinitionTest, ColumnTextsThatDoNotParse) {
    // The nested tags are never closed, so parsing fails before a column is added or the headers
    // are marked as given.
    definition.SetColumnHeaders(policies, String("[[nested [[tag"));
    EXPECT_EQ(testing::TableTest::Messages{"TAG ERROR: Failed to parse TABLE_COLUMN_HEADERS"},
              TableMessages());
    EXPECT_EQ(0, definition.GetColumnCount());
    EXPECT_EQ(0, definition.columnHeadersGiven);
}

TEST_F(TableDefinitionTest, LinesOfATableFormat) {
    EXPECT_TRUE(Read("Default TABLE border size : 2").matched);
    EXPECT_EQ(2, definition.borderSize.GetValue());
    EXPECT_TRUE(Read("Odd row color : red").matched);
    EXPECT_TRUE(definition.oddRowColour.IsSet());
    EXPECT_TRUE(Read("Text command : remove_text string \"a\"").matched);
    EXPECT_EQ(1, definition.textCommands.GetCount());
    EXPECT_FALSE(Read("No such line : 1").matched);
}

TEST_F(TableDefinitionTest, CopyValuesTakesPoliciesAndCommandsButNotColumns) {
    TableDefinition source("source");
    source.borderSize.SetValue(3);
    // The value and its set flag are separate, and the copy has to carry both.
    source.borderSize.SetSetFlag(1);
    source.textCommands.Add(policies, String("Text command : remove_text string \"a\""));
    source.AddColumn();
    source.tableMargin = 9;
    definition.CopyValues(policies, source);
    EXPECT_EQ(3, definition.borderSize.GetValue());
    EXPECT_TRUE(definition.borderSize.IsSet());
    EXPECT_EQ(1, definition.textCommands.GetCount());
    EXPECT_EQ(0, definition.GetColumnCount());
    EXPECT_EQ(0, definition.tableMargin);
    EXPECT_STREQ("report", definition.name.GetText());

    definition.AddColumn();
    // Defining the policies again works as a full reset: columns, set flags and text commands all
    // go.
    definition.DefinePolicies();
    EXPECT_EQ(0, definition.GetColumnCount());
    EXPECT_FALSE(definition.borderSize.IsSet());
    EXPECT_EQ(0, definition.textCommands.GetCount());
}

TEST(TableTypeTest, StartsAndResetsToTheDefaults) {
    TableType type("money");
    EXPECT_STREQ("Default", type.formatName.GetText());
    type.contents = "Total";
    type.structureName = "wide";
    // Reset puts the structure name back to Default and empties the contents, but the type keeps
    // its own name.
    type.Reset();
    EXPECT_STREQ("", type.contents.GetText());
    EXPECT_STREQ("Default", type.structureName.GetText());
    EXPECT_STREQ("money", type.name.GetText());
}

} // namespace
} // namespace vpg
