#pragma once

#include "engine/directives/TextCommandList.h"
#include "engine/tables/TableDefinitionData.h"
#include "foundation/String.h"
#include "policies/AlignmentPolicy.h"
#include "policies/BoolPolicy.h"
#include "policies/ColourPolicy.h"
#include "policies/IntPolicy.h"
#include "policies/TextPolicy.h"

namespace vpg {

class FC;
class PolicyLine;

// How a table is generated (a "table format" of the definitions file):
// borders, spacing, alignment, caption, colours, markup options, the column
// texts, text commands for its cells and a margin. The policies are public
// members named by the rule of the policy set ("Border size" is borderSize).
class TableDefinition {
public:
    explicit TableDefinition(const char* name);
    TableDefinition(const TableDefinition&) = delete;
    TableDefinition& operator=(const TableDefinition&) = delete;

    // Every policy back to its declaration; the text commands are emptied.
    // The name, the margin and the column-headers flag stay.
    void DefinePolicies();
    // Offers a policy-file line to the policies, then under their other
    // names; a "Text command" line becomes a text command of the table.
    void ReadPolicyLine(FC& policies, PolicyLine& line);

    // The policy of a 1-based row of the declaration order.
    PolicyValue& GetPolicy(int row) { return *policies_[row - 1]; }

    BoolPolicy colourDataRows;
    ColourPolicy oddRowColour;
    ColourPolicy evenRowColour;
    ColourPolicy tableColour;
    ColourPolicy borderColour;
    BoolPolicy colourTablesWithDotLeaders;
    AlignmentPolicy cellAlignment;
    AlignmentPolicy alignment;
    IntPolicy borderSize;
    IntPolicy cellSpacing;
    IntPolicy cellPadding;
    TextPolicy caption;
    TextPolicy width;
    TextPolicy htmlAttributes;
    TextPolicy htmlCellAttributes;
    BoolPolicy useCodeCodeMarkup;
    BoolPolicy convertTableXRefsToLinks;
    BoolPolicy addTableWidthMarkup;
    BoolPolicy usePercentageWidthsInTables;
    BoolPolicy keepOriginalTableLinesInOutput;
    BoolPolicy outputTableDataAsSeparateRows;
    TextPolicy tableCssId;
    TextPolicy columnNames;
    TextPolicy columnHeaders;
    TextPolicy showColumns;
    TextPolicy columnWidths;
    TextPolicy columnAlignments;
    TextPolicy htmlFragments;
    TextCommandList textCommands; // applied to the table's cells
    String name;
    int columnHeadersGiven = 0;
    int tableMargin = 0; // points

private:
    PolicyValue* policies_[kTableDefinitionPolicyCount];
};

} // namespace vpg
