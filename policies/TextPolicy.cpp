#include "policies/TextPolicy.h"

#include "policies/PolicyCopying.h"
#include "policies/PolicyDeclaration.h"
#include "policies/PolicyLineReading.h"
#include "policies/PolicyLineWriting.h"
#include "policies/RuleSetValues.h"

namespace vpg {

void TextPolicy::Define(int id, PolicyKind kind, int sectionNumber, int category,
                        const PolicyArgument& defaultValue, const char* name) {
    SetIdentity(id, kind, sectionNumber);
    DefineTextPolicy(*this, category, defaultValue.text, name);
}

void TextPolicy::ApplyRuleSetValue(const RuleSetReporter& fc, const PolicyArgument& value,
                                   int force) {
    ApplyTextRuleSetValue(fc, *this, value.text, force);
}

void TextPolicy::CopyValue(const PolicyValue& other) {
    if (const auto* source = dynamic_cast<const TextPolicy*>(&other)) {
        CopyTextPolicyValue(*this, *source);
    }
}

void TextPolicy::WritePolicyLine(TextFile& writer, int writeAll) const {
    WriteTextPolicyLine(writer, writeAll, *this);
}

void TextPolicy::GetValueText(PolicyLine& line, String& out) const {
    GetTextValueText(line, *this, out);
}

void TextPolicy::CopyIfSet(int copyFlags, const PolicyValue& other) {
    if (!other.IsSet()) { // most policies are not set: leave before the type test
        return;
    }
    if (const auto* source = dynamic_cast<const TextPolicy*>(&other)) {
        CopyTextPolicyIfSet(copyFlags, *this, *source);
    }
}

void TextPolicy::ReadPolicyLine(PolicyLine& line) {
    ReadTextPolicyLine(line, *this);
}

void TextPolicy::Reset() {
    text_ = default_;
    SetSetFlag(0);
    SetRuleSetFlag(0);
}

} // namespace vpg
