#pragma once

namespace vpg {

class String;

// The values that a policy line may give an integer policy, by the policy's
// name; a number outside is refused with a message. Each range holds every
// value the policy means (and -1, which stands for "none" in most of them)
// and stays far from the int limits, so that the arithmetic done with the
// value is defined.
struct IntPolicyRange {
    const char* name;
    int minimum;
    int maximum;
};

// Every integer policy: the member policies, the family policies and the
// table policies.
extern const IntPolicyRange kIntPolicyRanges[];
extern const int kIntPolicyRangeCount;

// The range of the integer policy with the name (compared without regard to
// ASCII case); null when no integer policy has it.
const IntPolicyRange* FindIntPolicyRange(const String& name);

} // namespace vpg
