/*
 * Stores what the kinds of policy have in common; the name is kept as a pointer, so its text must
 * outlive the policy.
 */
#include "policies/PolicyValue.h"

namespace vpg {

void PolicyValue::Declare(int category, const char* name) {
    category_ = category;
    name_ = name != nullptr ? name : "";
    setFlag_ = 0;
    ruleSetFlag_ = 0;
}

void PolicyValue::SetIdentity(int id, PolicyKind kind, int sectionNumber) {
    id_ = id;
    kind_ = kind;
    sectionNumber_ = sectionNumber;
}

} // namespace vpg
