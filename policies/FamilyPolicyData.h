#pragma once

#include "policies/PolicyKind.h"

namespace vpg {

// The fifteen family sections, in the order in which a policy set holds them.
struct FamilySectionData {
    int number;
    const char* header;
};

// One numbered family policy: its section's number, its id (unique within
// the section), kind, category and default (the number of a yes/no or
// integer policy, the text of a text or colour policy) and its name as policy
// files write it.
struct FamilyPolicyData {
    int sectionNumber;
    int id;
    PolicyKind kind;
    int category;
    int defaultNumber;
    const char* defaultText;
    const char* name;
};

constexpr int kFamilySectionCount = 15;
constexpr int kFamilyPolicyCount = 129;

extern const FamilySectionData kFamilySections[kFamilySectionCount];
// Section by section, each in ascending id order.
extern const FamilyPolicyData kFamilyPolicies[kFamilyPolicyCount];

} // namespace vpg
