/*
 * Joins the directive prefix to each keyword once, so that the full texts are ready for use.
 */
#include "engine/context/DirectiveTagTable.h"

namespace vpg {

void DirectiveTagTable::Build(const char* prefix) {
    built_ = 1;
    for (int slot = 0; slot < kDirectiveSlotCount; ++slot) {
        const char* keyword = DirectiveKeyword(slot);
        if (keyword != nullptr) {
            slots_[slot].Assign(prefix);
            slots_[slot].Append(keyword);
        }
    }
}

const String& DirectiveTagTable::GetSlot(int slot) const {
    // Static, so that the returned reference stays valid after the call.
    static const String empty;
    return slot >= 0 && slot < kDirectiveSlotCount ? slots_[slot] : empty;
}

} // namespace vpg
