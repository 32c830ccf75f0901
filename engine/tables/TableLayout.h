#pragma once

#include "engine/tables/ColumnLayout.h"
#include "engine/tables/TableLayoutData.h"
#include "foundation/String.h"
#include "policies/BoolPolicy.h"
#include "policies/FontSpec.h"
#include "policies/IntPolicy.h"
#include "policies/TextPolicy.h"

#include <memory>
#include <vector>

namespace vpg {

class FC;
class PolicyLine;
class SourceLine;
class TableDataDefinition;

// How the rows and columns of a table are found in a pre-formatted region (a
// "table structure" of the definitions file). The policies are public
// members named by the rule of the policy set ("header rows" is headerRows).
class TableLayout {
public:
    explicit TableLayout(const char* name);
    ~TableLayout();
    TableLayout(const TableLayout&) = delete;
    TableLayout& operator=(const TableLayout&) = delete;

    // Every policy back to its declaration, the table font reset, the table
    // data definitions deleted and the flags cleared; outside construction
    // (constructing 0) the columns are deleted too.
    void DefinePolicies(int constructing);
    // Offers a policy-file line to the policies, then under their other names.
    void ReadPolicyLine(FC& policies, PolicyLine& line);
    // The values and set flags of the other's policies, its flags and table
    // font, copies of its table data definitions, and copies of its columns
    // when this layout has none. The name stays.
    void CopyValues(const TableLayout& source);

    // The policy of a 1-based row of the declaration order.
    PolicyValue& GetPolicy(int row) { return *policies_[row - 1]; }
    const PolicyValue& GetPolicy(int row) const { return *policies_[row - 1]; }

    // The layout owns the definition from now on; 1.
    int AddTableDataDefinition(TableDataDefinition* definition);
    void AddColumn();
    int GetColumnCount() const { return static_cast<int>(columns.size()); }
    // n columns: copies of the source's first n where it has them, else new.
    void SetColumnCount(int n, const TableLayout* source);

    // The shown-columns text (TABLE_SHOW_COLUMNS syntax): argument n "No" or
    // "N" hides column n, another value shows it; columns are created as
    // needed.
    void ShowColumns(FC& policies, const String& text);
    // The layout text (TABLE_LAYOUT syntax): the number of columns, then the
    // 1-based position where each starts. The columns are replaced only when
    // the whole text reads.
    void SetLayout(FC& policies, const String& text);
    // A table directive line recorded for the table: the BEGIN_..._TABLE
    // lines change nothing here, any other tag is reported.
    void ApplyTableTag(FC& policies, SourceLine* line, const String& tagName,
                       const String& directiveText);

    IntPolicy headerRows;
    IntPolicy headerCols;
    TextPolicy delimiterCharacter;
    BoolPolicy expectSparseTables;
    IntPolicy minimumTableColumnSeparation;
    IntPolicy tableExtendingFactor;
    IntPolicy columnMergingFactor;
    BoolPolicy couldBeBlankLineSeparated;
    BoolPolicy ignoreTableHeaderDuringAnalysis;
    TextPolicy layout;
    BoolPolicy columnBoundariesHaveZeroWidth;
    BoolPolicy expectMutipleColspanValues;
    std::vector<std::unique_ptr<TableDataDefinition>> tableDataDefinitions;
    String name;
    std::vector<std::unique_ptr<ColumnLayout>> columns;
    // The HTML-like writer draws a border; a cell carries a DOT_LEADERS tag;
    // a STUB_INDENT tag was met.
    int borderFlag = 0;
    int dotLeadersUsed = 0;
    int stubIndentUsed = 0;
    // The default font of the cells of tag-built tables and the target of
    // FONT tags in table cells.
    FontSpec tableFont;

private:
    PolicyValue* policies_[kTableLayoutPolicyCount];
};

} // namespace vpg
