#include "engine/tables/TableDefinition.h"

#include "engine/tables/TablePolicyReading.h"
#include "policies/PolicyLine.h"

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

void TableDefinition::ReadPolicyLine(FC& policies, PolicyLine& line) {
    OfferTablePolicyLine(line, policies_, kTableDefinitionReadOrder, kTableDefinitionReadCount,
                         kTableDefinitionSynonyms, kTableDefinitionSynonymCount);
    if (line.matched || line.lineText.FindNoCase("text command") == nullptr) {
        return;
    }
    String name;
    line.GetNamePart(name);
    if (name.Equals("Text command", 0, 0) && textCommands.Add(policies, line.lineText)) {
        line.matched = 1;
    }
}

} // namespace vpg
