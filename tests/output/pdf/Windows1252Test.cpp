#include "output/pdf/Windows1252.h"

#include <gtest/gtest.h>

#include <string>

namespace vpg {
namespace {

TEST(Windows1252Test, Utf8BecomesTheFontEncoding) {
    struct Case {
        const char* utf8;
        const char* windows1252;
        int changed;
    } cases[] = {
        {"plain ASCII", "plain ASCII", 0},
        {"caf\xC3\xA9", "caf\xE9", 1},                   // é
        {"\xE2\x82\xAC 5", "\x80 5", 1},                 // euro sign
        {"\xE2\x80\x9Cq\xE2\x80\x9D", "\x93q\x94", 1},   // curly quotes
        {"\xC5\x93uvre", "\x9Cuvre", 1},                 // oe ligature
        {"\xE4\xB8\xAD|\xF0\x9F\x98\x80", "?|?", 1},     // not in the code page
        {"Latin-1 \xE9 stays", "Latin-1 \xE9 stays", 0}, // not UTF-8
        {"\xC3", "\xC3", 0},                             // cut short
        {"\xC0\xAF", "\xC0\xAF", 0},                     // overlong
    };
    for (const Case& c : cases) {
        // Well-formed UTF-8 throughout: what changes, and plain ASCII.
        int sequences = 0;
        EXPECT_EQ(IsUtf8Text(String(c.utf8), sequences), c.changed || c.utf8[0] == 'p') << c.utf8;
        EXPECT_EQ(sequences > 0, c.changed == 1) << c.utf8;
        String text(c.utf8);
        EXPECT_EQ(Utf8ToWindows1252(text), c.changed) << c.utf8;
        EXPECT_STREQ(text.GetText(), c.windows1252) << c.utf8;
    }
}

TEST(Windows1252Test, SequencesAreFoundWhereverTheAsciiRunsEnd) {
    // ASCII runs of every length around the eight bytes tested at a time.
    for (int before = 0; before <= 18; ++before) {
        for (int after = 0; after <= 9; ++after) {
            const String ascii = String(std::string(before, 'a').c_str());
            const String tail = String(std::string(after, 'z').c_str());
            int sequences = 0;
            EXPECT_EQ(IsUtf8Text(ascii + "\xC3\xA9" + tail + "\xE2\x82\xAC", sequences), 1);
            EXPECT_EQ(sequences, 2) << before << " " << after;
            EXPECT_EQ(IsUtf8Text(ascii + "\xE9" + tail, sequences), 0) << before << " " << after;
            EXPECT_EQ(IsUtf8Text(ascii + tail + "\xC3", sequences), 0) << before << " " << after;
            sequences = 0;
            EXPECT_EQ(IsUtf8Text(ascii + tail, sequences), 1);
            EXPECT_EQ(sequences, 0) << before << " " << after;
        }
    }
}

} // namespace
} // namespace vpg
