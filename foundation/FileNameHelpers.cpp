/*
 * Turns text into names fit for files. MakeSafeFileName maps one character to one character, so
 * the length never changes, while ShortName cuts a long name down to eight characters; both edit
 * the caller's string and return 1.
 */
#include "foundation/FileNameHelpers.h"

#include "foundation/Ascii.h"

#include <cstdio>
#include <cstring>

namespace vpg {

char PlainVowel(unsigned char c) {
    static const struct {
        const char* accented;
        char plain;
    } vowels[] = {
        {"\xC0\xC1\xC2\xC4\xE0\xE1\xE2\xE4", 'a'}, {"\xC8\xC9\xCA\xCB\xE8\xE9\xEA\xEB", 'e'},
        {"\xCC\xCD\xCE\xCF\xEC\xED\xEE\xEF", 'i'}, {"\xD2\xD3\xD4\xD6\xF2\xF3\xF4\xF6", 'o'},
        {"\xD9\xDA\xDB\xDC\xF9\xFA\xFB\xFC", 'u'},
    };
    for (const auto& vowel : vowels) {
        if (std::strchr(vowel.accented, c) != nullptr) {
            return vowel.plain;
        }
    }
    return 0;
}

namespace {

char SafeFileNameChar(char c) {
    unsigned char u = static_cast<unsigned char>(c);
    if (u >= 128) {
        char plain = PlainVowel(u);
        return plain ? plain : '_';
    }
    // strchr also finds the terminating NUL of the set, so a NUL must be kept out of the search or
    // it would become '_'.
    if (c != '\0' && std::strchr(" !\"'%&*:<>?", c) != nullptr) {
        return '_';
    }
    return AsciiToLower(c);
}

} // namespace

int MakeSafeFileName(String& name) {
    char* text = name.pGetBuffer();
    for (int i = 0; i < name.GetLength(); ++i) {
        text[i] = SafeFileNameChar(text[i]);
    }
    return 1;
}

int ShortName(String& name) {
    if (name.GetLength() < 9) {
        return 1;
    }
    long long sum = 0;
    for (int i = 0; i < name.GetLength(); ++i) {
        sum += SignedCharValue(name.GetText()[i]) - 65;
    }
    // Nine letters 'a' add up to 9 * 32 = 288, so the name becomes "aaa00288".
    int checksum = static_cast<int>((sum - 1) % 10000) + 1;
    char digits[16];
    std::snprintf(digits, sizeof digits, "%5.5i", checksum);
    // Cutting at five characters keeps the result at eight even when a minus sign makes the
    // printed number longer.
    digits[5] = '\0';
    name.KeepSubstring(0, 3);
    name.Append(digits);
    return 1;
}

} // namespace vpg
