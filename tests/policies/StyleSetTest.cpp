/*
 * Checks how a style set works out the font of each document style from the policies.
 * SetDefaultStyles starts from the base size or from the font policies that are set, then derives
 * the headings, contents levels and code from them. Named fonts can be added and assigned to
 * styles afterwards, and a style name that matches nothing is reported through the message sink of
 * the policies.
 */
#include "policies/StyleSet.h"

#include "policies/FC.h"

#include "FCTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vpg {
namespace {

using testing::ShowMessage;
using testing::ShownMessages;

// Raises the set flag as well, so the size stands as a chosen value and not as a default.
void SetBaseSize(FC& policies, int size) {
    policies.baseFontSizeInPts.SetValue(size);
    policies.baseFontSizeInPts.SetSetFlag(1);
}

TEST(StyleSetTest, FontsFromTheBaseSize) {
    FC policies;
    SetBaseSize(policies, 12);
    StyleSet styles;
    styles.SetDefaultStyles(policies);
    // With a base of 12, heading 1 gets 16, headings 2 and 3 get 14 and heading 4 gets 12, with
    // italics on the even levels. The contents levels go 13, 12 and, at level 4, 11. An offset
    // added to kHeading1Style or kToc1Style is the level minus one.
    struct Case {
        int style;
        const char* face;
        int size;
        int bold;
        int italic;
    } cases[] = {
        {kNormalStyle, "Times New Roman", 12, 0, 0},
        {kQuotesStyle, "Times New Roman", 12, 0, 1},
        {kTableStyle, "Times New Roman", 12, 0, 0},
        {kCodeStyle, "Courier New", 8, 0, 0},
        {kAllHeadingsStyle, "Arial", 12, 1, 0},
        {kHeading1Style, "Arial", 16, 1, 0},
        {kHeading1Style + 1, "Arial", 14, 1, 1},
        {kHeading1Style + 2, "Arial", 14, 1, 0},
        {kHeading1Style + 3, "Arial", 12, 1, 1},
        {kToc1Style, "Times New Roman", 13, 1, 0},
        {kToc1Style + 1, "Times New Roman", 12, 0, 1},
        {kToc1Style + 3, "Times New Roman", 11, 0, 0},
    };
    for (const Case& c : cases) {
        const FontSpec& font = styles.styleFonts[c.style];
        EXPECT_STREQ(c.face, font.GetFaceName().GetText()) << c.style;
        EXPECT_EQ(c.size, font.GetSize()) << c.style;
        EXPECT_EQ(c.bold, font.IsBold()) << c.style;
        EXPECT_EQ(c.italic, font.IsItalic()) << c.style;
    }
    EXPECT_EQ(0, styles.styleFonts[kPreformattedStyle].IsProportional());
    EXPECT_EQ(100, styles.styleFonts[kNormalStyle].GetFontNumber());
    EXPECT_EQ(161, styles.styleFonts[kHeading1Style].GetFontNumber());
    EXPECT_EQ(176, styles.styleFonts[kToc1Style + 5].GetFontNumber());
}

TEST(StyleSetTest, SmallBaseSizeGivesSmallCode) {
    FC policies;
    SetBaseSize(policies, 6);
    StyleSet styles;
    styles.SetDefaultStyles(policies);
    // A base of 12 gave code at 8, but a base of 6 leaves it at 6, so code is not always smaller
    // than the body text.
    EXPECT_EQ(6, styles.styleFonts[kCodeStyle].GetSize());
}

TEST(StyleSetTest, FontPoliciesThatAreSetGiveTheFonts) {
    FC policies;
    policies.defaultFont.SetText("Verdana, Regular, 11");
    policies.defaultFont.SetSetFlag(1);
    policies.headingFont.SetText("Georgia, Bold, 14");
    policies.headingFont.SetSetFlag(1);
    policies.fixedFont.SetText("Lucida Console, Regular, 9");
    policies.fixedFont.SetSetFlag(1);
    StyleSet styles;
    styles.SetDefaultStyles(policies);
    EXPECT_STREQ("Verdana", styles.styleFonts[kBodyStyle].GetFaceName().GetText());
    EXPECT_EQ(11, styles.styleFonts[kBodyStyle].GetSize());
    EXPECT_STREQ("Georgia", styles.styleFonts[kHeading1Style].GetFaceName().GetText());
    EXPECT_EQ(18, styles.styleFonts[kHeading1Style].GetSize());
    EXPECT_STREQ("Lucida Console", styles.styleFonts[kDiagramStyle].GetFaceName().GetText());
    EXPECT_EQ(9, styles.styleFonts[kDiagramStyle].GetSize());
    // The contents follow the default font and not the heading font: 11 plus 1 gives 12, the same
    // step as from 12 to 13 with the plain base size. Heading 1 is likewise 4 above its own font,
    // 14 to 18.
    EXPECT_EQ(12, styles.styleFonts[kToc1Style].GetSize());
}

TEST(StyleSetTest, HeadingLevelsKeepTheStyleOfTheHeadingFont) {
    FC policies;
    policies.headingFont.SetText("Arial, Italic, 14");
    policies.headingFont.SetSetFlag(1);
    StyleSet styles;
    styles.SetDefaultStyles(policies);
    // The heading font is italic but not bold. Its italics stay on every level tested, while bold
    // is added for levels 1 to 3 only; sizes grow by 4, 2, 2 and 0 from 14.
    struct Case {
        int level;
        int size;
        int bold;
        int italic;
    } cases[] = {
        {1, 18, 1, 1}, {2, 16, 1, 1}, {3, 16, 1, 1}, {4, 14, 0, 1}, {6, 14, 0, 1},
    };
    for (const Case& c : cases) {
        const FontSpec& font = styles.styleFonts[kHeading1Style + c.level - 1];
        EXPECT_EQ(c.size, font.GetSize()) << c.level;
        EXPECT_EQ(c.bold, font.IsBold()) << c.level;
        EXPECT_EQ(c.italic, font.IsItalic()) << c.level;
    }
}

TEST(StyleSetTest, DefinedFontsAndStyles) {
    FC policies;
    // The callback collects into a list shared by all tests that use it, so messages from an
    // earlier test must go before the exact comparison below.
    ShownMessages().clear();
    policies.ownMessageSink.SetReportCallback(ShowMessage);
    StyleSet styles;
    FontSpec big;
    big.SetFaceName(String("Arial"));
    big.SetSize(20);
    big.SetFontName(String("Big"));
    styles.AddFont(big);
    FontSpec other;
    other.SetFaceName(String("Verdana"));
    other.SetFontName(String("big"));
    // "big" differs from "Big" in letter case only, so the second font is not added and the first
    // one, Arial, stays.
    styles.AddFont(other);
    ASSERT_EQ(1, styles.GetDefinedFontCount());
    EXPECT_STREQ("Arial", styles.FindFont(String("BIG"))->GetFaceName().GetText());
    // The style name is found without its space and in lower case.
    styles.DefineStyle(policies, String("heading1"), big);
    EXPECT_EQ(20, styles.styleFonts[kHeading1Style].GetSize());
    // There is no seventh heading style. The list must hold exactly this one error, which also
    // shows that the accepted name above reported nothing.
    styles.DefineStyle(policies, String("Heading 7"), big);
    EXPECT_EQ(std::vector<std::string>{"ERROR: Unknown Style \"Heading 7\""}, ShownMessages());
    styles.stylesFileLoaded = 1;
    // Clearing the fonts also lowers the loaded flag, so the set no longer claims to hold a styles
    // file.
    styles.ClearFonts();
    EXPECT_EQ(0, styles.GetDefinedFontCount());
    EXPECT_EQ(0, styles.stylesFileLoaded);
}

} // namespace
} // namespace vpg
