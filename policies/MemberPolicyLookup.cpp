/*
 * Finds member policies by name through a linear, case-blind scan of kMemberPolicyRows, turning
 * each zero-based index into a 1-based row so that 0 can mean not found.
 */
#include "policies/MemberPolicyLookup.h"

#include "foundation/Ascii.h"
#include "policies/MemberPolicyData.h"

namespace vpg {
namespace {

bool EqualsIgnoringCase(const char* a, const char* b) {
    for (; *a != '\0' && *b != '\0'; ++a, ++b) {
        if (AsciiToLower(*a) != AsciiToLower(*b)) {
            return false;
        }
    }
    // At least one name has ended; they match only if both have, so "Table" does not match "Table
    // font".
    return *a == *b;
}

} // namespace

int FindMemberPolicyRow(const char* name) {
    for (int row = 1; row <= kMemberPolicyRowCount; ++row) {
        if (EqualsIgnoringCase(kMemberPolicyRows[row - 1].name, name)) {
            return row;
        }
    }
    return 0;
}

std::vector<int> FindMemberPolicyRows(const char* const names[], int count) {
    std::vector<int> rows;
    rows.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        rows.push_back(FindMemberPolicyRow(names[i]));
    }
    return rows;
}

} // namespace vpg
