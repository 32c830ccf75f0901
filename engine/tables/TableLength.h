#pragma once

namespace vpg {

class String;

// A length of a table directive in points: a number with an optional unit,
// "pt"/"pts" and "px" read as points, "in"/"ins" as inches and "cm" as
// centimetres; truncated. 0 when the text holds no number.
int ReadTableLength(const String& text, int& points);

} // namespace vpg
