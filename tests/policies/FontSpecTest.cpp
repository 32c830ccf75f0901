/*
 * Checks the values a FontSpec starts with and how its setters adjust what they are given. Setting
 * a face name also picks a width factor from the table in FontWidthFactorData, black is turned
 * into an empty colour, and the line height is kept from falling below the size. A separate flag
 * records that a font was set explicitly, and the last test shows which ways of copying and
 * resetting carry it along.
 */
#include "policies/FontSpec.h"
#include "policies/FontWidthFactorData.h"

#include <gtest/gtest.h>

namespace vpg {
namespace {

TEST(FontSpecTest, ANewFontHasTheResetValues) {
    FontSpec font;
    EXPECT_EQ(font.GetFaceName().GetLength(), 0);
    EXPECT_EQ(font.GetFontName().GetLength(), 0);
    EXPECT_EQ(font.GetColour().GetLength(), 0);
    EXPECT_EQ(font.GetFontNumber(), -1);
    EXPECT_EQ(font.GetSize(), 12);
    EXPECT_EQ(font.GetLineHeight(), 14);
    EXPECT_DOUBLE_EQ(font.GetWidthFactor(), 1.0);
    EXPECT_EQ(font.IsProportional(), 1);
    EXPECT_EQ(font.GetOption(), 0);
    EXPECT_EQ(font.IsBold(), 0);
    EXPECT_EQ(font.IsItalic(), 0);
    EXPECT_EQ(font.IsExplicitlySet(), 0);
}

TEST(FontSpecTest, FaceNamesGiveTheirWidthFactors) {
    struct Case {
        const char* face;
        double factor;
    };
    const Case cases[] = {
        {"Courier New", 1.45},  {"COURIER NEW", 1.45}, {"Comic Sans MS", 1.2},
        {"arial narrow", 0.85}, {"Wingdings", 2.0},    {"David", 1.0},
        {"MS Serif", 0.95},
    };
    // A new font for each case, so that a factor left from the previous face cannot pass for the
    // right one. The lookup ignores letter case, but the name is stored as it was given.
    for (const Case& c : cases) {
        FontSpec font;
        font.SetFaceName(String(c.face));
        EXPECT_DOUBLE_EQ(font.GetWidthFactor(), c.factor) << c.face;
        EXPECT_STREQ(font.GetFaceName().GetText(), c.face);
        EXPECT_EQ(font.IsExplicitlySet(), 1);
    }
    FontSpec font;
    font.SetFaceName(String("Arial"));
    font.SetFaceName(String("Arial "));
    // The trailing blank is kept in the stored name, while the factor must still be 1.1.
    EXPECT_STREQ(font.GetFaceName().GetText(), "Arial ");
    EXPECT_DOUBLE_EQ(font.GetWidthFactor(), 1.1);
    font.SetFaceName(String("Helvetica"));
    EXPECT_DOUBLE_EQ(font.GetWidthFactor(), 1.1);
}

TEST(FontSpecTest, TheWidthTableHoldsFortyNineDistinctFaces) {
    int count = 0;
    for (const FaceWidthFactor& entry : kFaceWidthFactors) {
        ASSERT_NE(entry.face, nullptr);
        EXPECT_GT(entry.factor, 0.0);
        // Compares each face with those before it, so every pair is looked at once; count doubles
        // as the number of entries already seen.
        for (int i = 0; i < count; ++i) {
            EXPECT_FALSE(String(entry.face).Equals(kFaceWidthFactors[i].face, 0, 0)) << entry.face;
        }
        ++count;
    }
    EXPECT_EQ(count, 49);
}

TEST(FontSpecTest, BlackIsStoredAsNoColour) {
    for (const char* black : {"black", "BLACK", "#000000", "000000"}) {
        FontSpec font;
        font.SetColour(String(black));
        EXPECT_EQ(font.GetColour().GetLength(), 0) << black;
    }
    FontSpec font;
    font.SetColour(String("navy"));
    EXPECT_STREQ(font.GetColour().GetText(), "navy");
    // Unlike a face name, a colour does not mark the font as explicitly set.
    EXPECT_EQ(font.IsExplicitlySet(), 0);
}

TEST(FontSpecTest, TheLineHeightIsNeverBelowTheSize) {
    FontSpec font;
    font.SetSize(20);
    font.SetLineHeight(22);
    EXPECT_EQ(font.GetLineHeight(), 22);
    // 18 is below the size of 20, so 20 is what gets stored.
    font.SetLineHeight(18);
    EXPECT_EQ(font.GetLineHeight(), 20);
}

TEST(FontSpecTest, CopiesAndExplicitlySet) {
    FontSpec source;
    source.SetSize(9);
    source.SetBold(1);
    source.SetFontNumber(105);
    source.SetProportional(0);
    FontSpec copy(source);
    EXPECT_EQ(copy.IsExplicitlySet(), 1);
    EXPECT_EQ(copy.GetSize(), 9);
    EXPECT_EQ(copy.IsBold(), 1);
    EXPECT_EQ(copy.GetFontNumber(), 105);
    EXPECT_EQ(copy.IsProportional(), 0);

    FontSpec plain;
    // CopyValues takes the size but leaves the receiver's own flag alone; Assign, like the copy
    // constructor, takes the flag as well.
    plain.CopyValues(copy);
    EXPECT_EQ(plain.IsExplicitlySet(), 0);
    EXPECT_EQ(plain.GetSize(), 9);
    plain.Assign(copy);
    EXPECT_EQ(plain.IsExplicitlySet(), 1);

    plain.Reset();
    EXPECT_EQ(plain.GetSize(), 12);
    // Reset restores the values only, so a font that was marked as explicitly set stays marked.
    EXPECT_EQ(plain.IsExplicitlySet(), 1);
}

} // namespace
} // namespace vpg
