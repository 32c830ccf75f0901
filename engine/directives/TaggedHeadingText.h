#pragma once

namespace vpg {

class Context;
class FC;
class SourceLine;
class String;

// A heading opened by a HEADING tag may run over several lines up to its
// END_HEADING tag. These two gather its text from the lines of the ring.

// The contents pass runs the heading tags of a line while the line is read,
// left to right. This notes where the HEADING tag being run stands in the
// line's text as read.
void NoteTaggedHeadingAsRead(FC& fc, Context& context, SourceLine* line);

// The text as read of the heading that the END_HEADING tag being run on the
// line closes: from its HEADING tag, on this line or else on the nearest
// earlier line of the ring that holds one, through the lines between
// (directive lines left out) to the END_HEADING tag; tags included. Only the
// line's own text before its END_HEADING when no earlier line holds a
// HEADING tag.
void GatherTaggedHeadingAsRead(FC& fc, Context& context, SourceLine* line, String& out);

// In the output pass, when the heading opened by tagText on the work line
// ends on a later line of the ring (the output tracker's current line is the
// source of the work line): the text of the lines up to the END_HEADING tag
// (their tags expanded as in heading texts) is joined to the work line,
// those lines are emptied, and the END_HEADING line keeps its text after the
// tag. 1 when the heading was closed so; 0 when it ends on the work line
// itself, or no END_HEADING follows before another HEADING or directive line.
int JoinFollowingHeadingLines(FC& fc, Context& context, const String& tagText, SourceLine& line);

} // namespace vpg
