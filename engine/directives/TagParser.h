#pragma once

#include "foundation/String.h"

namespace vpg {

class Context;
class FC;

// Takes a tag apart: an in-line tag between the tag delimiters, a directive
// line after the directive prefix, or a bare tag text. name receives the name
// as written; arguments the argument list (see PrepareTagArguments), except
// for HTML and HTML_COMMENT, whose argument text is the rest of the tag as
// written. 1 when the name is one the engine knows (any case); otherwise 0
// with the reason in message and level 10. A tag that holds a second start
// delimiter is incomplete or nested: 0 with name and arguments left empty.
int ParseTag(FC& policies, Context& context, const String& tagText, String& name, String& arguments,
             String& message, int& level);

// Turns a tag text into its argument list in place: the name and a leading
// directive prefix are cut out (without regard to case) and the arguments,
// separated by commas or else by blanks outside double quotes, become one
// text in which each argument follows a delimiter character that occurs in
// none of them. 0 (reported as a program error, text as prepared) when no
// delimiter character is free.
int PrepareTagArguments(FC& policies, String& text, const char* name);

// The number of arguments in an argument list.
int CountListItems(const String& arguments);

} // namespace vpg
