#include "RegionTestSupport.h"

#include "engine/tables/TableDefinition.h"
#include "engine/tables/TableLayout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vpg {
namespace {

using Texts = std::vector<std::string>;

class TableParsingTest : public ::testing::Test, public RegionTestBase {
protected:
    TableLayout& Layout() { return context.definitionRegistry.GetDefaultTableLayout(); }
    TableDefinition& Definition() { return context.definitionRegistry.GetDefaultTableDefinition(); }
};

// A table whose rows are separated by blank lines: a line whose first cell
// runs into the second column while the row's first cell does not.
TEST_F(TableParsingTest, ASpanThatDiffersFromTheRowsStartsANewRow) {
    const Texts region = {
        "Alpha   Leeds     12", "Beta    York      14", "",
        "Gamma-and-Lambda  15", "Delta   Hull      16", "",
        "Eta     Ripon     17", "Theta   Selby     18",
    };
    const char* warning = "WARNING: Ambiguous ColSpan Creating new row at (3,0) was 1 now 2";
    struct Case {
        int separateRows;
        int multipleSpansExpected;
        int warned;
    } cases[] = {
        {0, 0, 1},
        {0, 1, 0}, // the new row is started without a word
        {1, 0, 0}, // every line is a row of its own anyway
    };
    Layout().columnMergingFactor.SetValue(3);
    for (const Case& c : cases) {
        Definition().outputTableDataAsSeparateRows.SetValue(c.separateRows);
        Layout().expectMutipleColspanValues.SetValue(c.multipleSpansExpected);
        auto processed = MakeRegion(region);
        processed->Process(0);
        ASSERT_EQ(processed->isBlankLineSeparated, 1);
        ASSERT_EQ(processed->columnCount, 3);
        EXPECT_EQ(processed->messages.Contains(warning), c.warned)
            << c.separateRows << c.multipleSpansExpected << ": " << processed->messages.GetText();
        EXPECT_EQ(processed->messageLevel, c.warned ? 10 : 0);
    }
}

// Only RTF output asks whether two columns are a definition list: a dry
// parse keeps the answer when no term takes more than one line.
TEST_F(TableParsingTest, ADryParseDecidesWhetherTwoColumnsAreADefinitionList) {
    const Texts terms = {"alpha     the first letter", "beta      the second letter",
                         "gamma     the third letter", "delta     the fourth letter"};
    Texts longTerm = terms;
    longTerm[2] = "gamma and";
    const Texts threeColumns = {"alpha     first    one", "beta      second   two",
                                "gamma     third    three", "delta     fourth   four"};
    struct Case {
        const char* name;
        int outputType;
        Texts lines;
        int definitionList;
    } cases[] = {
        {"one-line terms", 1, terms, 1},
        {"a term on two lines", 1, longTerm, 0},
        {"three columns", 1, threeColumns, 0},
        {"HTML output", 0, terms, 0},
    };
    for (const Case& c : cases) {
        context.outputType = c.outputType;
        auto processed = MakeRegion(c.lines);
        processed->Process(0);
        EXPECT_EQ(processed->isTable, 1) << c.name;
        EXPECT_EQ(processed->isDefinitionList, c.definitionList) << c.name;
    }
}

} // namespace
} // namespace vpg
