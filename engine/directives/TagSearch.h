#pragma once

namespace vpg {

class String;

// The next tag of a text at or after from: the first start delimiter there
// and the first end delimiter at or after it, both found without regard to
// case. 1 with the tag's first position and the position just after its end
// delimiter; 0 when either delimiter is missing (or empty).
int FindNextTag(const String& text, int from, const char* startDelimiter, const char* endDelimiter,
                int& tagStart, int& tagEnd);

} // namespace vpg
