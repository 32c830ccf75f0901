/*
 * Holds the policies of one section as owned objects in ascending id order and passes reads,
 * writes, copies and policy-file lines on to them. Code reaches a policy by id, and the typed
 * getters and setters check its kind before casting, so a wrong id or kind ends in a default value
 * or a 0 result. Copying between two sections pairs policies by position first and by id second. A
 * policy file goes through in the same id order, with the header line written first and tested
 * first.
 */
#include "policies/PolicySection.h"

#include "foundation/TextFile.h"
#include "policies/AlignmentPolicy.h"
#include "policies/BoolPolicy.h"
#include "policies/ColourPolicy.h"
#include "policies/FontPolicy.h"
#include "policies/ListPolicy.h"
#include "policies/PolicyLine.h"

#include <algorithm>
#include <utility>

namespace vpg {
namespace {

// Gives back a bare policy without id, name or default, so the caller must call Define before
// using it. An unknown kind gives NULL, which AddPolicy turns into a 0 result before anything is
// inserted.
std::unique_ptr<PolicyValue> CreatePolicy(PolicyKind kind) {
    switch (kind) {
    case kIntKind:
        return std::make_unique<IntPolicy>();
    case kBoolKind:
        return std::make_unique<BoolPolicy>();
    case kTextKind:
        return std::make_unique<TextPolicy>();
    case kAlignmentKind:
        return std::make_unique<AlignmentPolicy>();
    case kColourKind:
        return std::make_unique<ColourPolicy>();
    case kFontKind:
        return std::make_unique<FontPolicy>();
    case kListKind:
        return std::make_unique<ListPolicy>();
    default:
        return nullptr;
    }
}

} // namespace

PolicySection::PolicySection() : defaultText_("**void**"), header_("[Unknown]") {}

int PolicySection::AddPolicy(int id, PolicyKind kind, int sectionNumber, int category,
                             const PolicyArgument& defaultValue, const char* name) {
    if (pGetPolicy(id) != nullptr) {
        return 0;
    }
    std::unique_ptr<PolicyValue> policy = CreatePolicy(kind);
    if (!policy) {
        return 0;
    }
    policy->Define(id, kind, sectionNumber, category, defaultValue, name);
    // Looks for the first policy with a greater id, so the new one lands just before it. With ids
    // 3 and 7 present, id 5 goes in front of 7; id 9 finds none greater and is appended.
    auto later = std::find_if(policies_.begin(), policies_.end(),
                              [id](const auto& existing) { return existing->GetId() > id; });
    policies_.insert(later, std::move(policy));
    return 1;
}

PolicyValue* PolicySection::pGetPolicy(int id) {
    // The cast only takes away the const that this call added itself, since the section is not
    // const here.
    return const_cast<PolicyValue*>(std::as_const(*this).pGetPolicy(id));
}

const PolicyValue* PolicySection::pGetPolicy(int id) const {
    for (const auto& policy : policies_) {
        if (policy->GetId() == id) {
            return policy.get();
        }
    }
    return nullptr;
}

// The kind test is what makes the static_casts of the getters valid: nothing checks the type at
// run time, so a kind must always stand for the class that CreatePolicy makes for it.
const PolicyValue* PolicySection::pGetPolicyOfKind(int id, PolicyKind kind) const {
    const PolicyValue* policy = pGetPolicy(id);
    return policy != nullptr && policy->GetKind() == kind ? policy : nullptr;
}

int PolicySection::IsSet(int id) const {
    const PolicyValue* policy = pGetPolicy(id);
    return policy != nullptr ? policy->IsSet() : 0;
}

int PolicySection::GetInt(int id) const {
    const auto* policy = static_cast<const IntPolicy*>(pGetPolicyOfKind(id, kIntKind));
    return policy != nullptr ? policy->GetValue() : defaultInt_;
}

int PolicySection::GetBool(int id) const {
    // A yes/no policy is read as an IntPolicy, from which its class derives, but its kind differs,
    // so GetInt does not find it.
    const auto* policy = static_cast<const IntPolicy*>(pGetPolicyOfKind(id, kBoolKind));
    return policy != nullptr ? policy->GetValue() : defaultBool_;
}

const String& PolicySection::GetText(int id) const {
    const PolicyValue* policy = pGetPolicyOfKind(id, kTextKind);
    if (policy == nullptr) {
        // Colour policies keep their text in the TextPolicy part, so one cast serves both kinds.
        // Further kinds may be let in here only if their class derives from TextPolicy.
        policy = pGetPolicyOfKind(id, kColourKind);
    }
    return policy != nullptr ? static_cast<const TextPolicy*>(policy)->GetText() : defaultText_;
}

void PolicySection::SetSetFlag(int id, int flag) {
    if (PolicyValue* policy = pGetPolicy(id)) {
        policy->SetSetFlag(flag);
    }
}

int PolicySection::SetInt(int id, int value, int set) {
    return StoreIntOfKind(id, kIntKind, value, set);
}

int PolicySection::SetBool(int id, int value, int set) {
    return StoreIntOfKind(id, kBoolKind, value, set);
}

int PolicySection::StoreIntOfKind(int id, PolicyKind kind, int value, int set) {
    PolicyValue* policy = pGetPolicy(id);
    if (policy == nullptr || policy->GetKind() != kind) {
        return 0;
    }
    static_cast<IntPolicy*>(policy)->SetValue(value);
    // Combines the old flag with the new one: a policy already set stays set when the caller
    // passes 0, and an unset one passed 0 takes the value but stays unset.
    policy->SetSetFlag(policy->IsSet() || set);
    return 1;
}

// Saves a search per policy when both sections hold the same ids. If this section holds 2 and 9
// and the other 2, 5 and 9, then id 5 at position 1 meets 9, is searched for and gives NULL; id 9
// at position 2 is past the end and is found by the search.
PolicyValue* PolicySection::pGetPolicyLike(std::size_t position, int id) {
    if (position < policies_.size() && policies_[position]->GetId() == id) {
        return policies_[position].get();
    }
    return pGetPolicy(id);
}

int PolicySection::CopyValues(const PolicySection& other) {
    for (std::size_t i = 0; i < other.policies_.size(); ++i) {
        const PolicyValue& source = *other.policies_[i];
        if (PolicyValue* policy = pGetPolicyLike(i, source.GetId())) {
            // CopyValue expects a policy of the same kind, so both sections must declare a shared
            // id with the same kind. Ids that this section lacks are passed over.
            policy->CopyValue(source);
        }
    }
    return 1;
}

int PolicySection::CopyIfSet(int copyFlags, const PolicySection& other) {
    for (std::size_t i = 0; i < other.policies_.size(); ++i) {
        const PolicyValue& source = *other.policies_[i];
        if (!source.IsSet()) {
            continue; // most policies are not set, and only a set one is copied
        }
        if (PolicyValue* policy = pGetPolicyLike(i, source.GetId())) {
            policy->CopyIfSet(copyFlags, source);
        }
    }
    return 1;
}

int PolicySection::WriteSection(TextFile& writer, int writeAll) const {
    if (!writeAll && !HasSetPolicy()) {
        return 1;
    }
    writer.WriteLine("");
    writer.WriteLine("");
    writer.WriteString(header_);
    writer.WriteLine("");
    for (const auto& policy : policies_) {
        policy->WritePolicyLine(writer, writeAll);
    }
    return 1;
}

int PolicySection::TakeHeaderLine(PolicyLine& line) const {
    if (!line.lineText.Equals(header_, 0, 0)) {
        return 0;
    }
    line.matched = 1;
    line.category = 2;
    return 1;
}

void PolicySection::ReadPolicyLine(PolicyLine& line) {
    // The header is tested before the policies, so it is never offered to them as a setting.
    if (TakeHeaderLine(line)) {
        return;
    }
    for (const auto& policy : policies_) {
        // Tested before each policy, so a line that arrives already matched reaches none of them,
        // and the first policy to match ends the loop.
        if (line.matched) {
            return;
        }
        if (MayNamePolicy(line, policy->GetName())) {
            policy->ReadPolicyLine(line);
        }
    }
}

int PolicySection::HasSetPolicy() const {
    return std::any_of(policies_.begin(), policies_.end(),
                       [](const auto& policy) { return policy->IsSet() != 0; });
}

} // namespace vpg
