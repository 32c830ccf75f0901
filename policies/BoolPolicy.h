#pragma once

#include "policies/IntPolicy.h"

namespace vpg {

// A yes/no policy: 0 or 1, written "Yes" / "No".
class BoolPolicy : public IntPolicy {
public:
    void ApplyRuleSetValue(const RuleSetReporter& fc, const PolicyArgument& value,
                           int force) override;
    void WritePolicyLine(TextFile& writer, int writeAll) const override;
    void GetValueText(PolicyLine& line, String& out) const override;
    void ReadPolicyLine(PolicyLine& line) override;
};

} // namespace vpg
