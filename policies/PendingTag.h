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
    // The heading tags of the line being read, found one after the other in
    // its text as read: the line's position, the place after the last tag
    // found, and the place of the open heading's HEADING tag when it stands
    // on that line (-1 otherwise).
    LinePosition asReadPosition;
    int asReadCursor = 0;
    int asReadStart = -1;
};

} // namespace vpg
