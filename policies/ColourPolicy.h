#pragma once

#include "policies/TextPolicy.h"

namespace vpg {

// A colour: one of the HTML colour names, or '#' and six hexadecimal digits.
// A value read from a line or forced by a rule set is normalised; a default
// is stored as declared.
class ColourPolicy : public TextPolicy {
public:
    void ApplyRuleSetValue(const RuleSetReporter& fc, const PolicyArgument& value,
                           int force) override;
    // The line with the colour in the form the reader stores.
    void WritePolicyLine(TextFile& writer, int writeAll) const override;
    void GetValueText(PolicyLine& line, String& out) const override;
    void ReadPolicyLine(PolicyLine& line) override;
};

} // namespace vpg
