#pragma once

#include "policies/PolicyValue.h"

namespace vpg {

// A policy whose value is an int: a number here; the boolean, alignment and
// list kinds derive from it and keep their value the same way.
class IntPolicy : public PolicyValue {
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

    int GetValue() const { return value_; }
    void SetValue(int value) { value_ = value; }
    int GetDefault() const { return default_; }
    void SetDefault(int value) { default_ = value; }

private:
    int default_ = 0;
    int value_ = 0;
};

} // namespace vpg
