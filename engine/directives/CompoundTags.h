#pragma once

#include "foundation/String.h"

namespace vpg {

class Context;
class FC;
class FontSpec;
class SourceLine;
class TagWorkArea;

// The COLOUR (or COLOR) tag: argument 1 a colour name or '#' and six
// hexadecimal digits, else arguments 2-4 red, green and blue from 0 to 1.
// Only HTML-like output keeps a colour in out (checked, black as none);
// RTF-like output and the output pass empty it; other passes leave out as
// given. Always 1.
int ParseColourTag(FC& policies, TagWorkArea& workArea, SourceLine* line, const String& name,
                   const String& arguments, String& out);

// The FONT tag into a font: 1 font kind (0 face name, 1 name of a defined
// font), 2 the name, 3 point size (10), 4 option flag (0), 5 style (0
// regular, 1 italic, 2 bold, 3 bold italic); the colour is the current FONT
// tag colour. 0 (reported) when argument 1 or 2 is missing or the kind is
// unknown.
int ParseFontTag(FC& policies, Context& context, SourceLine* line, const String& name,
                 const String& arguments, FontSpec& font);

// The item number of a LIST_ITEM tag; 0 when the tag does not parse as one
// (reported), -1 when its number does not read (reported).
int ParseListItemTag(FC& policies, Context& context, const String& tagText);

} // namespace vpg
