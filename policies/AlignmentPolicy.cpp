/*
 * Gives an alignment policy its own handling by passing the policy to shared functions. Reading,
 * writing and formatting its line go to those for alignments, while a rule set's value goes, as a
 * number, to the one for choices.
 */
#include "policies/AlignmentPolicy.h"

#include "policies/PolicyLineReading.h"
#include "policies/PolicyLineWriting.h"
#include "policies/RuleSetValues.h"

namespace vpg {

void AlignmentPolicy::ApplyRuleSetValue(const RuleSetReporter& fc, const PolicyArgument& value,
                                        int force) {
    ApplyChoiceRuleSetValue(fc, *this, value.number, force);
}

void AlignmentPolicy::WritePolicyLine(TextFile& writer, int writeAll) const {
    WriteAlignmentPolicyLine(writer, writeAll, *this);
}

void AlignmentPolicy::GetValueText(PolicyLine& line, String& out) const {
    GetAlignmentValueText(line, *this, out);
}

void AlignmentPolicy::ReadPolicyLine(PolicyLine& line) {
    ReadAlignmentPolicyLine(line, *this);
}

} // namespace vpg
