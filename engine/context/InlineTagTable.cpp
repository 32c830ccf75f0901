/*
 * Prepares the search texts of the in-line tags by joining each keyword with the opening
 * delimiter, the closing delimiter or both. Build has to run before the getters give anything but
 * empty texts, and again when a delimiter changes, since the forms are stored and not worked out
 * on request.
 */
#include "engine/context/InlineTagTable.h"

namespace vpg {
namespace {

// The one empty slot whose closing form is still written.
constexpr int kFontOptionSlot = 15;

// Hands back a reference, so a slot outside the table needs a text that outlives the call: one
// static empty string shared by all such requests.
const String& SlotOf(const String* forms, int slot) {
    static const String empty;
    return slot >= 0 && slot < kInlineSlotCount ? forms[slot] : empty;
}

} // namespace

void InlineTagTable::Build(const char* openingDelimiter, const char* closingDelimiter) {
    openingDelimiter_.Assign(openingDelimiter);
    closingDelimiter_.Assign(closingDelimiter);
    openingLength_ = openingDelimiter_.GetLength();
    closingLength_ = closingDelimiter_.GetLength();
    for (int slot = 0; slot < kInlineSlotCount; ++slot) {
        const char* keyword = InlineTagKeyword(slot);
        if (keyword == nullptr) {
            if (slot == kFontOptionSlot) {
                closing_[slot].Assign("FO");
                closing_[slot].Append(closingDelimiter_.GetText());
            }
            continue;
        }
        opening_[slot].Assign(openingDelimiter_.GetText());
        opening_[slot].Append(keyword);
        complete_[slot].Assign(opening_[slot].GetText());
        complete_[slot].Append(closingDelimiter_.GetText());
        closing_[slot].Assign(keyword);
        closing_[slot].Append(closingDelimiter_.GetText());
    }
}

const String& InlineTagTable::GetOpening(int slot) const {
    return SlotOf(opening_, slot);
}
const String& InlineTagTable::GetComplete(int slot) const {
    return SlotOf(complete_, slot);
}
const String& InlineTagTable::GetClosing(int slot) const {
    return SlotOf(closing_, slot);
}

} // namespace vpg
