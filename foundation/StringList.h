#pragma once

#include "foundation/String.h"

#include <memory>

namespace vpg {

// One entry of a StringList: its text and how often it was added.
struct StringListItem {
    String text;
    // 1 when the entry is created; raised when an equal text is added to a
    // list that does not allow duplicates.
    int count = 1;
};

// A growable list of owned texts with occurrence counts. It serves as a plain
// ordered list and, with duplicates not allowed, as a counted set of distinct
// texts (compared without regard to ASCII case). Texts handed out by
// GetItem stay valid until their entry is removed or the list is cleared.
//
// The entry array grows in steps of 256 slots: asked for n entries when n
// reaches the capacity, it becomes ((n + 1) / 256 + 1) x 256 slots.
class StringList {
public:
    StringList();
    // A copy holds copies of the entries (texts and counts) and the flags.
    StringList(const StringList& other);
    StringList& operator=(const StringList& other);
    ~StringList();

    int GetCount() const { return count_; }
    int GetCapacity() const { return capacity_; }
    // The sum of the lengths of the entries' texts.
    int GetTotalLength() const { return totalLength_; }
    int AllowsDuplicates() const { return allowDuplicates_; }
    // 1 after construction. While 0, adding a text equal to an entry raises
    // that entry's count instead of adding it again.
    void SetAllowDuplicates(int allow) { allowDuplicates_ = allow ? 1 : 0; }

    int Reserve(int count);
    // The entry's text, or NULL when the index is outside 0..count - 1.
    String* GetItem(int index) const;
    // The whole entry (text and count), or NULL outside 0..count - 1.
    StringListItem* pGetEntry(int index) const;

    int Add(const char* text);
    // Adds every text of other in its order; returns other's count.
    int AddAll(const StringList& other);
    // RemoveAll, then AddAll; returns other's count.
    int Assign(const StringList& other);
    // Adds fields 1, 2, 3, ... of text split at delimiter[0] (empty fields
    // included) until a field does not exist.
    int AddFields(const String& text, const char* delimiter);
    // Inserts a new entry before index 0..count; 0 for any other index.
    int InsertAt(int index, const char* text);
    // Deletes entries first..last (clipped to the list) and closes the gap.
    int RemoveRange(int first, int last);
    // Deletes every entry and the array; the flags are kept.
    int RemoveAll();
    // 1 and the index of the first entry equal to text without regard to
    // case (same length), else 0 and -1.
    int Find(const String& text, int& index) const;
    int Join(String& out, const char* separator) const;
    // A stable sort by text (characters as signed 8-bit values, with
    // a-z sorting as A-Z when caseInsensitive; a text stays before every text
    // it prefixes, in both directions) or by count.
    int Sort(int caseInsensitive, int byCount, int descending);

private:
    using ItemPointer = std::unique_ptr<StringListItem>;

    std::unique_ptr<ItemPointer[]> items_;
    int count_;
    int capacity_;
    int totalLength_;
    int allowDuplicates_;
};

} // namespace vpg
