#include "engine/context/BlockList.h"

#include "policies/FC.h"

namespace vpg {

void BlockList::Decrement(FC& policies, TagWorkArea&, OutputConverter* converter, const String&) {
    if (converter == nullptr) {
        policies.Message("PROGRAM ERROR: File pointer null in BlockList::Decrement", 10);
    }
    // No block is ever opened in this program, so there is nothing to close.
}

void BlockList::Clear() {
    openTags_.clear();
}

} // namespace vpg
