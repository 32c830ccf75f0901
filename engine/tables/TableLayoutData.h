#pragma once

#include "engine/tables/TabPolicyData.h"
#include "policies/PolicyDeclaration.h"

namespace vpg {

inline constexpr int kTableLayoutPolicyCount = 12;

// The policies of a table structure in declaration order: row n is entry
// n - 1.
extern const PolicyRow kTableLayoutRows[];
// The order in which a policy-file line is offered to them, then the other
// names under which a line may name them.
extern const int kTableLayoutReadOrder[];
extern const int kTableLayoutReadCount;
extern const TablePolicySynonym kTableLayoutSynonyms[];
extern const int kTableLayoutSynonymCount;

} // namespace vpg
