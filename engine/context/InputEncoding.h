#pragma once

namespace vpg {

class FC;
class StringList;

// Decides, once for each input file, whether its text is UTF-8: 1 when it
// begins with a byte-order mark (a UTF-16 text is read as UTF-8), when
// "Character encoding" names UTF-8, or, while that policy names no character
// set, when every line is well-formed UTF-8 and one at least holds a
// character beyond ASCII. lines is the input held in memory, or null when the
// file is read.
int IsUtf8Input(const FC& fc, const char* fileName, const StringList* lines);

} // namespace vpg
