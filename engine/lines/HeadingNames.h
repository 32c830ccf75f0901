#pragma once

namespace vpg {

class Context;
class FC;
class SourceLine;
class String;

// The link name of a heading of the given type: "Section_" and its section
// number for numbered headings and contents headers (with headingStyleRule,
// the number may be the second or third word after a prefix word of the
// level's style); the cleaned, link-safe text for the other heading types.
// A text of more than 60 characters is shortened to 30 characters, "__" and
// its short name. Empty for an end marker, a form feed or a new-page line.
void GetHeadingLinkName(const String& text, int type, FC& fc, Context& context,
                        int headingStyleRule, String& out);

// GetHeadingLinkName of the line's analysis text and type; empty for no line.
void GetHeadingEntryLinkName(SourceLine* line, FC& fc, Context& context, int headingStyleRule,
                             String& out);

} // namespace vpg
