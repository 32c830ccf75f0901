/*
 * Checks the String methods that convert characters in place: tabs, UTF-16, DOS and Mac bytes,
 * curly quotes, quoted-printable, URL escapes and terminal escape sequences. The tests build a
 * String from a literal, call one method on it and compare the changed text, mostly by walking a
 * table of cases. Where zero bytes matter, Bytes fills the String and Text reads it back, both
 * with an explicit length.
 */
#include "foundation/String.h"

#include <gtest/gtest.h>

#include <string>

namespace vpg {
namespace {

// Goes by the String's own length and not by the first zero byte, so a zero byte wrongly left in a
// result makes the comparison fail.
std::string Text(const String& s) {
    return std::string(s.GetText(), static_cast<std::size_t>(s.GetLength()));
}

// The explicit length keeps zero bytes, which UTF-16 text is full of: "A\0B\0" arrives as 4 bytes,
// where a plain C string would end after "A".
String Bytes(const std::string& bytes) {
    String s;
    s.AssignBytes(bytes.data(), static_cast<int>(bytes.size()));
    return s;
}

TEST(StringCharactersTest, ExpandTabs) {
    struct Case {
        const char* text;
        // A tab fills up to the next multiple of the size: with size 4, "ab" gets 2 spaces and
        // "abcd", already at a stop, gets 4. A size of 20 gives just 17 spaces at the start of a
        // line.
        int tabSize;
        std::string expected;
    } cases[] = {
        {"\ta\tb", 8, std::string(8, ' ') + "a" + std::string(7, ' ') + "b"},
        {"ab\tc", 4, "ab  c"},
        {"abcd\tc", 4, "abcd    c"},
        {"\t\t", 2, "    "},
        {"a\tb", 0, "a b"}, // a size below 1 is taken as 1
        {"a\tb", -3, "a b"},
        {"\tb", 20, std::string(17, ' ') + "b"},
        {"no tabs", 8, "no tabs"},
    };
    for (const Case& c : cases) {
        String s(c.text);
        EXPECT_EQ(s.ExpandTabs(c.tabSize), 1);
        EXPECT_EQ(Text(s), c.expected) << c.text << " " << c.tabSize;
    }
}

TEST(StringCharactersTest, Utf16ToUtf8) {
    struct Case {
        std::string bytes;
        int bigEndian;
        // In these cases 1 means that the converted text is plain ASCII or empty, 0 that it holds
        // some other character.
        int result;
        // A surrogate without its partner becomes U+FFFD (EF BF BD), and the unit after it is
        // still converted, as the "A" shows.
        std::string expected;
    } cases[] = {
        {std::string("\xE9\x00", 2), 0, 0, "\xC3\xA9"},
        {std::string("\x00\xE9", 2), 1, 0, "\xC3\xA9"},
        {std::string("A\0B\0", 4), 0, 1, "AB"},
        {std::string("A\0B\0C", 5), 0, 1, "AB"},   // an odd last byte is ignored
        {std::string("A\0\0\0B\0", 6), 0, 1, "A"}, // a zero unit ends the text
        {std::string("\xAC\x20", 2), 0, 0, "\xE2\x82\xAC"},
        {std::string("\x3D\xD8\x00\xDE", 4), 0, 0, "\xF0\x9F\x98\x80"}, // U+1F600
        {std::string("\xD8\x3D", 2), 1, 0, "\xEF\xBF\xBD"},             // lone high
        {std::string("\xDE\x00\x00\x41", 4), 1, 0,
         "\xEF\xBF\xBD"
         "A"}, // lone low
        {std::string("\xD8\x3D\x00\x41", 4), 1, 0,
         "\xEF\xBF\xBD"
         "A"}, // high, no low
        {std::string(""), 0, 1, ""},
    };
    for (const Case& c : cases) {
        String s = Bytes(c.bytes);
        EXPECT_EQ(s.Utf16ToUtf8(c.bigEndian), c.result) << c.bytes.size();
        EXPECT_EQ(Text(s), c.expected) << c.bytes.size();
    }
}

TEST(StringCharactersTest, DosToLatin1) {
    struct Case {
        std::string text;
        int replaceBoxes;
        // With 1, characters that have no counterpart become question marks; with 0 they keep
        // their byte, as 0xB0 does.
        int questionMarks;
        int countBoxes;
        std::string expected;
        // This is not the number of box characters: three rules in a row count 2. Counting does
        // not depend on replacing, so the second case leaves the text alone and still counts 2.
        int count;
    } cases[] = {
        {"\xC4\xC4\xC4", 1, 0, 1, "---", 2},
        {"\xC4\xC4\xC4", 0, 0, 1, "\xC4\xC4\xC4", 2},
        {"\xC4\xC4\xC4", 1, 0, 0, "\xC4\xC4\xC4", 0}, // boxes untouched without ? or count
        {"\xCD\xCB\xCD\xBA", 1, 1, 0, "=+=|", 1},
        {"\xDA\xC4\xBF", 1, 0, 1, "+-+", 1},
        {"\xC9\xC4", 1, 0, 1, "+-", 0}, // a double joint followed by a single rule
        {"\x80\x81\x9E\xFA\xFC\xE1", 0, 0, 0, "\xC7\xFC..n\xE1", 0},
        {"\xE1\xB0\xFF", 0, 1, 0, "???", 0},
        {"\xB0", 0, 0, 0, "\xB0", 0},
        {"plain", 1, 1, 1, "plain", 0},
    };
    for (const Case& c : cases) {
        String s = Bytes(c.text);
        int counter = 0;
        EXPECT_EQ(s.DosToLatin1(c.replaceBoxes, c.questionMarks, c.countBoxes, &counter), 1);
        EXPECT_EQ(Text(s), c.expected);
        EXPECT_EQ(counter, c.count) << c.expected;
    }
    // The counter may be null; the boxes are replaced all the same.
    String s("\xC4\xC4");
    EXPECT_EQ(s.DosToLatin1(1, 1, 1, nullptr), 1);
    EXPECT_STREQ(s.GetText(), "--");
}

TEST(StringCharactersTest, MacAndSmartQuotes) {
    // The last byte, 0x93, must pass through unchanged here, although SmartQuotesToAscii turns the
    // same byte into a double quote.
    String mac("\xD2x\xD3 \xD5 \xD4 \x96\xA5 \xAE \xB4 \x93");
    mac.MacQuotesToAscii();
    EXPECT_STREQ(mac.GetText(), "\"x\" ' ` -- > * \x93");

    struct Case {
        const char* text;
        // With 0, byte 0x96 becomes one hyphen and 0x97 two, so the text can grow, also at its
        // very end; with 1 both bytes stay.
        int keepDashes;
        const char* expected;
    } cases[] = {
        {"\x91q\x92 \x93x\x94 \x95\xA0", 0, "`q' \"x\" - "},
        {"a\x96"
         "b\x97"
         "c\x97",
         0, "a-b--c--"},
        {"a\x96"
         "b\x97"
         "c",
         1,
         "a\x96"
         "b\x97"
         "c"},
    };
    for (const Case& c : cases) {
        String s(c.text);
        s.SmartQuotesToAscii(c.keepDashes);
        EXPECT_STREQ(s.GetText(), c.expected);
    }
}

TEST(StringCharactersTest, QuotesAreFoundAtEveryPlaceOfLongTexts) {
    // Long ASCII runs are passed over in blocks: a quote in any place of a
    // block, in the last bytes or next to another must still be converted.
    for (int length = 1; length <= 40; ++length) {
        for (int at = 0; at < length; ++at) {
            std::string text(static_cast<std::size_t>(length), 'a');
            // Both conversions turn 0x92 into an apostrophe, so one expected text serves for both.
            text[static_cast<std::size_t>(at)] = '\x92';
            std::string expected = text;
            expected[static_cast<std::size_t>(at)] = '\'';
            String smart(text.c_str());
            smart.SmartQuotesToAscii(0);
            ASSERT_EQ(std::string(smart.GetText()), expected) << length << " " << at;
            String mac(text.c_str());
            mac.MacQuotesToAscii();
            ASSERT_EQ(std::string(mac.GetText()), expected) << length << " " << at;
            if (at + 1 < length) {
                // The neighbouring quote is tried with SmartQuotesToAscii alone, since 0x93 is no
                // quote to MacQuotesToAscii.
                text[static_cast<std::size_t>(at + 1)] = '\x93';
                expected[static_cast<std::size_t>(at + 1)] = '"';
                String pair(text.c_str());
                pair.SmartQuotesToAscii(0);
                ASSERT_EQ(std::string(pair.GetText()), expected) << length << " " << at;
            }
        }
    }
    // The same check for DosToLatin1: a single byte to convert, after 33 ASCII characters and at
    // the very end.
    String dos(std::string(33, 'x').append("\x82").c_str());
    dos.DosToLatin1(0, 0, 0, nullptr);
    EXPECT_EQ(std::string(dos.GetText()), std::string(33, 'x').append("\xE9"));
}

TEST(StringCharactersTest, DecodeQuotedPrintable) {
    struct Case {
        // A decoded character is not read again: "a=3D41" gives "a=41" and not "aA". An "="
        // without two hex digits after it stays as it is, and decoding goes on behind it.
        const char* text;
        // With 1, only codes of printable ASCII are decoded: "=20" becomes a space, while "=E9"
        // stays as written.
        int printableOnly;
        const char* expected;
    } cases[] = {
        {"caf=E9", 0, "caf\xE9"}, {"caf=E9", 1, "caf=E9"}, {"a=3D41", 0, "a=41"},
        {"x=20y", 1, "x y"},      {"soft=", 0, "soft="},   {"=4", 0, "=4"},
        {"=zz=41", 0, "=zzA"},    {"=41=42", 0, "AB"},     {"=3d", 0, "="},
        {"end=4", 0, "end=4"},
    };
    for (const Case& c : cases) {
        String s(c.text);
        s.DecodeQuotedPrintable(c.printableOnly);
        EXPECT_STREQ(s.GetText(), c.expected) << c.text;
    }
}

TEST(StringCharactersTest, DecodeUrlEscapes) {
    struct Case {
        // One pass only: "%2541" becomes "%41" and not "A". The control character "%0A" stays
        // escaped, as do incomplete or invalid codes.
        const char* text;
        const char* expected;
    } cases[] = {
        {"a%20b", "a b"}, {"%41%42", "AB"}, {"%0A", "%0A"}, {"100%", "100%"},
        {"%2541", "%41"}, {"%e9", "\xE9"},  {"%G1", "%G1"}, {"%4", "%4"},
    };
    for (const Case& c : cases) {
        String s(c.text);
        s.DecodeUrlEscapes();
        EXPECT_STREQ(s.GetText(), c.expected) << c.text;
    }
}

TEST(StringCharactersTest, StripEscapeSequences) {
    struct Case {
        const char* text;
        // In mode 1 letters stand for line drawing: "lqqk" becomes "+--+". "Esc (0" switches it
        // on, "Esc (B" off, and so do the two sequences that end in " G": the "q" behind them
        // stays a "q".
        int modeBefore;
        const char* expected;
        int modeAfter;
        // Holds the last unknown sequence only: after "Esc [1m" and "Esc [0m" it names the second.
        const char* message;
    } cases[] = {
        {"\x1B(0lqqk\x1B(B", 0, "+--+", 0, ""},
        {"\x1B(0lqqk", 0, "+--+", 1, ""},
        {"tx n", 1, "+| n", 1, ""},
        {"x\x1B(Bx", 1, "|x", 0, ""},
        {"\x1B[0mred", 0, "red", 0, "Unknown Escape sequence : ESC [0m"},
        {"\x1B[1m\x1B[0mab", 0, "ab", 0, "Unknown Escape sequence : ESC [0m"},
        {"a\x1B[12;5 Gq", 1, "aq", 0, ""},
        {"k\x1B[; Gq", 1, "+q", 0, ""},
        {"end\x1B", 0, "end", 0, "Unknown Escape sequence : ESC "},
        {"plain", 0, "plain", 0, ""},
    };
    for (const Case& c : cases) {
        String s(c.text);
        // The mode goes in and comes out through the same variable, so a text that ends in line
        // drawing hands the mode on to the next call.
        int mode = c.modeBefore;
        int found = 0;
        String message;
        EXPECT_EQ(s.StripEscapeSequences(&mode, &found, message), 1);
        EXPECT_STREQ(s.GetText(), c.expected) << c.expected;
        EXPECT_EQ(mode, c.modeAfter) << c.expected;
        EXPECT_STREQ(message.GetText(), c.message) << c.expected;
        // Any escape character counts as found, known or not, even a bare one at the end.
        EXPECT_EQ(found, std::string(c.text).find('\x1B') != std::string::npos ? 1 : 0);
    }
    // Mode and found may both be null; the message must still replace the old content.
    String s("\x1B[2J");
    String message("untouched");
    EXPECT_EQ(s.StripEscapeSequences(nullptr, nullptr, message), 1);
    EXPECT_STREQ(message.GetText(), "Unknown Escape sequence : ESC [2J");
}

} // namespace
} // namespace vpg
