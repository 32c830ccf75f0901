#pragma once

#include "foundation/String.h"

#include <initializer_list>

namespace vpg {

// 1 when the text equals one of the names, without regard to ASCII case.
int IsNameAmong(const String& text, std::initializer_list<const char*> names);

// The character sets that "Character encoding" may name, by what the
// policies make of them (names compared without regard to ASCII case).
// Outside Latin-1 (double-byte, Cyrillic, Greek, Hebrew, Arabic, UTF-8 ...):
// no entities are written and no diagrams looked for.
int IsNonLatin1Charset(const String& encoding);
int IsSingleByteCharset(const String& encoding);
// Hebrew and Arabic: text runs from right to left.
int IsRightToLeftCharset(const String& encoding);

} // namespace vpg
