#pragma once

#include "foundation/String.h"

namespace vpg {

class StringList;

// The number of ASCII bytes that bytes begins with.
int AsciiPrefixLength(const unsigned char* bytes, int length);

// 1 when every byte of the text is ASCII or belongs to a well-formed UTF-8
// sequence; sequences grows by the number of those sequences.
int IsUtf8Text(const String& text, int& sequences);

// What the bytes of an input say about UTF-8.
enum Utf8Evidence {
    kNoUtf8Evidence = 0,
    // The file begins with a UTF-8 or a UTF-16 byte-order mark (a UTF-16 text
    // is read as UTF-8).
    kUtf8ByteOrderMark = 1,
    // Every line is well-formed UTF-8 and at least one holds a character
    // beyond ASCII.
    kValidUtf8Text = 2,
};

// Reads the file to find out; kNoUtf8Evidence also when it cannot be read.
int FindUtf8Evidence(const char* fileName);
// The same for lines held in memory, which carry no byte-order mark.
int FindUtf8EvidenceInLines(const StringList& lines);

// The ASCII stand-in of a box-drawing character (U+2500-U+257F), the one the
// box characters of code page 437 get: '|' for vertical strokes, '-' for
// horizontal ones, '=' for the double horizontal, '+' for corners, joints
// and the rest. 0 for any other code point.
char BoxDrawingStandIn(int codePoint);

// Folds the characters of a UTF-8 text that stand for the Windows-1252
// punctuation which String::SmartQuotesToAscii folds, as it folds them: the
// no-break space becomes a blank, curly quotes straight ones, the bullet a
// hyphen and, unless keepDashes is set, the en dash a hyphen and the em dash
// two. Box-drawing characters become their stand-ins. Bytes that belong to
// no well-formed sequence stay as they are. 1 when the text changed.
int FoldUtf8Punctuation(String& text, int keepDashes);

} // namespace vpg
