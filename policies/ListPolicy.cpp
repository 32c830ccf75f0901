/*
 * Adds a list of words to an int policy: the index lives in the base class, the words here, and
 * free functions do the reading and writing.
 */
#include "policies/ListPolicy.h"

#include "policies/PolicyDeclaration.h"
#include "policies/PolicyLineReading.h"
#include "policies/PolicyLineWriting.h"
#include "policies/RuleSetValues.h"

namespace vpg {

void ListPolicy::Define(int id, PolicyKind kind, int sectionNumber, int category,
                        const PolicyArgument& defaultValue, const char* name) {
    SetIdentity(id, kind, sectionNumber);
    DefineListPolicy(*this, category, defaultValue.number, name, defaultValue.choices);
}

void ListPolicy::ApplyRuleSetValue(const RuleSetReporter& fc, const PolicyArgument& value,
                                   int force) {
    ApplyChoiceRuleSetValue(fc, *this, value.number, force);
}

void ListPolicy::WritePolicyLine(TextFile& writer, int writeAll) const {
    WriteListPolicyLine(writer, writeAll, *this);
}

void ListPolicy::GetValueText(PolicyLine& line, String& out) const {
    GetListValueText(line, *this, out);
}

void ListPolicy::ReadPolicyLine(PolicyLine& line) {
    ReadListPolicyLine(line, *this);
}

// Restores index and words together, since an index has a meaning only within its own list.
// Assigning the constant default text refills the policy's own copy.
void ListPolicy::Reset() {
    IntPolicy::Reset();
    choices_ = defaultChoices_;
}

} // namespace vpg
