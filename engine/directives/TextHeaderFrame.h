#pragma once

namespace vpg {

class String;

// Frames a text of a plain-text document header in a box of the given width:
// each part of the text between line ends becomes lines of "| ", the text
// padded to the width, and " |". A part too long for one line breaks at its
// last blank that fits, the rest continuing under a 15-character label
// ("             : ") when the break lay beyond the label. A part without
// such a blank is framed whole, wider than the box.
void FrameTextHeader(const String& text, int width, String& out);

// The top and bottom rules of the box: '/', dashes and '\', or '\', dashes
// and '/', the given width in all.
void MakeTextHeaderRule(int top, int width, String& out);

} // namespace vpg
