#pragma once

#include "foundation/String.h"

namespace vpg {

class CharBuffer;
class MarkupTables;
class MatchPattern;
class MessageSink;
class PatternMatcher;
class TagWorkArea;
class TextOutputOptions;
struct MatchState;

// Scratch texts of the tag remover, lent by the context's tag work area so
// that stripping a line creates no new strings.
struct TagRemovalWorkArea {
    String text;       // the text being worked on
    String filtered;   // what replaces the current tag
    String tag;        // the current tag, from '<' to '>'
    String firstToken; // the tag up to its first blank, tab or line feed
    String name;       // the tag's name
};

// Removes or rewrites the tags of a line and, when the entity switch is 1,
// decodes its entities, as the options ask. Messages about what was done go
// to the sink once per distinct text, at level 8, with " (n times)" after a
// repeated one. addressSwitch 0 keeps e-mail addresses and URLs written in
// angle brackets when every tag is to go. The number of brackets handled plus
// the number of entities decoded; 0 when the input has neither a tag nor an
// entity. out may be in.
int RemoveTags(TagWorkArea& workArea, MarkupTables& tables, MessageSink& sink,
               TextOutputOptions& options, int addressSwitch, int entitySwitch, const String& in,
               String& out);

// The pattern callback of RemoveTags for each '<' and '>'; userData is the
// scan context of its bracket.
int TagScanCallback(PatternMatcher* matcher, MatchPattern* pattern, MatchState* state,
                    CharBuffer* workText, int* position, void* userData);

} // namespace vpg
