#include "engine/tables/TableLayout.h"

#include "engine/context/TableDataDefinition.h"
#include "engine/tables/TablePolicyReading.h"

namespace vpg {

TableLayout::TableLayout(const char* name)
    : name(name), policies_{&headerRows,
                            &headerCols,
                            &delimiterCharacter,
                            &expectSparseTables,
                            &minimumTableColumnSeparation,
                            &tableExtendingFactor,
                            &columnMergingFactor,
                            &couldBeBlankLineSeparated,
                            &ignoreTableHeaderDuringAnalysis,
                            &layout,
                            &columnBoundariesHaveZeroWidth,
                            &expectMutipleColspanValues} {
    DefinePolicies(1);
}

TableLayout::~TableLayout() = default;

void TableLayout::DefinePolicies(int) {
    for (int row = 1; row <= kTableLayoutPolicyCount; ++row) {
        DefinePolicyRow(GetPolicy(row), kTableLayoutRows[row - 1]);
    }
    tableFont.Reset();
    tableDataDefinitions.clear();
}

void TableLayout::ReadPolicyLine(FC&, PolicyLine& line) {
    OfferTablePolicyLine(line, policies_, kTableLayoutReadOrder, kTableLayoutReadCount,
                         kTableLayoutSynonyms, kTableLayoutSynonymCount);
}

} // namespace vpg
