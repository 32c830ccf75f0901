#pragma once

#include "foundation/String.h"

namespace vpg {

class FC;

// Colour values, alignment words and font sizes as policies, directives and
// table definitions carry them. A colour value is one of the sixteen HTML
// colour names or "Magenta", or '#' and six hexadecimal digits.

// 1 when the colour is acceptable (an empty colour is). out receives the
// normalised colour: a name as written, a hexadecimal value upper-cased with
// its '#', and a value that equals a named colour replaced by the name. When
// the colour is not acceptable out still receives the copy. out may be colour.
int NormaliseHtmlColour(const String& colour, String& out);

// Six upper-case hexadecimal digits, no '#': each component from 0.0 to 1.0
// times 256, truncated and kept within 0-255.
String RgbToHex(double red, double green, double blue);

// A colour given as a value or as three comma-separated reals ("1,0,0" is
// "Red"). 1 with out set to the normalised colour; 0 with out unchanged.
int ParseColourValue(const String& text, String& out);

// Codes of AlignmentCode.
enum AlignmentCodeValue {
    kNoAlignment = 0,
    kAlignLeft = 1,
    kAlignCentre = 2,
    kAlignRight = 3,
    kAlignJustified = 4,
};

// The alignment a word names by its first letter: L, C, R or J in either case.
int AlignmentCode(const char* word);

// The HTML font size (1 to 6) of a point size.
int PointsToHtmlFontSize(int points);

// The point size of an HTML font size; sizes below 1 count as 1, above 7 as 7.
int HtmlFontSizeToPoints(int size);

// A point size rounded to the point size of its HTML font size (11 to 10,
// 20 to 18), unless the policies target an HTML version above the first and
// add FONT style markup, which keep exact sizes.
int RoundToHtmlFontPoints(FC& policies, int points);

} // namespace vpg
