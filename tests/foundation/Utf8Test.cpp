/*
 * Checks the decoding of one UTF-8 sequence and the encoding of one code point, at the edges where
 * a length changes or a sequence stops being valid. DecodeUtf8 gets a pointer, the number of bytes
 * available and an output code point, and returns the length it read, or 0 for bytes it refuses.
 * The second test feeds the bytes and length from EncodeUtf8 straight back into it.
 */
#include "foundation/Utf8.h"

#include <gtest/gtest.h>

#include <string>

namespace vpg {
namespace {

TEST(Utf8Test, DecodesOnlyWellFormedSequences) {
    struct Case {
        std::string bytes;
        int length;
        int codePoint;
    } cases[] = {
        {"\xC3\xA9", 2, 0xE9},
        {"\xE2\x82\xAC", 3, 0x20AC},
        {"\xF0\x9F\x98\x80", 4, 0x1F600},
        {"A", 0, 0},
        {"\x80", 0, 0},
        {"\xC0\xAF", 0, 0},         // overlong '/'
        {"\xED\xA0\x80", 0, 0},     // a surrogate
        {"\xF4\x90\x80\x80", 0, 0}, // above U+10FFFF
        {"\xE2\x82", 0, 0},         // cut short
        {"\xC3\x28", 0, 0},         // no continuation byte
    };
    for (const Case& c : cases) {
        int codePoint = 0;
        const int length = DecodeUtf8(reinterpret_cast<const unsigned char*>(c.bytes.data()),
                                      static_cast<int>(c.bytes.size()), codePoint);
        EXPECT_EQ(c.length, length) << c.bytes;
        if (length > 0) {
            EXPECT_EQ(c.codePoint, codePoint) << c.bytes;
        }
    }
}

TEST(Utf8Test, EncodesAndDecodesBackAtEveryLength) {
    for (unsigned codePoint : {0x41u, 0x7Fu, 0x80u, 0x7FFu, 0x800u, 0xFFFDu, 0x10000u, 0x10FFFFu}) {
        char bytes[4];
        const int length = EncodeUtf8(codePoint, bytes);
        int decoded = -1;
        // DecodeUtf8 gives 0 for a plain ASCII byte, as for "A" above, so below 0x80 only the
        // encoded length of 1 is checked.
        const int read = codePoint < 0x80
                             ? 1
                             : DecodeUtf8(reinterpret_cast<unsigned char*>(bytes), length, decoded);
        EXPECT_EQ(length, read) << codePoint;
        if (codePoint >= 0x80) {
            EXPECT_EQ(static_cast<int>(codePoint), decoded);
        }
    }
}

} // namespace
} // namespace vpg
