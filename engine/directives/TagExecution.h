#pragma once

namespace vpg {

class Context;
class FC;
class OutputConverter;
class SourceLine;
class String;

// Call modes of the tag actions: 0 for a tag met in a line (and the output
// tags of replacement texts), 8 for SUPER and SUB inside a heading text.
// The modes 1, 5 and 6 are tested by some actions; no caller passes them.
inline constexpr int kTagInLine = 0;
inline constexpr int kTagAsObject = 1;      // IMAGE and LINERULE count as executed
inline constexpr int kTagAsDelimiter = 5;   // CT and OT give their delimiter
inline constexpr int kTagVersionWanted = 6; // VERSION gives the version text
inline constexpr int kTagInHeadingText = 8;

// Executes one tag that the tag parser has taken apart: the action of the
// name (any case) produces the text that replaces the tag in the line,
// changes the conversion state, or both, by the output type and the pass.
// The argument list is the parser's (the raw text after the name for HTML
// and HTML_COMMENT); the converter (may be null) is used only by HEADING in
// an HTML-like output pass. handled becomes 1 when the replacement (which
// starts as the caller made it) is to replace the tag. Returns executed: 1
// when the action ran, 0 when the name is unknown here or the action did
// not take the tag.
int ExecuteTag(int mode, SourceLine* line, const String& tagText, const String& name,
               const String& arguments, OutputConverter* converter, FC& fc, Context& context,
               int& handled, String& replacement);
// 1 when the action of the name (any case) reads or changes the texts of the
// tag's line (HEADING, END_HEADING); the other actions only produce the
// replacement, change the conversion state and may report through the line.
int TagActionUsesLine(const String& name);

} // namespace vpg
