#include "engine/lines/HeadingList.h"

namespace vpg {

namespace {

void TakeTidied(const String& text, String& out) {
    out = text;
    out.CollapseBlanks();
    out.Trim(0, nullptr);
}

} // namespace

void HeadingList::Add(FC&, const int& lineType, const String& fullText, const String& headingText,
                      const String& anchorName, const LinePosition& position, String& a, String& b,
                      String& c) {
    auto entry = std::make_unique<HeadingEntry>();
    entry->type = lineType;
    TakeTidied(fullText, entry->fullText);
    TakeTidied(headingText, entry->headingText);
    entry->headingText.GetField(1, ' ', entry->sectionNumber);
    entry->headingText.GetField(2, ' ', entry->secondWord);
    entry->title = entry->headingText;
    if (lineType >= 101 && lineType <= 106) {
        entry->title.Replace(0, entry->sectionNumber.GetText(), "", 1, 1, nullptr, nullptr);
        entry->title.Trim(0, nullptr);
    }
    TakeTidied(anchorName, entry->anchorName);
    entry->callerTexts[0] = a;
    entry->callerTexts[1] = b;
    entry->callerTexts[2] = c;
    entry->position = position;
    Reserve(count_ + 1);
    entry->index = count_ + 1;
    entries_[count_++] = std::move(entry);
}

void HeadingList::Reserve(int n) {
    if (n < GetCapacity()) {
        return;
    }
    entries_.resize(((n + 1) / 256 + 1) * 256);
}

void HeadingList::Clear() {
    entries_.clear();
    count_ = 0;
}

HeadingEntry* HeadingList::pGetEntry(int index) const {
    if (index < 0 || index >= count_) {
        return nullptr;
    }
    return entries_[index].get();
}

} // namespace vpg
