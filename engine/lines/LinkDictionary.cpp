#include "engine/lines/LinkDictionary.h"

#include "policies/FC.h"

namespace vpg {
namespace {

constexpr int kUpdateMessageLevel = 4;

} // namespace

int LinkDictionary::Add(FC& policies, const String& key, const String& text, const String& url,
                        const String& anchorTag, int occurrence, int column) {
    String trimmedKey(key);
    trimmedKey.Trim(0, nullptr);
    if (trimmedKey.GetLength() == 0 || text.GetLength() == 0 || url.GetLength() == 0) {
        return 0;
    }
    LinkEntry* existing = anchorTag.GetLength() == 0 ? pFindEntry(trimmedKey) : nullptr;
    if (existing != nullptr) {
        policies.messageBuffer.Assign("INFO: Link definition being updated for \"");
        policies.messageBuffer += text;
        policies.messageBuffer.Append("\"");
        policies.Message(policies.messageBuffer.GetText(), kUpdateMessageLevel);
        existing->text = text;
        existing->url = url;
        existing->anchorTag = anchorTag;
        existing->occurrence = occurrence;
        existing->column = column;
        if (!existing->userDefinition) {
            existing->userDefinition = 1;
            --learnedAnchorCount_;
            ++userDefinitionCount_;
        }
        return 1;
    }
    auto entry = std::make_unique<LinkEntry>();
    entry->key = trimmedKey;
    entry->keyAsOutput = trimmedKey;
    entry->text = text;
    entry->url = url;
    entry->anchorTag = anchorTag;
    entry->occurrence = occurrence;
    entry->column = column;
    entry->userDefinition = anchorTag.GetLength() == 0 ? 1 : 0;
    if (entry->userDefinition) {
        ++userDefinitionCount_;
    } else {
        ++learnedAnchorCount_;
    }
    entries_.push_back(std::move(entry));
    return 1;
}

LinkEntry* LinkDictionary::pFindEntry(const String& key) {
    for (const auto& entry : entries_) {
        if (entry->key.GetLength() == key.GetLength() && entry->key.Equals(key, 0, 0)) {
            return entry.get();
        }
    }
    return nullptr;
}

int LinkDictionary::CopyFrom(FC& policies, const LinkDictionary& other) {
    const int count = other.GetCount();
    for (int i = 0; i < count; ++i) {
        const LinkEntry& entry = *other.pGetEntry(i);
        Add(policies, entry.key, entry.text, entry.url, entry.anchorTag, -1, -1);
    }
    return count;
}

void LinkDictionary::Clear() {
    entries_.clear();
    userDefinitionCount_ = 0;
    learnedAnchorCount_ = 0;
}

} // namespace vpg
