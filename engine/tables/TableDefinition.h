#pragma once

#include "engine/directives/TextCommandList.h"
#include "engine/tables/ColumnDefinition.h"
#include "engine/tables/TableDefinitionData.h"
#include "foundation/String.h"
#include "policies/AlignmentPolicy.h"
#include "policies/BoolPolicy.h"
#include "policies/ColourPolicy.h"
#include "policies/IntPolicy.h"
#include "policies/TextPolicy.h"

#include <memory>
#include <vector>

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

    // Every policy back to its declaration; the columns are deleted and the
    // text commands emptied. The name, the margin and the column-headers
    // flag stay.
    void DefinePolicies();
    // The values and set flags of the other's policies, and copies of its
    // text commands; columns, name, margin and flag are not copied.
    void CopyValues(FC& policies, const TableDefinition& other);
    // Offers a policy-file line to the policies, then under their other
    // names; a "Text command" line becomes a text command of the table.
    void ReadPolicyLine(FC& policies, PolicyLine& line);

    // The policy of a 1-based row of the declaration order.
    PolicyValue& GetPolicy(int row) { return *policies_[row - 1]; }
    const PolicyValue& GetPolicy(int row) const { return *policies_[row - 1]; }

    // A new column with its initial values.
    void AddColumn();
    int GetColumnCount() const { return static_cast<int>(columns.size()); }
    // The column texts in the argument syntax of TABLE_COLUMN_HEADERS,
    // TABLE_COLUMN_ALIGNMENTS, TABLE_COLUMN_FORMATS and TABLE_COLUMN_WIDTHS
    // (the directive name may be left out): argument n fills column n,
    // which is created when missing; an empty argument leaves its column as
    // it was. The headers also mark the column headers given.
    void SetColumnHeaders(FC& policies, const String& text);
    void SetColumnAlignments(FC& policies, const String& text);
    void SetColumnFormats(FC& policies, const String& text);
    void SetColumnWidths(FC& policies, const String& text);
    // A table directive line recorded for the table: the BEGIN_DELIMITED_TABLE,
    // BEGIN_COMMA_DELIMITED_TABLE and BEGIN_USER_TABLE lines give the
    // alignment (argument 1) and the margin (argument 2, in points, "pt",
    // "px", "in" or "cm"); any other tag is reported.
    void SetUpFromTag(FC& policies, const String& tagName, const String& directiveText);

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
    std::vector<std::unique_ptr<ColumnDefinition>> columns;
    int tableMargin = 0; // points, from the second argument of the BEGIN tag

private:
    // Which field of a column a column text fills.
    enum ColumnField { kHeaderField, kAlignmentField, kFormatField, kWidthField };
    void SetColumnField(FC& policies, const String& text, const char* directive, ColumnField field);
    void ReadTableMargin(FC& policies, String margin);

    PolicyValue* policies_[kTableDefinitionPolicyCount];
};

} // namespace vpg
