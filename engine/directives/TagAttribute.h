#pragma once

#include "foundation/MatchPattern.h"
#include "foundation/String.h"

namespace vpg {

class Context;

// 1 when the text holds a match of the start pattern followed later by a
// match of the end pattern (pattern-matcher syntax, no regard to case); out
// receives the text between them, or is emptied.
int FindTextBetween(Context& context, const String& text, const char* startPattern,
                    const char* endPattern, String& out);

// The matcher callback of FindTextBetween; userData is its search state.
int FindTextCallback(PatternMatcher* matcher, MatchPattern* pattern, MatchState* state,
                     CharBuffer* workText, int* position, void* userData);

// Reads the attribute name=value (no regard to case, blanks allowed around
// the '=') from the text of a tag: a value in double or single quotes whole,
// else up to the next blank without a trailing ','. An attribute written
// without a value (the name as a whole word, no '=') counts as present with
// an empty value. With remove, the attribute is cut out of the tag text: its
// name, '=' and value, or only the name when it has no value. 1 when the
// attribute is present, else 0.
int GetTagAttribute(Context& context, const char* name, String& tagText, String& out, int remove);

} // namespace vpg
