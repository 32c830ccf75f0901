/*
 * Scans back for the length to keep, then cuts once; the length test stops at an empty text.
 */
#include "engine/tables/TrailingBlanks.h"

#include "foundation/String.h"

namespace vpg {

void TrimTrailingBlanks(String& text) {
    int length = text.GetLength();
    const char* p = text.GetText();
    while (length > 0 && (p[length - 1] == ' ' || p[length - 1] == '\t')) {
        --length;
    }
    text.Truncate(length);
}

} // namespace vpg
