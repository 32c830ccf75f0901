#pragma once

#include "policies/PolicyValue.h"

namespace vpg {

// A policy whose value is a text, written as it is or "(none)" when empty;
// the colour and font kinds derive from it and keep their value the same way.
class TextPolicy : public PolicyValue {
public:
    void Define(int id, PolicyKind kind, int sectionNumber, int category,
                const PolicyArgument& defaultValue, const char* name) override;
    void ApplyRuleSetValue(const RuleSetReporter& fc, const PolicyArgument& value,
                           int force) override;
    void CopyValue(const PolicyValue& other) override;
    void WritePolicyLine(TextFile& writer, int writeAll) const override;
    void GetValueText(PolicyLine& line, String& out) const override;
    void CopyIfSet(int copyFlags, const PolicyValue& other) override;
    void ReadPolicyLine(PolicyLine& line) override;
    void Reset() override;

    const String& GetText() const { return text_; }
    void SetText(const char* text) { text_ = text; }
    void SetText(const String& text) { text_ = text; }
    const String& GetDefaultText() const { return default_; }
    void SetDefaultText(const char* text) { default_ = text; }

private:
    String default_;
    String text_;
};

} // namespace vpg
