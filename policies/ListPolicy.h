#pragma once

#include "policies/IntPolicy.h"

namespace vpg {

// A choice among the words of a comma-separated list without blanks after
// the commas (e.g. "A3,A4,A5,Letter,Legal,Executive,Tabloid"). The value is
// the 1-based index of the chosen word, -1 for none; written as the word.
class ListPolicy : public IntPolicy {
public:
    void Define(int id, PolicyKind kind, int sectionNumber, int category,
                const PolicyArgument& defaultValue, const char* name) override;
    void ApplyRuleSetValue(const RuleSetReporter& fc, const PolicyArgument& value,
                           int force) override;
    void WritePolicyLine(TextFile& writer, int writeAll) const override;
    void GetValueText(PolicyLine& line, String& out) const override;
    void ReadPolicyLine(PolicyLine& line) override;
    // The default index and the default choice list again; both flags 0.
    void Reset() override;

    const String& GetChoices() const { return choices_; }
    void SetChoices(const char* choices) { choices_ = choices; }
    // A constant text (NULL taken as ""), which the policy refers to.
    const char* GetDefaultChoices() const { return defaultChoices_; }
    void SetDefaultChoices(const char* choices) {
        defaultChoices_ = choices != nullptr ? choices : "";
    }

private:
    const char* defaultChoices_ = "";
    String choices_;
};

} // namespace vpg
