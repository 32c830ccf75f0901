#pragma once

#include "foundation/String.h"

namespace vpg {

// Rewrites a UTF-8 text in Windows-1252, the encoding of the standard fonts,
// in place. A character that Windows-1252 cannot hold becomes '?'; a byte
// that does not belong to a well-formed UTF-8 sequence stays as it is.
// 1 when the text changed.
int Utf8ToWindows1252(String& text);

// 1 when every byte of the text is ASCII or belongs to a well-formed UTF-8
// sequence; sequences grows by the number of those sequences.
int IsUtf8Text(const String& text, int& sequences);

} // namespace vpg
