#pragma once

#include <vector>

namespace vpg {

// The 1-based declaration row of the member policy with the name (compared
// without regard to ASCII case); 0 when no member policy has it.
int FindMemberPolicyRow(const char* name);

// The rows of a list of names, in list order (0 where a name is unknown).
std::vector<int> FindMemberPolicyRows(const char* const names[], int count);

} // namespace vpg
