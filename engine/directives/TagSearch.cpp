/*
 * Finds one tag as a half-open range, so that tagEnd can serve as from for the next search; when
 * no tag is found both positions are -1.
 */
#include "engine/directives/TagSearch.h"

#include "foundation/String.h"

#include <cstring>

namespace vpg {

int FindNextTag(const String& text, int from, const char* startDelimiter, const char* endDelimiter,
                int& tagStart, int& tagEnd) {
    tagStart = -1;
    tagEnd = -1;
    int end = -1;
    if (!text.Find(from, startDelimiter, tagStart, 0, 0) ||
        !text.Find(tagStart, endDelimiter, end, 0, 0)) {
        tagStart = -1;
        return 0;
    }
    tagEnd = end + static_cast<int>(std::strlen(endDelimiter));
    return 1;
}

} // namespace vpg
