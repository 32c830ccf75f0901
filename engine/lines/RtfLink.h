#pragma once

namespace vpg {

class FC;
class String;

// What an RTF link points to.
enum RtfLinkKind : int {
    RtfBookmarkLink = 1, // a bookmark of the document (a section reference)
    RtfUrlLink = 2,      // a URL or a link-dictionary target
    RtfMailLink = 3,     // "mailto:" and an address
    RtfNewsLink = 4,     // "news:" or "snews:" and a group
};

// The RTF hyperlink field that shows text and points to target:
//   {\field{\*\fldinst{{HYPERLINK "target"}}}{\fldrslt{\ul text}}}
// (a bookmark as HYPERLINK \l "target"). Both of its parts end in "}}}", which
// is how the word conversions recognise a link already in a line.
void BuildRtfLink(FC& fc, int kind, const String& target, const String& text, String& out);

} // namespace vpg
