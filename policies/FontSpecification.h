#pragma once

#include "foundation/String.h"

namespace vpg {

// The largest size in points (either way from 0) that a font specification
// or a size policy may give: more than any page is high, and far from the
// int limits, so that the sizes derived from it stay defined.
constexpr int kLargestPointSize = 1000;

// Reads a font specification: face, style and size separated by commas
// ("Times New Roman, Regular, 10"). The style is empty, "normal", "regular",
// "bold", "italic", "bold italic" or "italic bold" (any case); the size is a
// whole number of points of at most kLargestPointSize either way, 12 when not
// given. Returns 1 with the parts, or 0 with an empty face, bold 0, italic 0
// and size 12.
int ParseFontSpecification(String& face, int& bold, int& italic, int& size, const char* text);

// 1 when text is a valid font specification; 0 for NULL.
int IsValidFontSpecification(const char* text);

} // namespace vpg
