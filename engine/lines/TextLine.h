#pragma once

#include "foundation/String.h"

namespace vpg {

// One line of text on its way through the engine: the current text is the
// line's own String. This holds the wrap-point search with which long texts
// are cut into segments.
class TextLine : public String {
public:
    TextLine() = default;
    TextLine(const TextLine&) = delete;
    TextLine& operator=(const TextLine&) = delete;

    // The next segment of the text from start, at most width characters,
    // ending at a wrap point. Each set is a zero-terminated text of
    // characters and may be null: break after any of breakAfter, after any
    // of breakAfterUnlessFullStop unless a '.' follows, before any of
    // breakBefore. 1 with the segment and the start of the next one; 0 when
    // start lies beyond the end of the text.
    int GetWrappedPiece(int width, int start, const char* breakAfter,
                        const char* breakAfterUnlessFullStop, const char* breakBefore,
                        String& segment, int& nextStart, int doubleByte, int markup);

    // The last position (inclusive) of the segment that begins at start.
    // insideTag is always 0 here; markup serves the source-line version.
    virtual int FindWrapPoint(int start, int width, const char* breakAfter,
                              const char* breakAfterUnlessFullStop, const char* breakBefore,
                              int& position, int& insideTag, int doubleByte, int markup);
};

} // namespace vpg
