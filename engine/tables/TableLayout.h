#pragma once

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

    // Every policy back to its declaration, the table font reset and the
    // table data definitions deleted. constructing is 1 from the constructor.
    void DefinePolicies(int constructing);
    // Offers a policy-file line to the policies, then under their other names.
    void ReadPolicyLine(FC& policies, PolicyLine& line);

    // The policy of a 1-based row of the declaration order.
    PolicyValue& GetPolicy(int row) { return *policies_[row - 1]; }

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
    FontSpec tableFont; // the default font of the cells of tag-built tables

private:
    PolicyValue* policies_[kTableLayoutPolicyCount];
};

} // namespace vpg
