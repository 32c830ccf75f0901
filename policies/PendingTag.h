#pragma once

#include "foundation/LinePosition.h"
#include "foundation/String.h"

namespace vpg {

// A heading that a HEADING tag opened and whose END_HEADING has not come
// yet: its level, where it started, its link and contents texts, and the
// text of the lines collected so far (converted and as read).
struct PendingTag {
    // Empty texts, level 1, start unset.
    void Reset();

    String collectedText;
    String collectedTextAsRead;
    int level = 1;
    LinePosition startPosition;
    String linkText;
    String contentsText;
};

} // namespace vpg
