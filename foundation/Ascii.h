#pragma once

// Character tests and case mappings of the ASCII letters only. They never
// consult the locale and accept any char, negative values (bytes 0x80-0xFF)
// included, so they are safe where <cctype> functions are not.

namespace vpg {

inline bool IsAsciiUpper(char c) {
    return c >= 'A' && c <= 'Z';
}

inline bool IsAsciiLower(char c) {
    return c >= 'a' && c <= 'z';
}

inline bool IsAsciiLetter(char c) {
    return IsAsciiUpper(c) || IsAsciiLower(c);
}

inline bool IsDecimalDigit(char c) {
    return c >= '0' && c <= '9';
}

inline bool IsAsciiHexDigit(char c) {
    return IsDecimalDigit(c) || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}

// The value 0-15 of a hexadecimal digit; -1 for any other character.
inline int HexDigitValue(char c) {
    if (IsDecimalDigit(c)) {
        return c - '0';
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    return -1;
}

// a-z to A-Z; every other character is returned unchanged.
inline char AsciiToUpper(char c) {
    return IsAsciiLower(c) ? static_cast<char>(c - 'a' + 'A') : c;
}

// A-Z to a-z; every other character is returned unchanged.
inline char AsciiToLower(char c) {
    return IsAsciiUpper(c) ? static_cast<char>(c - 'A' + 'a') : c;
}

// The character as a signed 8-bit value, whatever the signedness of char on
// the platform: wherever texts are ordered, bytes 0x80-0xFF sort before ASCII.
inline int SignedCharValue(char c) {
    return static_cast<signed char>(c);
}

// True when c is a blank or a tab.
inline bool IsBlankOrTab(char c) {
    return c == ' ' || c == '\t';
}

// The first character at or after p that is no blank or tab.
inline const char* SkipBlanksAndTabs(const char* p) {
    while (IsBlankOrTab(*p)) {
        ++p;
    }
    return p;
}

// Narrows [begin, end) of text to leave out the blanks and tabs at either end.
inline void TrimBlanksAndTabs(const char* text, int& begin, int& end) {
    while (begin < end && IsBlankOrTab(text[begin])) {
        ++begin;
    }
    while (end > begin && IsBlankOrTab(text[end - 1])) {
        --end;
    }
}

} // namespace vpg
