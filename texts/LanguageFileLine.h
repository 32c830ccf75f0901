#pragma once

#include "texts/TextTableKind.h"

#include <string>
#include <string_view>

namespace vpg {

// One entry line of a language file and how its text is written.
//
// The plain form is "<id>  : <text>", the text as it stands, except that in
// message texts a line feed is written "\n" and a carriage return "\r". It
// cannot carry every text: the reader ends a text at "!" (a comment), trims
// blanks and tabs at its ends, and reads "\n" and "\r" in a message as line
// breaks. A text the plain form would change is written in the protected
// form "<id>  :: <text>" instead, where "\\" is a backslash, "\n" a line
// feed, "\r" a carriage return and "\xHH" the byte of two hexadecimal digits:
// "!" is written "\x21", other control characters "\xHH", and a blank or tab
// that begins or ends the text "\x20" or "\x09". No file written in the plain
// form has "::" right after the id, so such files read as they always did.

// The line of an entry (without its line end).
std::string FormatEntryLine(int id, std::string_view text, TextTableKind kind);

// An entry read from a line: its id and text.
struct EntryLine {
    int id = 0;
    std::string text;
};

// Reads an entry line: the part before the first "!" (a comment) is trimmed;
// the number before its first ":" is the id, the trimmed rest the text (the
// whole part when there is no ":"). Protected texts are decoded, and so are
// the line breaks of a plain message text (ids from 15000). False for a line
// without an entry (empty, a comment, no number before the ":").
bool ParseEntryLine(std::string_view line, EntryLine& entry);

} // namespace vpg
