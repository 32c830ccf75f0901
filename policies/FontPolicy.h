#pragma once

#include "policies/TextPolicy.h"

namespace vpg {

class FontSpec;

// A font specification: face, style and size separated by commas, such as
// "Times New Roman, Regular, 10". Only valid specifications are stored.
class FontPolicy : public TextPolicy {
public:
    void Define(int id, PolicyKind kind, int sectionNumber, int category,
                const PolicyArgument& defaultValue, const char* name) override;
    void ApplyRuleSetValue(const RuleSetReporter& fc, const PolicyArgument& value,
                           int force) override;
    void GetValueText(PolicyLine& line, String& out) const override;
    void ReadPolicyLine(PolicyLine& line) override;

    // Gives the font the bold and italic switches, the face and the size of
    // the current text; an invalid text changes nothing.
    void ApplyToFontSpec(FontSpec& font) const;
};

} // namespace vpg
