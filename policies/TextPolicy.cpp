#include "policies/TextPolicy.h"

#include "policies/PolicyCopying.h"
#include "policies/PolicyDeclaration.h"
#include "policies/PolicyLineReading.h"
#include "policies/PolicyLineWriting.h"
#include "policies/RuleSetValues.h"

#include <cstring>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

namespace vpg {

namespace {

// The text of the policy tables given, made once for the process: every
// policy set's policies that hold it share it read-only. The texts live as
// long as the process, past the policy sets of static objects.
const String& SharedText(const char* text) {
    static std::mutex guard;
    static auto* const texts = new std::unordered_map<std::string, std::unique_ptr<const String>>;
    const std::lock_guard<std::mutex> lock(guard);
    std::unique_ptr<const String>& shared = (*texts)[text];
    if (shared == nullptr) {
        shared = std::make_unique<const String>(text);
    }
    return *shared;
}

// The empty text, looked up once: every policy starts with it.
const String& EmptyText() {
    static const String& empty = SharedText("");
    return empty;
}

} // namespace

TextPolicy::TextPolicy() : shared_(&EmptyText()) {}

void TextPolicy::SetDefaultText(const char* text) {
    default_ = text != nullptr ? text : "";
    shared_ = &SharedText(default_);
}

void TextPolicy::SetText(const char* text) {
    const char* bytes = text != nullptr ? text : "";
    if (!ShareWhenDefault(bytes, static_cast<int>(std::strlen(bytes)))) {
        OwnText() = bytes;
    }
}

void TextPolicy::SetText(const String& text) {
    // A copy of a string keeps its text up to its first NUL.
    if (!ShareWhenDefault(text.GetText(), text.GetLengthBeforeNul())) {
        OwnText() = text;
    }
}

int TextPolicy::ShareWhenDefault(const char* text, int length) {
    if (length != shared_->GetLength() ||
        std::memcmp(text, shared_->GetText(), static_cast<std::size_t>(length)) != 0) {
        return 0;
    }
    own_.reset();
    return 1;
}

String& TextPolicy::OwnText() {
    if (own_ == nullptr) {
        own_ = std::make_unique<String>();
    }
    return *own_;
}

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
    SetText(default_);
    SetSetFlag(0);
    SetRuleSetFlag(0);
}

} // namespace vpg
