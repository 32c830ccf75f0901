/*
 * Loads small definitions files written to a temporary folder and checks where each entry lands:
 * table sections in the registry, alarms, column formats and graphs in the context's lists, table
 * data in the default tab policy. A test passes its text to Load, which hands the loader the
 * context's registry, the policies and a String for the error. The return value, the collected
 * messages and the filled objects are then compared. The last test works on the registry directly,
 * without a file.
 */
#include "engine/context/DefinitionsFile.h"

#include "ContextFixture.h"
#include "engine/context/AlarmDefinition.h"
#include "engine/context/TableDataDefinition.h"
#include "engine/tables/TabPolicy.h"
#include "engine/tables/TableDefinition.h"
#include "engine/tables/TableLayout.h"
#include "engine/tables/TableType.h"
#include "tests/foundation/TemporaryFolder.h"

#include <string>

namespace vpg {
namespace {

class DefinitionsFileTest : public ContextFixture {
protected:
    // Hands back the loader's own result. The tests below fix its meaning: 1 even when a known key
    // carries a bad value, 0 for an unknown key or a file that cannot be opened.
    int Load(const char* contents) {
        std::string fileName = folder_.Write("definitions_test.def", contents);
        context.trackers.codeLocation = OutputLocation;
        return LoadDefinitionsFile(context.definitionRegistry, policies, String(fileName.c_str()),
                                   0, &errorText);
    }

    TemporaryFolder folder_;
    String errorText;
};

TEST_F(DefinitionsFileTest, TableSectionsFillTheRegistry) {
    EXPECT_EQ(Load("! table definitions\n"
                   "table type : t1\n"
                   "must contain : A  B\n"
                   "use format : money\n"
                   "table format : money\n"
                   "Default TABLE border size : 2\n"
                   "Cell padding : 5\n"
                   "Odd row color : Red\n"
                   "Text command : ignore_line containing string \"x\"\n"
                   "table structure : wide\n"
                   "header rows : 1\n"
                   "Default TABLE layout : 3,1,12,30\n"),
              1);
    // The section was written as t1, so finding it as T1 also shows that the lookup ignores case.
    TableType* type = context.definitionRegistry.pFindTableType("T1");
    ASSERT_NE(type, nullptr);
    // The run of two blanks between A and B in the file is stored as one.
    EXPECT_STREQ(type->contents.GetText(), "A B");
    EXPECT_STREQ(type->formatName.GetText(), "money");
    // The line "table structure : wide" comes after "table format", so it opens a layout section
    // of its own and does not set the structure of t1, which keeps "Default".
    EXPECT_STREQ(type->structureName.GetText(), "Default");
    TableDefinition* format = context.definitionRegistry.pFindTableDefinition("money");
    ASSERT_NE(format, nullptr);
    EXPECT_EQ(format->borderSize.GetValue(), 2);
    EXPECT_EQ(format->cellPadding.GetValue(), 5);
    EXPECT_EQ(format->oddRowColour.IsSet(), 1);
    EXPECT_EQ(format->textCommands.GetCount(), 1);
    TableLayout* layout = context.definitionRegistry.pFindTableLayout("wide");
    ASSERT_NE(layout, nullptr);
    EXPECT_EQ(layout->headerRows.GetValue(), 1);
    EXPECT_STREQ(layout->layout.GetText().GetText(), "3,1,12,30");
    EXPECT_TRUE(messages().empty());
}

TEST_F(DefinitionsFileTest, DefinitionsGoToTheContextsLists) {
    context.fileState.analysisState = 0;
    EXPECT_EQ(Load("Alarm : name=hot type=gt column_value=3 value=100 alarm_color=red\n"
                   "Alarm : name=x type=between\n"
                   "Column format : name=c barchart=b\n"
                   "Barchart : name=b min=10 max=5\n"
                   "Barchart : name=b value_location=center\n"),
              1);
    // Two Alarm lines were read, but "between" is refused as a type, so x is not listed and only
    // hot remains.
    ASSERT_EQ(context.alarmDefinitions.GetCount(), 1);
    auto* alarm = static_cast<AlarmDefinition*>(context.alarmDefinitions.pFind("hot"));
    ASSERT_NE(alarm, nullptr);
    EXPECT_EQ(alarm->column, 3);
    EXPECT_EQ(context.columnFormatDefinitions.GetCount(), 1);
    // Two Barchart lines share the name b and leave a single graph definition. The bad range,
    // min=10 with max=5, gives a message but leaves the result of the load at 1.
    EXPECT_EQ(context.graphDefinitions.GetCount(), 1);
    ASSERT_EQ(messages().size(), 2u);
    EXPECT_EQ(messages()[0], "TAG ERROR: Failed to parse \"TYPE\" value - \"between\"");
    EXPECT_EQ(messages()[1], "TAG ERROR: MIN is not less than MAX");
}

TEST_F(DefinitionsFileTest, TableDataGoesToTheDefaultTablePolicies) {
    // Checked before the load because the group is dereferenced without a further test below.
    ASSERT_NE(policies.pGetDefaultTabPolicy(), nullptr);
    EXPECT_EQ(Load("Table Data : name=total row=2 col=3\n"
                   "table data : name=broken row=x\n"),
              1);
    const TabPolicy& group = *policies.pGetDefaultTabPolicy();
    // The row of "broken" is not a number, so that definition is reported and not added. The count
    // stays at 1 and the load still returns 1.
    ASSERT_EQ(group.GetTableDataDefinitionCount(), 1);
    const TableDataDefinition& data = *group.pGetTableDataDefinition(0);
    EXPECT_STREQ(data.name.GetText(), "total");
    EXPECT_EQ(data.row, 2);
    EXPECT_EQ(data.column, 3);
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0], "TAG ERROR: invalid value for \"ROW\"x\"");
}

// The rules and section headers of the policy-file form are passed over.
TEST_F(DefinitionsFileTest, SectionLinesAreNeitherMissingAColonNorUnknownKeys) {
    EXPECT_EQ(Load("--------------------------------\n"
                   "[Table generation]\n"
                   "table type : t1\n"
                   "-----\n"),
              1);
    EXPECT_NE(context.definitionRegistry.pFindTableType("t1"), nullptr);
    EXPECT_TRUE(messages().empty());
    EXPECT_EQ(errorText.GetLength(), 0);
}

TEST_F(DefinitionsFileTest, AnUnknownKeyIsReportedAndFailsTheLoad) {
    // An unknown key does not stop the load: the alarm on the second line is still added, although
    // the result is 0.
    EXPECT_EQ(Load("Colour : red\nAlarm : name=a type=lt\nno colon here\n"), 0);
    // Each ignored definition replaces the error text, so it ends with the last one, while the
    // message list keeps them all. A line without a colon gives two messages: the missing colon,
    // then its whole text as an unknown key.
    EXPECT_STREQ(errorText.GetText(), "POLICY: Definition Ignored - \\no colon here\\");
    EXPECT_EQ(context.alarmDefinitions.GetCount(), 1);
    ASSERT_EQ(messages().size(), 3u);
    EXPECT_EQ(messages()[0], "POLICY: Definition Ignored - \\Colour\\");
    EXPECT_EQ(messages()[1], "POLICY: Ignored - Missing colon in \"no colon here\"");
    EXPECT_EQ(messages()[2], "POLICY: Definition Ignored - \\no colon here\\");
}

TEST_F(DefinitionsFileTest, AFileThatCannotBeOpenedIsReported) {
    String missing(((folder_.GetPath() / "no_such.def").string()).c_str());
    // The failure to open must reach both channels with the same wording, the error text for the
    // caller and the message list for the log.
    EXPECT_EQ(LoadDefinitionsFile(context.definitionRegistry, policies, missing, 0, &errorText), 0);
    std::string expected =
        "ERROR: Failed to open definitions file " + std::string(missing.GetText());
    EXPECT_STREQ(errorText.GetText(), expected.c_str());
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0], expected);
}

TEST_F(DefinitionsFileTest, TheRegistryFindsNamesWithoutRegardToCaseAndClears) {
    DefinitionRegistry& registry = context.definitionRegistry;
    TableDefinition* money = registry.AddTableDefinition("Money");
    // A second name that differs only in case counts as a duplicate: null comes back and the first
    // definition stays in place.
    EXPECT_EQ(registry.AddTableDefinition("MONEY"), nullptr);
    EXPECT_EQ(registry.pFindTableDefinition("money"), money);
    // The default definition is not among the named ones, so a search for "Default" finds nothing.
    // It is reached through GetDefaultTableDefinition.
    EXPECT_EQ(registry.pFindTableDefinition("Default"), nullptr);
    registry.GetDefaultTableType().formatName = "money";
    registry.GetDefaultTableDefinition().borderSize.SetValue(4);
    // Clearing removes the named definitions and also puts the defaults back to their initial
    // values: the format name from "money" to "Default", the border size from 4 to 0. The pointer
    // in money must not be used after this.
    context.ClearDefinitionRegistry();
    EXPECT_EQ(registry.GetTableDefinitionCount(), 0);
    EXPECT_STREQ(registry.GetDefaultTableType().formatName.GetText(), "Default");
    EXPECT_EQ(registry.GetDefaultTableDefinition().borderSize.GetValue(), 0);
}

} // namespace
} // namespace vpg
