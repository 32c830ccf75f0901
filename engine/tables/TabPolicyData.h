#pragma once

#include "policies/PolicyDeclaration.h"

namespace vpg {

// The policies of a table-policy group in declaration order: row n is entry
// n - 1.
extern const PolicyRow kTablePolicyRows[];

// How a policy's line is written in the "[Table generation]" section.
enum TablePolicyLineForm {
    kKindLineForm,      // the writer of the policy's kind
    kIntOrNoneLineForm, // a number, "(none)" for none
    kDelimiterLineForm, // the value between apostrophes, "TAB" for a tab
    kWhenSetLineForm,   // the writer of the policy's kind, only when the policy is set
};

struct TablePolicyLine {
    int row;
    TablePolicyLineForm form;
};

// The lines of the section in the order written (after the policy set's
// "Attempt TABLE generation"). Rows 32 to 40 come last and only when set, so
// that a saved policy file keeps them without changing a file written whole.
extern const TablePolicyLine kTablePolicyWriteOrder[];
extern const int kTablePolicyWriteCount;

// The order in which a policy-file line is offered to the policies (the
// delimiter, row 12, reads its own form afterwards).
extern const int kTablePolicyReadOrder[];
extern const int kTablePolicyReadCount;
inline constexpr int kTableDelimiterRow = 12;
inline constexpr int kDotLeadersRow = 31;
// Under product code 10 only.
inline constexpr const char* kDotLeadersAlternativeName = "Color tables with DOT_LEADERS";

// Other names under which a policy-file line may name a policy.
struct TablePolicySynonym {
    const char* name;
    int row;
};
extern const TablePolicySynonym kTablePolicySynonyms[];
extern const int kTablePolicySynonymCount;

// Which policy of a table's layout or definition each table policy completes:
// the row in the group and the row in the layout or definition.
struct TablePolicyCompletion {
    int row;
    int targetRow;
};
extern const TablePolicyCompletion kTableLayoutCompletions[];
extern const int kTableLayoutCompletionCount;
extern const TablePolicyCompletion kTableDefinitionCompletions[];
extern const int kTableDefinitionCompletionCount;

} // namespace vpg
