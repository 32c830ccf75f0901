#pragma once

#include "foundation/LinePosition.h"
#include "foundation/String.h"

namespace vpg {

// One entry of a link dictionary: a user definition (a phrase that becomes
// a link wherever it occurs) or a learned anchor (an anchor met in the text,
// with where it stood).
struct LinkEntry {
    int userDefinition = 1;
    // The phrase looked for, trimmed, and as it appears in the output.
    String key;
    String keyAsOutput;
    String text;
    String url;
    // The anchor's opening tag as it stood in the text (learned anchors).
    String anchorTag;
    LinePosition position;
    // Which occurrence of the text in its line the anchor enclosed, and at
    // which column it stood; -1 when not given.
    int occurrence = -1;
    int column = -1;
    // Work fields of the anchor restoring.
    int matched = 0;
    int matchOffset = -1;
};

} // namespace vpg
