#pragma once

namespace vpg {

// The Unicode characters that Windows-1252 assigns to the bytes 128-159; the
// five bytes it leaves unassigned (129, 141, 143, 144, 157) map to themselves.
extern const int kWindows1252Controls[32];

// What an entity becomes when the output may hold only 8-bit characters and
// ANSI alternatives are allowed: a Windows-1252 byte or a plain-text stand-in.
struct AnsiAlternative {
    int code; // Unicode
    const char* text;
};

inline constexpr int kAnsiAlternativeCount = 84;

// Sorted by code.
extern const AnsiAlternative kAnsiAlternatives[kAnsiAlternativeCount];

} // namespace vpg
