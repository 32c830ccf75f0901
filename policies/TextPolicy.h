#pragma once

#include "foundation/CompactText.h"
#include "foundation/String.h"
#include "policies/PolicyValue.h"

#include <memory>

namespace vpg {

// A policy whose value is a text, written as it is or "(none)" when empty;
// the colour and font kinds derive from it and keep their value the same way.
class TextPolicy : public PolicyValue {
public:
    TextPolicy();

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

    const String& GetText() const { return own_ != nullptr ? *own_ : *shared_; }
    void SetText(const char* text);
    void SetText(const String& text);
    const char* GetDefaultText() const { return default_; }
    // A constant text of the policy tables (NULL taken as ""), which the
    // policy refers to.
    void SetDefaultText(const char* text);
    // A default made for one policy set (a title), which the policy keeps.
    void KeepDefaultText(const String& text) {
        ownDefault_ = text;
        default_ = ownDefault_.GetText();
    }

private:
    // Shares the policy tables' default and returns 1 when the text given
    // is that default; 0 otherwise.
    int ShareWhenDefault(const char* text, int length);
    // The policy's own text, made when it has none.
    String& OwnText();

    const char* default_ = "";
    CompactText ownDefault_;
    // The value. While it is the default of the policy tables, as most
    // values are, it is that text, made once and shared read-only by the
    // policy sets of the process; any other value is the policy's own.
    const String* shared_;
    std::unique_ptr<String> own_;
};

} // namespace vpg
