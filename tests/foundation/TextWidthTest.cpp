/*
 * Checks text measuring against the standard font metrics, first in unscaled font units, then in
 * twips and points derived from them. Most expected values are written out as numbers; the entity
 * cases take theirs from the metrics table or from a second measurement with entity handling off.
 * The tests share no state and can run in any order.
 */
#include "foundation/TextWidth.h"

#include "foundation/String.h"
#include "output/pdf/StandardFontMetrics.h"

#include <gtest/gtest.h>

#include <string>

namespace vpg {
namespace {

// Reads the table entry directly, so the entity sums follow the metrics. The row must exist,
// because the returned pointer is used unchecked.
int Width(unsigned char c, int row) {
    return StandardFontMetrics::Get().pGetFont(row)->GetMeasuredWidth(c);
}

// With bold and italic both set, row -1 gives 667 but row 0 gives 722, which shows that the row
// decides.
TEST(TextWidthTest, WidthOfAInTheRows) {
    const struct {
        int bold, italic, fontRow, expected;
    } cases[] = {
        {0, 0, -1, 722}, // Times Roman
        {1, 0, -1, 722}, // Times Bold
        {0, 1, -1, 611}, // Times Italic
        {1, 1, -1, 667}, // Times Bold Italic
        {0, 0, 0, 722},  {0, 0, 2, 611},
        {0, 0, 4, 722},  {1, 1, 0, 722}, // a named row wins over the style
        {0, 1, 5, 611},                  // a row outside the table falls back to the style
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TextWidth("A", 0, c.bold, c.italic, 0, 0, c.fontRow), c.expected)
            << "bold " << c.bold << " italic " << c.italic << " row " << c.fontRow;
    }
}

// Each adjacent pair is adjusted by itself: AVA holds two pairs, so 2166 - 270 = 1896.
TEST(TextWidthTest, KerningOfAV) {
    EXPECT_EQ(TextWidth("AV", 0, 0, 0, 0, 0, 0), 722 + 722);
    EXPECT_EQ(TextWidth("AV", 0, 0, 0, 0, 1, 0), 722 + 722 - 135);
    EXPECT_EQ(TextWidth("AV", 0, 0, 0, 0, 1, 4), 722 + 667 - 80);
    EXPECT_EQ(TextWidth("AVA", 0, 0, 0, 0, 1, 0), 3 * 722 - 2 * 135);
}

// Fixed pitch overrides style, row, kerning and entity handling: "&amp;" stays five characters, 5
// * 600 = 3000.
TEST(TextWidthTest, FixedPitchIs600PerCharacter) {
    EXPECT_EQ(TextWidth("abc", 1, 0, 0, 0, 0, -1), 1800);
    EXPECT_EQ(TextWidth("abc", 1, 1, 1, 1, 1, 4), 1800);
    EXPECT_EQ(TextWidth("&amp;", 1, 0, 0, 1, 0, -1), 3000);
    EXPECT_EQ(TextWidth("", 1, 0, 0, 0, 0, -1), 0);
    EXPECT_EQ(TextWidth(nullptr, 0, 0, 0, 0, 0, -1), 0);
}

TEST(TextWidthTest, CharactersWithoutAWidthCountTheDefault) {
    EXPECT_EQ(TextWidth("\t", 0, 0, 0, 0, 0, 0), 56);
    EXPECT_EQ(TextWidth("\x81", 0, 0, 0, 0, 0, 0), 56);
    EXPECT_EQ(TextWidth("\n", 0, 0, 0, 0, 0, 0), 70);
    EXPECT_EQ(TextWidth("\xE9", 0, 0, 0, 0, 0, 0), 444); // e acute in Windows-1252
}

// A recognised entity adds the width of '&' alone, whatever character it names. With the flag off,
// all five characters of "&amp;" count.
TEST(TextWidthTest, EntitiesCountAsOneAmpersand) {
    int amp = Width('&', 0);
    const struct {
        const char* text;
        int expected;
    } cases[] = {
        {"&amp;", amp},
        {"&eacute;", amp},                                         // ';' 7 after the '&'
        {"&thetasym;", TextWidth("&thetasym;", 0, 0, 0, 0, 0, 0)}, // too long: every character
        {"&nbsp x", TextWidth("&nbsp x", 0, 0, 0, 0, 0, 0)},       // a blank ends the scan
        {"a&lt;b", Width('a', 0) + amp + Width('b', 0)},
        {"&", amp},
        {"&;", amp},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TextWidth(c.text, 0, 0, 0, 1, 0, 0), c.expected) << c.text;
    }
    EXPECT_EQ(TextWidth("&amp;", 0, 0, 0, 0, 0, 0),
              amp + Width('a', 0) + Width('m', 0) + Width('p', 0) + Width(';', 0));
}

// The scaled width is cut to a whole number before the 2% is added: AV gives 1309 * 0.2 = 261.8,
// then 261, then 266. Cutting only once at the end would give 267.
TEST(TextWidthTest, TwipsAndPoints) {
    // "mm" is 1556 in Times Roman: 12 points give 373 twips, 2% wider 380.
    EXPECT_EQ(TextWidthTwips("mm", 12, 0, 0, 0, 0, 0), 380);
    // Ten characters of fixed pitch (6000) at 10 points: 1200 twips, 1224 with 2%.
    EXPECT_EQ(TextWidthTwips("abcdefghij", 10, 0, 1, 0, 0, 0), 1224);
    // 10% extra: 1200 -> 1320 -> 1346.
    EXPECT_EQ(TextWidthTwips("abcdefghij", 10, 10, 1, 0, 0, 0), 1346);
    // A width of 1000 at 10 points: 200 twips, 204 with 2%, 11 points.
    EXPECT_EQ(TextWidthTwips("\x97", 10, 0, 0, 0, 0, 0), 204); // em dash, 1000 wide
    // Points are whole twips / 20 plus one: 204 / 20 + 1 = 11, and empty text still gives 1.
    EXPECT_EQ(TextWidthPoints("\x97", 10, 0, 0, 0, 0, 0), 11);
    EXPECT_EQ(TextWidthPoints("", 10, 0, 0, 0, 0, 0), 1);
    // Measured with kerning.
    EXPECT_EQ(TextWidthTwips("AV", 10, 0, 0, 0, 0, 0),
              static_cast<int>(static_cast<int>((722 + 722 - 135) * 10 * 0.02) * 1.02));
}

// With a first argument of 0 the characters are counted, not measured: 4 * 12 * 10 = 480, and 50%
// extra makes 720.
TEST(TextWidthTest, StringWidths) {
    EXPECT_EQ(StringWidthTwips(0, String("abcd"), 12, 0), 480);
    EXPECT_EQ(StringWidthTwips(0, String("abcd"), 12, 50), 720);
    EXPECT_EQ(StringWidthTwips(0, String(""), 12, 0), 0);
    EXPECT_EQ(StringWidthTwips(1, String("mm"), 12, 0), 380);
    EXPECT_EQ(StringWidthTwips(1, String("&amp;"), 12, 0),
              TextWidthTwips("&amp;", 12, 0, 0, 0, 0, 0));
    EXPECT_EQ(StringWidthPoints(String("\x97"), 10, 0, 0, 0, 0, 0), 11);
    EXPECT_EQ(StringWidthPoints(String("abcdefghij"), 10, 0, 1, 0, 0, 0), 1224 / 20 + 1);
}

// Five million characters pass the int limit once each is wider than 429 units. The result stays
// at the maximum, also after scaling by 72 * 0.02 = 1.44.
TEST(TextWidthTest, HugeTextsDoNotOverflow) {
    std::string text(5'000'000, 'W');
    EXPECT_EQ(TextWidth(text.c_str(), 0, 0, 0, 0, 0, 0), 2147483647);
    EXPECT_EQ(TextWidthTwips(text.c_str(), 72, 0, 0, 0, 0, 0), 2147483647);
}

} // namespace
} // namespace vpg
