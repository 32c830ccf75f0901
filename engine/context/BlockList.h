#pragma once

#include "foundation/String.h"

#include <vector>

namespace vpg {

class FC;
class OutputConverter;
class TagWorkArea;

// A stack of open HTML blocks that an end tag closes. Nothing in this program
// opens a block, so the list stays empty: closing only checks its converter.
class BlockList {
public:
    // Closes the innermost open block with the end tag; reports a missing
    // converter.
    void Decrement(FC& policies, TagWorkArea& workArea, OutputConverter* converter,
                   const String& endTag);
    void Clear();
    int GetCount() const { return static_cast<int>(openTags_.size()); }

private:
    std::vector<String> openTags_;
};

} // namespace vpg
