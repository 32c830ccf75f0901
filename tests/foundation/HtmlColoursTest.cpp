/*
 * Checks the helpers that turn colours, alignment words and font sizes into the forms HTML uses.
 * NormaliseHtmlColour handles names and hex digits, RgbToHex handles fractions, and
 * ParseColourValue accepts either kind. The font size tests cover the step from points to HTML
 * sizes, the step back, and the rounding that the policies control.
 */
#include "foundation/HtmlColours.h"

#include "policies/FC.h"

#include <gtest/gtest.h>

namespace vpg {
namespace {

// Hex digits that stand for a named colour become the name, and others get a '#' and capitals. A
// name is kept as written: MAGENTA stays, though #FF00FF gives Fuchsia. The output is written even
// when the result is 0, so Orange is refused but still comes out as ORANGE.
TEST(HtmlColoursTest, NormaliseHtmlColour) {
    const struct {
        const char* colour;
        int acceptable;
        const char* out;
    } cases[] = {
        {"", 1, ""},
        {"navy", 1, "navy"},
        {"MAGENTA", 1, "MAGENTA"},
        {"#000080", 1, "Navy"},
        {"000080", 1, "Navy"},
        {"#abcdef", 1, "#ABCDEF"},
        {"abcdef", 1, "#ABCDEF"},
        {"#FF00FF", 1, "Fuchsia"},
        {"#ff0000", 1, "Red"},
        {"#c0c0c0", 1, "Silver"},
        {"#12345", 0, "#12345"},
        {"#1234567", 0, "#1234567"},
        {"12345G", 0, "12345G"},
        {"#12345g", 0, "#12345G"},
        {"Orange", 0, "ORANGE"},
        {"Bluish", 0, "BLUISH"},
        {"Red ", 0, "Red "},
    };
    for (const auto& c : cases) {
        String out("previous");
        EXPECT_EQ(NormaliseHtmlColour(String(c.colour), out), c.acceptable) << c.colour;
        EXPECT_STREQ(out.GetText(), c.out) << c.colour;
    }
}

TEST(HtmlColoursTest, NormaliseInPlace) {
    String colour("ffff00");
    EXPECT_EQ(NormaliseHtmlColour(colour, colour), 1);
    EXPECT_STREQ(colour.GetText(), "Yellow");
}

// The digits fit a fraction multiplied by 256 with the rest cut off: 0.6 gives 153.6 and so 99,
// and 0.0039 gives 0.998 and so 00. Results are held between 00 and FF, which is why 2.0 gives FF
// and -0.2 gives 00.
TEST(HtmlColoursTest, RgbToHex) {
    EXPECT_STREQ(RgbToHex(1.0, 0.5, 0.25).GetText(), "FF8040");
    EXPECT_STREQ(RgbToHex(-0.2, 2.0, 0.999).GetText(), "00FFFF");
    EXPECT_STREQ(RgbToHex(0, 0, 0).GetText(), "000000");
    EXPECT_STREQ(RgbToHex(0.04, 0.0039, 0.6).GetText(), "0A0099");
}

// Three fractions are turned into hex digits and then into a name if there is one: 0.5 three times
// is 808080, which is Gray. Unlike NormaliseHtmlColour, a failure leaves the output unchanged.
TEST(HtmlColoursTest, ParseColourValue) {
    const struct {
        const char* text;
        int result;
        const char* out;
    } cases[] = {
        {"1,0,0", 1, "Red"},
        {"0.5,0.5,0.5", 1, "Gray"},
        {"0.5, 0.25, 1", 1, "#8040FF"},
        {"1,0", 0, "unchanged"},
        {"1,x,0", 0, "unchanged"},
        {",,", 0, "unchanged"},
        {"teal", 1, "teal"},
        {"#008080", 1, "Teal"},
        {"Orange", 0, "unchanged"},
        {"", 1, ""},
    };
    for (const auto& c : cases) {
        String out("unchanged");
        EXPECT_EQ(ParseColourValue(String(c.text), out), c.result) << c.text;
        EXPECT_STREQ(out.GetText(), c.out) << c.text;
    }
}

TEST(HtmlColoursTest, AlignmentCode) {
    const struct {
        const char* word;
        int code;
    } cases[] = {{"Left", 1}, {"l", 1}, {"CENTRE", 2}, {"center", 2}, {"right", 3}, {"Justify", 4},
                 {"j", 4},    {"", 0},  {"middle", 0}, {" left", 0},  {nullptr, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(AlignmentCode(c.word), c.code) << (c.word ? c.word : "(null)");
    }
}

// The two conversions do not undo each other: 22 points give size 5, but size 5 gives 18 points.
// Values beyond either end take the nearest size.
TEST(HtmlColoursTest, FontSizes) {
    const struct {
        int points, size;
    } toSize[] = {{-5, 1}, {0, 1},  {8, 1},  {9, 2},  {11, 2}, {12, 3}, {13, 3},
                  {14, 4}, {16, 4}, {17, 5}, {22, 5}, {23, 6}, {100, 6}};
    for (const auto& c : toSize) {
        EXPECT_EQ(PointsToHtmlFontSize(c.points), c.size) << c.points;
    }
    const struct {
        int size, points;
    } toPoints[] = {{-1, 8}, {0, 8},  {1, 8},  {2, 10}, {3, 12},
                    {4, 14}, {5, 18}, {6, 24}, {7, 28}, {9, 28}};
    for (const auto& c : toPoints) {
        EXPECT_EQ(HtmlFontSizeToPoints(c.size), c.points) << c.size;
    }
}

// The results match a trip through the HTML size and back: 20 points are size 5, which is 18
// points. Mostly this rounds down, but 5 points go up to 8, the smallest.
TEST(HtmlColoursTest, RoundToHtmlFontPoints) {
    FC policies;
    policies.htmlVersionToBeTargeted.SetValue(1);
    const struct {
        int points, rounded;
    } cases[] = {{11, 10}, {13, 12}, {20, 18}, {30, 24}, {8, 8}, {5, 8}, {14, 14}};
    for (const auto& c : cases) {
        EXPECT_EQ(RoundToHtmlFontPoints(policies, c.points), c.rounded) << c.points;
    }
    policies.addFontStyleMarkup.SetValue(1);
    EXPECT_EQ(RoundToHtmlFontPoints(policies, 11), 10); // the first HTML version rounds
    // Points stay exact only here, with font style markup on and a version other than the first;
    // switching the markup off brings the rounding back.
    policies.htmlVersionToBeTargeted.SetValue(2);
    EXPECT_EQ(RoundToHtmlFontPoints(policies, 11), 11);
    policies.addFontStyleMarkup.SetValue(0);
    EXPECT_EQ(RoundToHtmlFontPoints(policies, 11), 10);
}

} // namespace
} // namespace vpg
