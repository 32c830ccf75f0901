/*
 * Runs the operations on an int policy by handing the policy itself to shared free functions,
 * after taking the plain number out of a PolicyArgument or checking that the other policy is of an
 * int kind.
 */
#include "policies/IntPolicy.h"

#include "policies/PolicyCopying.h"
#include "policies/PolicyDeclaration.h"
#include "policies/PolicyLineReading.h"
#include "policies/PolicyLineWriting.h"
#include "policies/RuleSetValues.h"

namespace vpg {

void IntPolicy::Define(int id, PolicyKind kind, int sectionNumber, int category,
                       const PolicyArgument& defaultValue, const char* name) {
    SetIdentity(id, kind, sectionNumber);
    DefineIntPolicy(*this, category, defaultValue.number, name);
}

void IntPolicy::ApplyRuleSetValue(const RuleSetReporter& fc, const PolicyArgument& value,
                                  int force) {
    ApplyIntRuleSetValue(fc, *this, value.number, force);
}

// A source of another kind, such as a text policy, fails the cast and leaves this policy as it
// was. Kinds derived from IntPolicy pass it.
void IntPolicy::CopyValue(const PolicyValue& other) {
    if (const auto* source = dynamic_cast<const IntPolicy*>(&other)) {
        CopyIntPolicyValue(*this, *source);
    }
}

void IntPolicy::WritePolicyLine(TextFile& writer, int writeAll) const {
    WriteIntPolicyLine(writer, writeAll, *this);
}

void IntPolicy::GetValueText(PolicyLine& line, String& out) const {
    GetIntValueText(line, *this, out);
}

void IntPolicy::CopyIfSet(int copyFlags, const PolicyValue& other) {
    if (!other.IsSet()) { // most policies are not set: leave before the type test
        return;
    }
    if (const auto* source = dynamic_cast<const IntPolicy*>(&other)) {
        CopyIntPolicyIfSet(copyFlags, *this, *source);
    }
}

void IntPolicy::ReadPolicyLine(PolicyLine& line) {
    ReadRangedIntPolicyLine(line, *this);
}

// Clears both flags along with the value, so a reset policy no longer counts as given by a file or
// a rule set. ListPolicy::Reset relies on this for its index.
void IntPolicy::Reset() {
    value_ = default_;
    SetSetFlag(0);
    SetRuleSetFlag(0);
}

} // namespace vpg
