#pragma once

#include "engine/tables/TabPolicyData.h"

namespace vpg {

class PolicyLine;
class PolicyValue;

// Offers a policy-file line to the policies of a table object: first to each
// policy of the read order (rows are 1-based indexes into policies), then,
// while nothing has taken it, under each synonym in turn.
void OfferTablePolicyLine(PolicyLine& line, PolicyValue* const policies[], const int readOrder[],
                          int readCount, const TablePolicySynonym synonyms[], int synonymCount);

} // namespace vpg
