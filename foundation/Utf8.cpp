/*
 * Converts between UTF-8 bytes and code points without keeping state: decoding takes the length
 * from the lead byte, gathers six bits from each continuation byte and checks the range last,
 * while encoding picks the length by size and checks nothing.
 */
#include "foundation/Utf8.h"

namespace vpg {

int DecodeUtf8(const unsigned char* p, int available, int& codePoint) {
    int length;
    if (p[0] >= 0xC2 && p[0] <= 0xDF) {
        length = 2;
        codePoint = p[0] & 0x1F;
    } else if (p[0] >= 0xE0 && p[0] <= 0xEF) {
        length = 3;
        codePoint = p[0] & 0x0F;
    } else if (p[0] >= 0xF0 && p[0] <= 0xF4) {
        length = 4;
        codePoint = p[0] & 0x07;
    } else {
        return 0;
    }
    // Keeps the loop inside the buffer; p[0] is already read by now, so available must be at least
    // 1.
    if (length > available) {
        return 0;
    }
    for (int i = 1; i < length; ++i) {
        if ((p[i] & 0xC0) != 0x80) {
            return 0;
        }
        codePoint = (codePoint << 6) | (p[i] & 0x3F);
    }
    // Indexed by length: E0 9F BF gathers to 0x7FF, below 0x800, and is refused as overlong.
    // codePoint has been overwritten even then, so only a nonzero return makes it usable.
    static constexpr int kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (codePoint < kSmallest[length] || codePoint > 0x10FFFF ||
        (codePoint >= 0xD800 && codePoint <= 0xDFFF)) {
        return 0;
    }
    return length;
}

int EncodeUtf8(unsigned codePoint, char out[4]) {
    if (codePoint < 0x80) {
        out[0] = static_cast<char>(codePoint);
        return 1;
    }
    if (codePoint < 0x800) {
        out[0] = static_cast<char>(0xC0 + codePoint / 64);
        out[1] = static_cast<char>(0x80 + codePoint % 64);
        return 2;
    }
    if (codePoint < 0x10000) {
        // U+20AC, for example, gives E2 82 AC.
        out[0] = static_cast<char>(0xE0 + codePoint / 4096);
        out[1] = static_cast<char>(0x80 + (codePoint % 4096) / 64);
        out[2] = static_cast<char>(0x80 + codePoint % 64);
        return 3;
    }
    out[0] = static_cast<char>(0xF0 + codePoint / 262144);
    out[1] = static_cast<char>(0x80 + (codePoint % 262144) / 4096);
    out[2] = static_cast<char>(0x80 + (codePoint % 4096) / 64);
    out[3] = static_cast<char>(0x80 + codePoint % 64);
    return 4;
}

} // namespace vpg
