#include "engine/lines/SourceLine.h"

#include "foundation/Ascii.h"

#include <climits>

namespace vpg {

namespace {

bool IsComponentCharacter(char c) {
    return IsDecimalDigit(c) || c == ':' || c == ')';
}

} // namespace

int SourceLine::GetSectionComponent(FC&, int index, const String& word, char separator) {
    word.GetField(index + 1, separator, workComponent);
    const char* p = workComponent.GetText();
    for (const char* q = p; *q != '\0'; ++q) {
        if (!IsComponentCharacter(*q)) {
            return -1;
        }
    }
    while (*p == '0') {
        ++p;
    }
    if (*p == '\0') {
        return 0;
    }
    if (!IsDecimalDigit(*p)) {
        return -1;
    }
    long long value = 0;
    for (; IsDecimalDigit(*p); ++p) {
        value = value * 10 + (*p - '0');
        if (value > INT_MAX) {
            return -1; // too large for a section number
        }
    }
    return static_cast<int>(value);
}

} // namespace vpg
