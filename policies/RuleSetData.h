#pragma once

#include "policies/PolicyKind.h"

namespace vpg {

// Where a forced policy lives: a member policy of the set, a policy of the
// set's default table group, or one of that group that only the product
// with code 10 forces.
enum ForcedPolicyTarget {
    kMemberPolicyTarget,
    kTablePolicyTarget,
    kFolioTablePolicyTarget,
};

// A value that a rule set forces on a policy nobody set.
struct ForcedPolicyValue {
    ForcedPolicyTarget target;
    const char* name;
    PolicyArgument value;
};

// Forced by both rule sets, in this order; then those of the rule set.
extern const ForcedPolicyValue kCommonRuleSetValues[];
extern const int kCommonRuleSetValueCount;
extern const ForcedPolicyValue kQuistelRuleSetValues[];
extern const int kQuistelRuleSetValueCount;
extern const ForcedPolicyValue kZuzRuleSetValues[];
extern const int kZuzRuleSetValueCount;

} // namespace vpg
