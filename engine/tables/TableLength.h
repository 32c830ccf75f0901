#pragma once

namespace vpg {

class String;

// A length of a table directive (a column width, a table margin) in points:
// a number with an optional unit, "pt"/"pts" and "px" read as points,
// "in"/"ins" as inches and "cm" as centimetres; truncated. 0 when the text
// holds no number or the length does not fit an int.
int ReadTableLength(const String& text, int& points);

} // namespace vpg
