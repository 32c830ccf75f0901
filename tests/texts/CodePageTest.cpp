/*
 * Checks the conversion of Windows-1252, Windows-1251 and UTF-8 bytes to UTF-8 text. A byte that
 * stands for no character becomes one replacement character, so damage never swallows its
 * neighbours. Mixed texts keep well-formed UTF-8 and read the other bytes in a given code page.
 * The last two tests check the character tables themselves.
 */
#include "texts/CodePage.h"

#include "foundation/EntityConversionData.h"
#include "texts/CodePageData.h"

#include <gtest/gtest.h>

namespace vpg {
namespace {

// U+FFFD, the replacement character, in its three UTF-8 bytes.
const std::string kReplacement = "\xEF\xBF\xBD";

TEST(CodePageTest, ConvertsEveryByteOfTheEightBitPages) {
    struct Case {
        std::string bytes;
        CodePage codePage;
        std::string utf8;
    } cases[] = {
        {"Abc", CodePage::Windows1252, "Abc"},
        {"\x80", CodePage::Windows1252, "\xE2\x82\xAC"}, // euro sign
        {"\xE9t\xE9", CodePage::Windows1252, "\xC3\xA9t\xC3\xA9"},
        {"\x81\x8D\x8F\x90\x9D", CodePage::Windows1252,
         kReplacement + kReplacement + kReplacement + kReplacement + kReplacement},
        {"\xC0\xFF", CodePage::Windows1251, "\xD0\x90\xD1\x8F"}, // A and ya
        {"\xA8\xB8", CodePage::Windows1251, "\xD0\x81\xD1\x91"}, // Yo and yo
        {"\x98", CodePage::Windows1251, kReplacement},
        {"\x88", CodePage::Windows1251, "\xE2\x82\xAC"},
        {"\t\n\r", CodePage::Windows1252, "\t\n\r"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.utf8, ToUtf8(c.bytes, c.codePage)) << c.bytes;
    }
}

TEST(CodePageTest, Utf8KeepsWellFormedSequencesAndReplacesEveryOtherByte) {
    // C0 AF is an overlong form and E2 82 a sequence cut off before its third byte. Each gives two
    // replacements, one per byte, not one for the sequence.
    struct Case {
        std::string bytes;
        std::string utf8;
    } cases[] = {
        {"caf\xC3\xA9", "caf\xC3\xA9"},
        {"\xD0\x9F\xD1\x80\xD0\xB8", "\xD0\x9F\xD1\x80\xD0\xB8"},
        {"a\xE9z", "a" + kReplacement + "z"},
        {"\xC0\xAF", kReplacement + kReplacement},
        {"\xE2\x82", kReplacement + kReplacement},
        {"", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.utf8, ToUtf8(c.bytes, CodePage::Utf8)) << c.bytes;
    }
}

TEST(CodePageTest, MixedTextsKeepUtf8AndReadOtherBytesInTheCodePage) {
    EXPECT_EQ("caf\xC3\xA9 \xC3\xA9t\xC3\xA9",
              MixedTextToUtf8("caf\xC3\xA9 \xE9t\xE9", CodePage::Windows1252));
    // The byte E9 was an accented e under Windows-1252 above; here it is a Cyrillic letter, so the
    // result depends on the page passed in.
    EXPECT_EQ("\xD0\x99 \xD0\xB9", MixedTextToUtf8("\xD0\x99 \xE9", CodePage::Windows1251));
    EXPECT_EQ(kReplacement, MixedTextToUtf8("\x81", CodePage::Windows1252));
}

TEST(CodePageTest, Windows1252AgreesWithTheEntityTablesAndLatin1) {
    for (int byte = 0; byte < 256; ++byte) {
        const int character = kWindows1252Characters[byte];
        if (byte >= 0x80 && byte < 0xA0) {
            const int assigned = kWindows1252Controls[byte - 0x80];
            // An entry equal to its own byte marks a position without a character, which the code
            // page table holds as 0xFFFD.
            EXPECT_EQ(assigned == byte ? 0xFFFD : assigned, character) << byte;
        } else {
            EXPECT_EQ(byte, character);
        }
    }
}

TEST(CodePageTest, Windows1251HoldsTheWholeCyrillicAlphabet) {
    for (int byte = 0xC0; byte <= 0xFF; ++byte) {
        // The 64 letters lie in Unicode order, from 0xC0 at U+0410 to 0xFF at U+044F.
        EXPECT_EQ(0x410 + byte - 0xC0, kWindows1251Characters[byte]);
    }
    for (int byte = 0; byte < 0x80; ++byte) {
        EXPECT_EQ(byte, kWindows1251Characters[byte]);
    }
}

} // namespace
} // namespace vpg
