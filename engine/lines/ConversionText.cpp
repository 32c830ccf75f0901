/*
 * Finds patterns and marked words in a text, and carries a rewrite seen in one string over to
 * another. The searches signal that nothing was found through the position itself, as -1 or as the
 * text length, so a caller needs no separate flag.
 */
#include "engine/lines/ConversionText.h"

#include "foundation/Ascii.h"
#include "foundation/String.h"

#include <cstring>

namespace vpg {

int FindFirstOf(const String& text, const char* pattern, int caseSensitive) {
    int position = -1;
    text.Find(0, pattern, position, caseSensitive, 0);
    return position;
}

int FindLastOf(const String& text, const char* pattern, int caseSensitive) {
    int last = -1;
    int position = -1;
    // Each search starts one character after the last hit, so overlapping hits count: the last
    // "aa" in "aaa" is at 1.
    for (int from = 0; text.Find(from, pattern, position, caseSensitive, 0); from = position + 1) {
        last = position;
    }
    return last;
}

void ApplyHostCorrection(const String& before, const String& after, String& text) {
    const char* a = before.GetText();
    const char* b = after.GetText();
    int prefix = 0;
    while (a[prefix] != '\0' && a[prefix] == b[prefix]) {
        ++prefix;
    }
    int endA = before.GetLength();
    int endB = after.GetLength();
    // The common ending may not reach into the common beginning. From "aa" to "a" the prefix is 1
    // and the suffix loop stops at once, leaving "a" to be replaced by nothing.
    while (endA > prefix && endB > prefix && a[endA - 1] == b[endB - 1]) {
        --endA;
        --endB;
    }
    if (endA == prefix) {
        return; // nothing of the candidate was rewritten
    }
    String rewritten;
    String replacement;
    rewritten.AssignSubstring(a, prefix, endA - prefix);
    replacement.AssignSubstring(b, prefix, endB - prefix);
    text.Replace(0, rewritten.GetText(), replacement.GetText(), 1, 1, nullptr, nullptr);
}

void AppendRange(String& out, const char* text, int count) {
    if (count > 0) {
        out.AppendBytes(text, count);
    }
}

int NextMarkedWord(const char* text, int position, int length, const char* marks) {
    while (position < length) {
        // In "see a*b" from 0 the mark is at 5 and the walk back to the blank gives 4. The scan
        // also stops at a NUL, which is stepped over while length allows.
        const int mark = position + static_cast<int>(std::strcspn(text + position, marks));
        if (mark < length && text[mark] != '\0') {
            int start = mark;
            while (start > position && !IsBlankOrTab(text[start - 1])) {
                --start;
            }
            return start;
        }
        position = mark + 1;
    }
    return length;
}

} // namespace vpg
