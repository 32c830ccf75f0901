/*
 * Cuts one field off a delimited line: a scan that tracks the quotes finds where it ends, then the
 * cut text is trimmed and unquoted.
 */
#include "engine/tables/DelimitedField.h"

#include "foundation/String.h"

namespace vpg {

int NextDelimitedField(int& position, const String& text, char delimiter, String& field) {
    field.Clear();
    int length = text.GetLength();
    if (position < 0 || position >= length) {
        return 0;
    }
    const char* p = text.GetText();
    int k = position;
    int quoted = 0;
    int opened = 0;
    int start = k;
    while (k < length) {
        char c = p[k];
        if (!quoted && c == delimiter) {
            break;
        }
        if (c == '"') {
            if (!quoted) {
                quoted = opened = 1;
            } else if (k + 1 < length && p[k + 1] == '"') {
                ++k;
            } else {
                quoted = 0;
            }
        }
        ++k;
    }
    field.AssignSubstring(p, start, k - start);
    // For "a," the position becomes 2, the length, so the next call returns 0.
    position = k < length ? k + 1 : length;
    field.Trim(0, " \t");
    int fieldLength = field.GetLength();
    // Only quotes around the whole trimmed field go: "a, ""b""" gives a, "b", while x"y" keeps its
    // quotes.
    if (opened && fieldLength >= 2 && field.GetText()[0] == '"' &&
        field.GetText()[fieldLength - 1] == '"') {
        field.KeepSubstring(1, fieldLength - 2);
        field.ReplaceAll("\"\"", "\"", 0, 1);
    }
    return 1;
}

} // namespace vpg
