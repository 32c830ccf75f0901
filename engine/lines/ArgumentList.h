#pragma once

#include "foundation/String.h"

namespace vpg {

// Splits an argument text into a delimited list: out receives each argument
// preceded by a delimiter, the delimiter being the first of the bytes 0xA1
// and 0xB1, '|', '=', '~', '#', '?', '/', '\', '+', '^', '&', '*' that the
// text does not contain. The first character of the text (the blank or
// separator in front of the arguments) and every separator outside double
// quotes start an argument; the separator is the first character of
// separators that occurs outside double quotes (',' when none does). Each
// argument is trimmed; with dropNames a name and '=' in front of it (an '='
// before any double quote) are dropped unless it holds "://" or "www.";
// a closing and an opening double quote are removed and doubled double
// quotes become one. Argument n is field n + 1 of out split at its first
// character. Returns 0, out unchanged, when no delimiter is free.
int DelimitArgumentList(const String& text, const char* separators, int dropNames, String& out);

} // namespace vpg
