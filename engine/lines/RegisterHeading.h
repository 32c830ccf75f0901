#pragma once

namespace vpg {

class Context;
class FC;
class LinePosition;
class String;

// Enters a heading that comes from no numbered line (a mail header block, a
// TOC or HEADING tag) into the heading lists: its anchor (and the link name
// of its text, when that differs) into the anchor list, the heading into the
// heading list. Angle-bracket tags leave the anchor text, and with stripTags
// the heading and full texts too. An unset position stands for the line
// after the current tracker's. Nothing is entered when the same heading was
// entered less than 6 lines before, in the main text.
void RegisterHeading(FC& fc, Context& context, int type, const LinePosition& position,
                     const String& anchorText, const String& headingText, const String& fullText,
                     const String& a, const String& b, const String& c, int stripTags);

} // namespace vpg
