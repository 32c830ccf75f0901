#include "RegionTestSupport.h"

#include "engine/tables/TableDefinition.h"
#include "engine/tables/TableLayout.h"

#include <gtest/gtest.h>

#include <string>

namespace vpg {
namespace {

class CellTagsTest : public ::testing::Test, public RegionTestBase {
protected:
    CellTagsTest() : region(nullptr, fc, context.tagWorkArea) {
        fc.errorReportingLevel.SetValue(9);
        region.layout = std::make_unique<TableLayout>("");
        region.layout->SetColumnCount(3, nullptr);
        cell.row = 4;
        cell.column = 1;
    }

    // The cell text after its tags ran in mode 2.
    std::string Apply(const char* text) {
        String cellText(text);
        region.ApplyCellTags(cell, cellText, LinePosition(0, 1));
        return cellText.GetText();
    }

    PreForm region;
    TableCell cell;
};

TEST_F(CellTagsTest, TypesettingTagsAreUnknownToThisProgram) {
    // The extended typesetting tag set (QUAD, TU, EM, VALIGN, ...) is not
    // built in: such a tag is reported and removed from the cell.
    struct Case {
        const char* text;
        const char* result;
        const char* message;
    } cases[] = {
        {"a[[QUAD C]]b", "ab", "TAG ERROR: Unrecognised tag \"QUAD\" : [[QUAD C]]"},
        {"a[[EM]]b", "ab", "TAG ERROR: Unrecognised tag \"EM\""},
        {"[[VERTICAL_ALIGNMENT 2]]v", "v", "TAG ERROR: Unrecognised tag \"VERTICAL_ALIGNMENT\""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Apply(c.text), c.result);
        EXPECT_TRUE(region.messages.Contains(c.message)) << region.messages.GetText();
    }
    EXPECT_EQ(cell.requestedAlignment, 0);
}

// Every tag of a cell text runs once: the text a variable expands to is not
// scanned again, however the variables name themselves or each other, and a
// tag that stays in place (a TOC entry) is passed over.
TEST_F(CellTagsTest, EachTagOfACellTextRunsOnce) {
    const char* variables[][2] = {
        {"A", "x[[VARIABLE A]]"}, {"B", "y[[VARIABLE C]]"}, {"C", "z[[VARIABLE B]]"}};
    for (const auto& variable : variables) {
        String value(variable[1]);
        context.fileState.definitions.Add(fc, VariableDefinition, String(variable[0]),
                                          LinePosition(0, 1), 0, 0, &value, 1);
    }
    struct Case {
        const char* text;
        const char* result;
    } cases[] = {
        {"[[VARIABLE A]]!", "x[[VARIABLE A]]!"},
        {"[[VARIABLE B]].", "y[[VARIABLE C]]."},
        {"a[[TOC 2,Summary]]b", "a[[TOC 2,Summary]]b"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Apply(c.text), c.result) << c.text;
    }
}

// A row of a definition list: the term and its definition get their cell
// tags, then the text commands of the table's definition.
TEST_F(CellTagsTest, DefinitionRowsTakeTheTextCommandsOfTheDefinition) {
    region.definition = std::make_unique<TableDefinition>("glossary");
    ASSERT_EQ(region.definition->textCommands.Add(
                  fc, String("Text command : replace_text string \"colour\" by_string \"color\"")),
              1);
    const char* texts[] = {"Colour[[NO_SUCH_TAG]]", "the colour of a cell", "colour"};
    for (const char* text : texts) {
        region.row.AddCell(fc, &region, LinePosition(0, 1))->outputText = text;
    }
    region.FlushDefinitionRow(0);
    EXPECT_STREQ(region.row.pGetCell(0)->outputText.GetText(), "color");
    EXPECT_STREQ(region.row.pGetCell(1)->outputText.GetText(), "the color of a cell");
    EXPECT_STREQ(region.row.pGetCell(2)->outputText.GetText(), "colour"); // only two cells
}

TEST_F(CellTagsTest, ParseFailuresAreCollectedOnlyWithTagErrorReporting) {
    region.tagErrorReporting = 0;
    EXPECT_EQ(Apply("a[[NO_SUCH_TAG]]b"), "ab");
    EXPECT_EQ(region.messages.GetLength(), 0);
}

TEST_F(CellTagsTest, StubIndentOnlyInDataCellsOfColumnOne) {
    cell.column = 2;
    EXPECT_EQ(Apply("x[[STUB_INDENT 4]]"), "x");
    EXPECT_TRUE(region.messages.Contains(
        "TAG ERROR: STUB_INDENT tag only allowed in column 1, not at [4,2]"));
    EXPECT_EQ(region.layout->stubIndentUsed, 1);
    cell.column = 1;
    Apply("y[[STUB_INDENT 4]]");
    EXPECT_EQ(cell.stubIndent, 4);
    EXPECT_EQ(region.layout->columns[0]->stubIndent, 4);
    EXPECT_EQ(region.layout->columns[0]->largestStubIndent, 4);
    Apply("z[[STUB_INDENT 2]]");
    EXPECT_TRUE(region.messages.Contains("WARNING: STUB_INDENT multiply defined"));
    EXPECT_EQ(region.layout->columns[0]->stubIndent, 2);
    EXPECT_EQ(region.layout->columns[0]->largestStubIndent, 4);
}

TEST_F(CellTagsTest, BreaksAndRulesInDefinitionRows) {
    // In the PDF a break becomes a line feed (the fixed-pitch writer's line
    // end), so the words on either side stay apart; a rule is removed.
    EXPECT_EQ(Apply("a[[BR]]b"), "a\nb");
    EXPECT_EQ(cell.hasBreakTags, 1);
    EXPECT_EQ(Apply("a[[LINERULE]]b"), "ab");
}

TEST_F(CellTagsTest, TagBuiltCellTextKeepsRawAndOutputTexts) {
    TableCell built(fc, &region, LinePosition(0, 2), &region.layout->tableFont);
    region.AddUserCellText(built, String("first line[[BR]]"));
    region.AddUserCellText(built, String("second[[BR]]"));
    EXPECT_STREQ(built.rawText.GetText(), "first line[[BR]] second[[BR]]");
    EXPECT_EQ(built.hasBreakTags, 1);
    EXPECT_STREQ(built.outputText.GetText(), "first line\n second\n");
    built.CountLineBreaks(region);
    EXPECT_EQ(built.breakCount, 1);
}

TEST_F(CellTagsTest, DirectiveLinesWithoutACellAreReported) {
    region.AddUserCellDirective(nullptr, String("$_$_LINERULE"));
    EXPECT_TRUE(region.messages.Contains("PROGRAM ERROR: No cell definition for \"$_$_LINERULE\""));
    TableCell built(fc, &region, LinePosition(0, 2), nullptr);
    region.AddUserCellDirective(&built, String("$_$_LINERULE [[BR]]"));
    EXPECT_TRUE(region.messages.Contains("WARNING: Inline tags found on directive line"));
    // A consumed tag stays for the table writer; the break ends a line.
    EXPECT_STREQ(built.outputText.GetText(), "[[LINERULE ]] \n");
    EXPECT_EQ(built.hasBreakTags, 1);
}

} // namespace
} // namespace vpg
