#pragma once

#include "engine/tables/TabPolicyData.h"
#include "policies/PolicyDeclaration.h"

namespace vpg {

inline constexpr int kTableDefinitionPolicyCount = 28;

// The policies of a table format in declaration order: row n is entry n - 1.
extern const PolicyRow kTableDefinitionRows[];
// The order in which a policy-file line is offered to them, then the other
// names under which a line may name them.
extern const int kTableDefinitionReadOrder[];
extern const int kTableDefinitionReadCount;
extern const TablePolicySynonym kTableDefinitionSynonyms[];
extern const int kTableDefinitionSynonymCount;

} // namespace vpg
