#pragma once

#include "engine/lines/LinkEntry.h"
#include "foundation/String.h"

#include <memory>
#include <vector>

namespace vpg {

class FC;

// Phrases that become links wherever they occur in the text (user
// definitions: key, link text and URL, from policy files and link-dictionary
// files), and anchors learned from the text. Every policy set owns one.
class LinkDictionary {
public:
    LinkDictionary() = default;
    LinkDictionary(const LinkDictionary&) = delete;
    LinkDictionary& operator=(const LinkDictionary&) = delete;

    // Adds an entry, or updates the user definition with the same key (any
    // case). An empty key, text or URL is refused (0); otherwise 1.
    int Add(FC& policies, const String& key, const String& text, const String& url,
            const String& anchorTag, int occurrence, int column);
    // Adds every entry of the other dictionary; returns its entry count.
    int CopyFrom(FC& policies, const LinkDictionary& other);
    // Deletes every entry.
    void Clear();

    int GetCount() const { return static_cast<int>(entries_.size()); }
    int GetUserDefinitionCount() const { return userDefinitionCount_; }
    int GetLearnedAnchorCount() const { return learnedAnchorCount_; }
    const LinkEntry* pGetEntry(int index) const { return entries_[index].get(); }

private:
    // The entry with the key (same length, any case), or null.
    LinkEntry* pFindEntry(const String& key);

    std::vector<std::unique_ptr<LinkEntry>> entries_;
    int userDefinitionCount_ = 0;
    int learnedAnchorCount_ = 0;
};

} // namespace vpg
