#pragma once

namespace vpg {

// The length of the well-formed UTF-8 sequence at p (at most available
// bytes) and its code point; 0 when p does not start one (an ASCII byte, a
// stray continuation byte, an overlong form, a surrogate, a code point above
// U+10FFFF or a sequence cut short).
int DecodeUtf8(const unsigned char* p, int available, int& codePoint);

// Writes the UTF-8 form of the code point (at most U+10FFFF) into out and
// returns its length, 1 to 4.
int EncodeUtf8(unsigned codePoint, char out[4]);

} // namespace vpg
