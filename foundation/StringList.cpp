#include "foundation/StringList.h"

#include "foundation/Ascii.h"

#include <algorithm>
#include <utility>

namespace vpg {

namespace {

constexpr int SlotStep = 256;
// More entries than this would take the slot count past the int range.
constexpr int MostEntries = 0x7FFFFFFF - 2 * SlotStep;

// How two texts compare for the sort.
enum class TextOrder {
    Equal,
    LeftSmaller,  // at the first differing character
    RightSmaller, // at the first differing character
    LeftPrefix,   // the left text ends first
    RightPrefix,  // the right text ends first
};

// Characters compare as signed 8-bit values, a-z taken as A-Z when asked.
TextOrder CompareForSort(const char* left, const char* right, int caseInsensitive) {
    for (int i = 0;; ++i) {
        char a = left[i];
        char b = right[i];
        if (a == '\0' || b == '\0') {
            if (a == b) {
                return TextOrder::Equal;
            }
            return a == '\0' ? TextOrder::LeftPrefix : TextOrder::RightPrefix;
        }
        if (caseInsensitive) {
            a = AsciiToUpper(a);
            b = AsciiToUpper(b);
        }
        if (a != b) {
            return SignedCharValue(a) < SignedCharValue(b) ? TextOrder::LeftSmaller
                                                           : TextOrder::RightSmaller;
        }
    }
}

// True when the sort swaps the neighbours left and right.
bool IsOutOfOrder(const StringListItem& left, const StringListItem& right, int caseInsensitive,
                  int byCount, int descending) {
    if (byCount) {
        return descending ? left.count < right.count : left.count > right.count;
    }
    switch (CompareForSort(left.text.GetText(), right.text.GetText(), caseInsensitive)) {
    case TextOrder::LeftSmaller:
        return descending != 0;
    case TextOrder::RightSmaller:
        return descending == 0;
    case TextOrder::RightPrefix:
        // A text stays before every text that it prefixes, in both directions.
        return true;
    case TextOrder::LeftPrefix:
    case TextOrder::Equal:
        break;
    }
    return false;
}

} // namespace

StringList::StringList() : count_(0), capacity_(0), totalLength_(0), allowDuplicates_(1) {}

StringList::StringList(const StringList& other) : StringList() {
    *this = other;
}

StringList& StringList::operator=(const StringList& other) {
    if (this == &other) {
        return *this;
    }
    RemoveAll();
    allowDuplicates_ = other.allowDuplicates_;
    Reserve(other.count_);
    for (int i = 0; i < other.count_; ++i) {
        items_[i] = std::make_unique<StringListItem>(*other.items_[i]);
    }
    count_ = other.count_;
    totalLength_ = other.totalLength_;
    return *this;
}

StringList::~StringList() = default;

int StringList::Reserve(int count) {
    if (count < capacity_) {
        return 1;
    }
    if (count < 0 || count > MostEntries) {
        return 0;
    }
    int slots = ((count + 1) / SlotStep + 1) * SlotStep;
    auto grown = std::make_unique<ItemPointer[]>(static_cast<std::size_t>(slots));
    for (int i = 0; i < count_; ++i) {
        grown[i] = std::move(items_[i]);
    }
    items_ = std::move(grown);
    capacity_ = slots;
    return 1;
}

StringListItem* StringList::pGetEntry(int index) const {
    if (index < 0 || index >= count_) {
        return nullptr;
    }
    return items_[index].get();
}

String* StringList::GetItem(int index) const {
    StringListItem* entry = pGetEntry(index);
    return entry == nullptr ? nullptr : &entry->text;
}

int StringList::Add(const char* text) {
    if (!allowDuplicates_) {
        int index;
        if (Find(String(text), index)) {
            ++items_[index]->count;
            return 1;
        }
    }
    return InsertAt(count_, text);
}

int StringList::AddAll(const StringList& other) {
    if (&other == this) {
        StringList copy(other);
        return AddAll(copy);
    }
    for (int i = 0; i < other.count_; ++i) {
        Add(other.items_[i]->text.GetText());
    }
    return other.count_;
}

int StringList::Assign(const StringList& other) {
    if (&other == this) {
        return count_;
    }
    RemoveAll();
    return AddAll(other);
}

int StringList::AddFields(const String& text, const char* delimiter) {
    char separator = delimiter == nullptr ? '\0' : delimiter[0];
    String field;
    // Field n + 1 of the text is field 2 counted from the start of field n,
    // so each step scans only the field it passes.
    const char* start = text.GetText();
    int offset = 0;
    for (int n = 1; text.GetFieldFrom(start, n == 1 ? 1 : 2, separator, field, offset); ++n) {
        start += offset;
        Add(field.GetText());
    }
    return 1;
}

int StringList::InsertAt(int index, const char* text) {
    if (index < 0 || index > count_) {
        return 0;
    }
    if (!Reserve(count_ + 1)) {
        return 0;
    }
    auto entry = std::make_unique<StringListItem>();
    entry->text.Assign(text);
    for (int i = count_; i > index; --i) {
        items_[i] = std::move(items_[i - 1]);
    }
    totalLength_ += entry->text.GetLength();
    items_[index] = std::move(entry);
    ++count_;
    return 1;
}

int StringList::RemoveRange(int first, int last) {
    if (first < 0) {
        first = 0;
    }
    if (last >= count_) {
        last = count_ - 1;
    }
    if (first > last) {
        return 1;
    }
    for (int i = first; i <= last; ++i) {
        totalLength_ -= items_[i]->text.GetLength();
        items_[i].reset();
    }
    int removed = last - first + 1;
    for (int i = last + 1; i < count_; ++i) {
        items_[i - removed] = std::move(items_[i]);
    }
    count_ -= removed;
    return 1;
}

int StringList::RemoveAll() {
    items_.reset();
    count_ = 0;
    capacity_ = 0;
    totalLength_ = 0;
    return 1;
}

int StringList::Find(const String& text, int& index) const {
    index = -1;
    for (int i = 0; i < count_; ++i) {
        const String& candidate = items_[i]->text;
        if (candidate.GetLength() == text.GetLength() && candidate.Equals(text.GetText(), 0, 0)) {
            index = i;
            return 1;
        }
    }
    return 0;
}

int StringList::Join(String& out, const char* separator) const {
    out.Clear();
    for (int i = 0; i < count_; ++i) {
        if (i > 0) {
            out.Append(separator);
        }
        out.Append(items_[i]->text.GetText());
    }
    return 1;
}

// The swap rule of a bubble sort of neighbours is a strict order, so a stable
// sort by it gives the order that repeated passes of swaps would.
int StringList::Sort(int caseInsensitive, int byCount, int descending) {
    std::stable_sort(items_.get(), items_.get() + count_,
                     [=](const ItemPointer& before, const ItemPointer& after) {
                         return IsOutOfOrder(*after, *before, caseInsensitive, byCount, descending);
                     });
    return 1;
}

} // namespace vpg
