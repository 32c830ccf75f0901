#pragma once

namespace vpg {

class String;

// Small text operations shared by the output conversions.

// Position of the first occurrence of pattern in text, or -1.
int FindFirstOf(const String& text, const char* pattern, int caseSensitive);
// Position of the last occurrence of pattern in text, or -1.
int FindLastOf(const String& text, const char* pattern, int caseSensitive);

// When a host check rewrote a candidate (before -> after), the same rewrite
// is made to the first place in text that holds the rewritten part.
void ApplyHostCorrection(const String& before, const String& after, String& text);

// Appends the count characters of text (a text being rebuilt piece by
// piece, so that a long line with many conversions stays linear).
void AppendRange(String& out, const char* text, int count);

// The start of the next blank-delimited word of text from position on that
// holds one of the marks, or length when none is left. A blank, a tab or a
// NUL ends a word. (The conversions that only change words holding certain
// characters pass the others without cutting them out.)
int NextMarkedWord(const char* text, int position, int length, const char* marks);

} // namespace vpg
