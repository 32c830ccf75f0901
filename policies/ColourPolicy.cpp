/*
 * Hands the policy itself to free functions that read, write and force colour values, so the class
 * adds no state to TextPolicy.
 */
#include "policies/ColourPolicy.h"

#include "policies/PolicyLineReading.h"
#include "policies/PolicyLineWriting.h"
#include "policies/RuleSetValues.h"

namespace vpg {

void ColourPolicy::ApplyRuleSetValue(const RuleSetReporter& fc, const PolicyArgument& value,
                                     int force) {
    // Only the text of the argument is passed on; its other fields play no part for a colour.
    ApplyColourRuleSetValue(fc, *this, value.text, force);
}

void ColourPolicy::WritePolicyLine(TextFile& writer, int writeAll) const {
    WriteColourPolicyLine(writer, writeAll, *this);
}

void ColourPolicy::GetValueText(PolicyLine& line, String& out) const {
    GetColourValueText(line, *this, out);
}

void ColourPolicy::ReadPolicyLine(PolicyLine& line) {
    ReadColourPolicyLine(line, *this);
}

} // namespace vpg
