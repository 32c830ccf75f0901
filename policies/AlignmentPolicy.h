#pragma once

#include "policies/IntPolicy.h"

namespace vpg {

// An alignment: 1 left, 2 center, 3 right, 4 justified, 0 none; written
// "left", "center", "right", "justified" or "(none)".
class AlignmentPolicy : public IntPolicy {
public:
    void ApplyRuleSetValue(const RuleSetReporter& fc, const PolicyArgument& value,
                           int force) override;
    void WritePolicyLine(TextFile& writer, int writeAll) const override;
    void GetValueText(PolicyLine& line, String& out) const override;
    void ReadPolicyLine(PolicyLine& line) override;
};

} // namespace vpg
