#pragma once

#include "engine/lines/HeadingEntry.h"

#include <memory>
#include <vector>

namespace vpg {

class FC;

// The headings, contents-list lines or anchors of an input file in the order
// they were added.
class HeadingList {
public:
    // Adds an entry for a heading line: its full text, heading text and
    // anchor name with runs of blanks collapsed and trimmed, its section
    // number and second word (the first two words of the heading text), the
    // three caller texts and the position.
    void Add(FC& policies, const int& lineType, const String& fullText, const String& headingText,
             const String& anchorName, const LinePosition& position, String& a, String& b,
             String& c);
    // Room for n entries: the capacity grows in steps of 256.
    void Reserve(int n);
    // Deletes every entry; the duplicate-check switch stays.
    void Clear();

    int GetCount() const { return count_; }
    int GetCapacity() const { return static_cast<int>(entries_.size()); }
    // The entry at a 0-based index; null outside the count.
    HeadingEntry* pGetEntry(int index) const;

    int noDuplicateCheck = 0; // 1: duplicates are kept without a check

private:
    std::vector<std::unique_ptr<HeadingEntry>> entries_;
    int count_ = 0;
};

} // namespace vpg
