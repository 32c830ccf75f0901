#pragma once

#include "foundation/String.h"
#include "foundation/StringList.h"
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
class TableDataDefinition;
class TableDefinition;
class TableLayout;
class TextFile;

// The number of policies of a table-policy group.
inline constexpr int kTablePolicyCount = 40;

// The policies that govern how one table is recognised and generated. Every
// policy set owns a default group named "Default", which policy files read
// and write in their "[Table generation]" section, and queues a group named
// "table" for each region or table that a directive opens; the TABLE_...
// directives set the policies of the newest queued group.
//
// The policies are public members named by the rule of the policy set (the
// name's runs of letters and digits, lower-cased, joined with upper-case
// initials): "Default TABLE border size" is defaultTableBorderSize.
class TabPolicy {
public:
    // Declares every policy; the name is "Default" or "table".
    explicit TabPolicy(const char* name);
    ~TabPolicy();
    TabPolicy(const TabPolicy&) = delete;
    TabPolicy& operator=(const TabPolicy&) = delete;

    // Every policy back to its declaration (default value, flags cleared);
    // the table data definitions are deleted, the directive lines stay.
    void DefinePolicies();
    // The values and set flags of every policy of the other group, and
    // copies of its directive lines and table data definitions.
    void CopyValues(const TabPolicy& other);
    // The policies that are set in the other group (and, with markSet, their
    // flags); copies of its table data definitions in place of these when it
    // has any. The directive lines are not copied.
    void CopyIfSet(int markSet, const TabPolicy& other);
    // The group owns the definition from now on; 1.
    int AddTableDataDefinition(TableDataDefinition* definition);
    int GetTableDataDefinitionCount() const {
        return static_cast<int>(tableDataDefinitions_.size());
    }
    const TableDataDefinition* pGetTableDataDefinition(int index) const {
        return tableDataDefinitions_[index].get();
    }
    // Writes the "[Table generation]" section (after the policy set's
    // "Attempt TABLE generation"), unless writeAll is 0 and nothing there is
    // set.
    void WriteSection(TextFile& writer, int writeAll, const BoolPolicy& attemptTables) const;
    // Offers a policy-file line to the policies, then to their other names.
    void ReadPolicyLine(const FC& policies, PolicyLine& line);

    // Completes a table's layout and definition (either may be null) from
    // the group: each set policy of the group fills the policy of the table
    // that it stands for, only where that one is not set unless overwrite is
    // on; the directive lines are handed to both, copies of the table data
    // definitions to the layout.
    void ApplyToTable(FC& policies, int overwrite, TableLayout* layout,
                      TableDefinition* definition) const;

    const String& GetName() const { return name_; }
    // The policy of a 1-based row of the declaration order.
    PolicyValue& GetPolicy(int row) { return *policies_[row - 1]; }
    const PolicyValue& GetPolicy(int row) const { return *policies_[row - 1]; }
    // The policy with the name (any case), or null.
    PolicyValue* pFindPolicy(const char* name);

    AlignmentPolicy defaultTableCellAlignment;  // "Default TABLE cell alignment"
    AlignmentPolicy defaultTableAlignment;      // "Default TABLE alignment"
    IntPolicy defaultTableBorderSize;           // "Default TABLE border size"
    IntPolicy defaultTableHeaderRows;           // "Default TABLE header rows"
    IntPolicy defaultTableHeaderCols;           // "Default TABLE header cols"
    IntPolicy defaultTableCellSpacing;          // "Default TABLE cell spacing"
    IntPolicy defaultTableCellPadding;          // "Default TABLE cell padding"
    TextPolicy defaultTableCaption;             // "Default TABLE caption"
    TextPolicy defaultTableWidth;               // "Default TABLE width"
    TextPolicy defaultTableHtmlAttributes;      // "Default TABLE HTML attributes"
    TextPolicy defaultTableHtmlCellAttributes;  // "Default TABLE HTML cell attributes"
    TextPolicy defaultTableDelimiterCharacter;  // "Default TABLE delimiter character"
    BoolPolicy useCodeCodeMarkup;               // "Use <CODE>..</CODE> markup"
    BoolPolicy convertTableXRefsToLinks;        // "Convert TABLE X-refs to links"
    BoolPolicy expectSparseTables;              // "Expect sparse tables"
    IntPolicy minimumTableColumnSeparation;     // "Minimum TABLE column separation"
    IntPolicy tableExtendingFactor;             // "Table extending factor"
    IntPolicy columnMergingFactor;              // "Column merging factor"
    BoolPolicy couldBeBlankLineSeparated;       // "Could be blank line separated"
    BoolPolicy addTableWidthMarkup;             // "Add TABLE WIDTH markup"
    BoolPolicy usePercentageWidthsInTables;     // "Use percentage widths in tables"
    BoolPolicy ignoreTableHeaderDuringAnalysis; // "Ignore table header during analysis"
    TextPolicy defaultTableLayout;              // "Default table layout"
    BoolPolicy columnBoundariesHaveZeroWidth;   // "Column boundaries have zero width"
    BoolPolicy expectMultipleColspanValues;     // "Expect multiple COLSPAN values"
    // The table directive lines met while the group was the newest.
    StringList directiveLines;
    BoolPolicy colourDataRows;                 // "Colour data rows"
    ColourPolicy defaultTableOddRowColour;     // "Default TABLE odd row colour"
    ColourPolicy defaultTableEvenRowColour;    // "Default TABLE even row colour"
    ColourPolicy defaultTableColour;           // "Default TABLE colour"
    ColourPolicy defaultTableBorderColour;     // "Default TABLE border colour"
    BoolPolicy colourTablesWithDotLeaders;     // "Colour tables with DOT_LEADERS"
    BoolPolicy keepOriginalTableLinesInOutput; // "Keep original table lines in output"
    BoolPolicy outputTableDataAsSeparateRows;  // "Output table data as separate rows"
    TextPolicy tableCssId;                     // "Table CSS ID"
    TextPolicy columnNames;                    // "column names"
    TextPolicy columnHeaders;                  // "column headers"
    TextPolicy showColumns;                    // "show columns"
    TextPolicy columnWidths;                   // "column widths"
    TextPolicy columnAlignments;               // "column alignments"
    TextPolicy htmlFragments;                  // "HTML fragments"

private:
    // The delimiter's own line form: the value between apostrophes, "TAB"
    // for a tab character.
    void WriteDelimiterLine(TextFile& writer, int writeAll) const;
    void ReadDelimiterLine(PolicyLine& line);
    int HasWrittenPolicySet() const;

    void ApplyDirectiveLines(FC& policies, TableLayout* layout, TableDefinition* definition) const;

    // Deletes its own definitions and keeps copies of the other's.
    void CopyTableDataDefinitions(const TabPolicy& other);

    String name_;
    PolicyValue* policies_[kTablePolicyCount];
    std::vector<std::unique_ptr<TableDataDefinition>> tableDataDefinitions_;
};

} // namespace vpg
