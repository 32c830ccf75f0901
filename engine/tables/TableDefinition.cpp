#include "engine/tables/TableDefinition.h"

#include "engine/tables/TablePolicyReading.h"

namespace vpg {

TableDefinition::TableDefinition(const char* name)
    : name(name), policies_{&colourDataRows,
                            &oddRowColour,
                            &evenRowColour,
                            &tableColour,
                            &borderColour,
                            &colourTablesWithDotLeaders,
                            &cellAlignment,
                            &alignment,
                            &borderSize,
                            &cellSpacing,
                            &cellPadding,
                            &caption,
                            &width,
                            &htmlAttributes,
                            &htmlCellAttributes,
                            &useCodeCodeMarkup,
                            &convertTableXRefsToLinks,
                            &addTableWidthMarkup,
                            &usePercentageWidthsInTables,
                            &keepOriginalTableLinesInOutput,
                            &outputTableDataAsSeparateRows,
                            &tableCssId,
                            &columnNames,
                            &columnHeaders,
                            &showColumns,
                            &columnWidths,
                            &columnAlignments,
                            &htmlFragments} {
    DefinePolicies();
}

void TableDefinition::DefinePolicies() {
    for (int row = 1; row <= kTableDefinitionPolicyCount; ++row) {
        DefinePolicyRow(GetPolicy(row), kTableDefinitionRows[row - 1]);
    }
    textCommands.Clear();
}

void TableDefinition::ReadPolicyLine(FC&, PolicyLine& line) {
    OfferTablePolicyLine(line, policies_, kTableDefinitionReadOrder, kTableDefinitionReadCount,
                         kTableDefinitionSynonyms, kTableDefinitionSynonymCount);
}

} // namespace vpg
