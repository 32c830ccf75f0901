#pragma once

#include "foundation/String.h"
#include "policies/PolicyKind.h"

namespace vpg {

class PolicyLine;
class TextFile;
struct RuleSetReporter;

// One named setting of a conversion. Besides its current value a policy
// carries its name (the key of its line in a policy file), a category (1 to
// 4), its default, a "set" flag (something gave it a value) and a rule-set
// flag (a rule set has applied its value). Policy sets are merged by copying
// only the policies that are set, and a set policy is not changed again by a
// rule set or by a repeated line of a policy file.
//
// The kinds derive from this class; every caller calls Define (or one of the
// Define functions) before any other operation. The name, like the default
// text of the text kinds, is the policy table's own constant text: every
// policy set refers to it, none copies it.
class PolicyValue {
public:
    PolicyValue() = default;
    virtual ~PolicyValue() = default;
    // Policies are copied only through CopyValue and CopyIfSet.
    PolicyValue(const PolicyValue&) = delete;
    PolicyValue& operator=(const PolicyValue&) = delete;

    // Sets id, kind, section number and category, then declares the policy
    // as its kind does: default and current value become equal, both flags 0.
    virtual void Define(int id, PolicyKind kind, int sectionNumber, int category,
                        const PolicyArgument& defaultValue, const char* name) = 0;
    // Forces a rule set's value unless the policy was set by someone else.
    virtual void ApplyRuleSetValue(const RuleSetReporter& fc, const PolicyArgument& value,
                                   int force) = 0;
    // The current value and the set flag of a policy of the same kind.
    virtual void CopyValue(const PolicyValue& other) = 0;
    // Writes the policy's line of a policy file, unless writeAll is 0 and the
    // policy is not set.
    virtual void WritePolicyLine(TextFile& writer, int writeAll) const = 0;
    // When the line is not yet matched and names this policy: marks it
    // matched, takes the category and gives the value in its policy-file form.
    virtual void GetValueText(PolicyLine& line, String& out) const = 0;
    // When the other policy is set: its value, and with copyFlags its flags.
    virtual void CopyIfSet(int copyFlags, const PolicyValue& other) = 0;
    // Takes the value of a line that names this policy.
    virtual void ReadPolicyLine(PolicyLine& line) = 0;
    // The default value again; both flags 0.
    virtual void Reset() = 0;

    int GetId() const { return id_; }
    PolicyKind GetKind() const { return kind_; }
    int GetSectionNumber() const { return sectionNumber_; }
    int GetCategory() const { return category_; }
    const char* GetName() const { return name_; }
    int IsSet() const { return setFlag_; }
    void SetSetFlag(int flag) { setFlag_ = flag; }
    int HasRuleSetValue() const { return ruleSetFlag_; }
    void SetRuleSetFlag(int flag) { ruleSetFlag_ = flag; }
    // What every Define function stores besides the value: category and
    // name (a constant text, NULL taken as ""), with both flags cleared. Id,
    // kind and section number stay.
    void Declare(int category, const char* name);

protected:
    void SetIdentity(int id, PolicyKind kind, int sectionNumber);

private:
    int id_ = 0;
    PolicyKind kind_ = 0;
    int sectionNumber_ = 0;
    int category_ = 0;
    int setFlag_ = 0;
    int ruleSetFlag_ = 0;
    const char* name_ = "";
};

} // namespace vpg
