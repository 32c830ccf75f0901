#pragma once

#include "foundation/CompactText.h"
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
    const char* GetDefaultText() const { return default_; }
    // A constant text of the policy tables (NULL taken as ""), which the
    // policy refers to.
    void SetDefaultText(const char* text) { default_ = text != nullptr ? text : ""; }
    // A default made for one policy set (a title), which the policy keeps.
    void KeepDefaultText(const String& text) {
        ownDefault_ = text;
        default_ = ownDefault_.GetText();
    }

private:
    const char* default_ = "";
    CompactText ownDefault_;
    String text_;
};

} // namespace vpg
