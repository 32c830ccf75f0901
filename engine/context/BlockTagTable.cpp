/*
 * Fills the name, start form and end form of each slot; Build has to run before the table is read.
 */
#include "engine/context/BlockTagTable.h"

namespace vpg {

void BlockTagTable::Build() {
    for (int slot = 0; slot < kBlockSlotCount; ++slot) {
        const char* name = BlockTagName(slot);
        names_[slot].Assign(name);
        starts_[slot].Assign("<");
        starts_[slot].Append(name);
        // The other start forms stay open, so whoever writes one must add the ">".
        if (slot == static_cast<int>(BlockTag::B)) {
            starts_[slot].Append(">");
        }
        ends_[slot].Assign("</");
        ends_[slot].Append(name);
        ends_[slot].Append(">");
    }
}

} // namespace vpg
