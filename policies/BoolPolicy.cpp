/*
 * Gives a yes/no policy its own handling by passing the policy to shared functions. Its line is
 * read, written and formatted by those for yes/no values, and a rule set's value reaches them as a
 * number.
 */
#include "policies/BoolPolicy.h"

#include "policies/PolicyLineReading.h"
#include "policies/PolicyLineWriting.h"
#include "policies/RuleSetValues.h"

namespace vpg {

void BoolPolicy::ApplyRuleSetValue(const RuleSetReporter& fc, const PolicyArgument& value,
                                   int force) {
    ApplyBoolRuleSetValue(fc, *this, value.number, force);
}

void BoolPolicy::WritePolicyLine(TextFile& writer, int writeAll) const {
    WriteBoolPolicyLine(writer, writeAll, *this);
}

void BoolPolicy::GetValueText(PolicyLine& line, String& out) const {
    GetBoolValueText(line, *this, out);
}

void BoolPolicy::ReadPolicyLine(PolicyLine& line) {
    ReadBoolPolicyLine(line, *this);
}

} // namespace vpg
