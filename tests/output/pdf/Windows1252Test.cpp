#include "output/pdf/Windows1252.h"

#include <gtest/gtest.h>

namespace vpg {
namespace {

TEST(Windows1252Test, Utf8BecomesTheFontEncoding) {
    struct Case {
        const char* utf8;
        const char* windows1252;
        int changed;
    } cases[] = {
        {"plain ASCII", "plain ASCII", 0},
        {"caf\xC3\xA9", "caf\xE9", 1},                      // é
        {"\xE2\x82\xAC 5", "\x80 5", 1},                    // euro sign
        {"\xE2\x80\x9Cq\xE2\x80\x9D", "\x93q\x94", 1},      // curly quotes
        {"\xC5\x93uvre", "\x9Cuvre", 1},                    // oe ligature
        {"\xE4\xB8\xAD|\xF0\x9F\x98\x80", "?|?", 1},        // not in the code page
        {"\xE2\x94\x8C\xE2\x94\x80\xE2\x95\x91", "+-|", 1}, // box drawing
        {"Latin-1 \xE9 stays", "Latin-1 \xE9 stays", 0},    // not UTF-8
        {"\xC3", "\xC3", 0},                                // cut short
        {"\xC0\xAF", "\xC0\xAF", 0},                        // overlong
    };
    for (const Case& c : cases) {
        String text(c.utf8);
        EXPECT_EQ(Utf8ToWindows1252(text), c.changed) << c.utf8;
        EXPECT_STREQ(text.GetText(), c.windows1252) << c.utf8;
    }
}

} // namespace
} // namespace vpg
