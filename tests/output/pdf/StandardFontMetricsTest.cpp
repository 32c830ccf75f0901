#include "output/pdf/StandardFontMetrics.h"

#include <gtest/gtest.h>

#include <string>

namespace vpg {
namespace {

const FontMetrics& Row(int row) {
    const FontMetrics* font = StandardFontMetrics::Get().pGetFont(row);
    EXPECT_NE(font, nullptr);
    return *font;
}

TEST(StandardFontMetricsTest, FiveRowsInRowOrder) {
    const StandardFontMetrics& table = StandardFontMetrics::Get();
    ASSERT_EQ(table.GetCount(), 5);
    const char* names[] = {"Times Roman", "Times Roman-Bold", "Times Roman-Italic",
                           "Times Roman-BoldItalic", "Helvetica-Bold"};
    for (int row = 0; row < 5; ++row) {
        EXPECT_STREQ(table.pGetFont(row)->GetName().GetText(), names[row]);
        EXPECT_EQ(table.pGetFont(row)->GetDefaultWidth(), 56);
    }
    EXPECT_EQ(table.pGetFont(-1), nullptr);
    EXPECT_EQ(table.pGetFont(5), nullptr);
}

// Widths sit at the WinAnsi code of each glyph, as the PDF declares.
TEST(StandardFontMetricsTest, WidthsByWinAnsiCode) {
    const struct {
        int row;
        unsigned char code;
        int width;
        const char* glyph;
    } cases[] = {
        {0, 'A', 722, "A"},
        {1, 'A', 722, "A"},
        {2, 'A', 611, "A"},
        {3, 'A', 667, "A"},
        {4, 'A', 722, "A"},
        {0, ' ', 250, "space"},
        {4, ' ', 278, "space"},
        {0, 0x27, 180, "quotesingle"},
        {0, 0x60, 333, "grave"},
        {0, 0x92, 333, "quoteright"},
        {0, 0x93, 444, "quotedblleft"},
        {0, 0x95, 350, "bullet"},
        {0, 0x97, 1000, "emdash"},
        {0, 0x80, 500, "Euro"},
        {0, 0xA0, 250, "no-break space"},
        {0, 0xAD, 333, "soft hyphen"},
        {0, 0xB7, 250, "periodcentered"},
        {0, 0xD8, 722, "Oslash"},
        {0, 0xE9, 444, "eacute"},
        {4, 0xE9, 556, "eacute"},
        {0, 0xFF, 500, "ydieresis"},
        {0, '\n', 70, "line feed"},
        {0, '\r', 70, "carriage return"},
        {3, 27, 70, "escape"},
        {4, '\n', 10, "line feed"},
        {0, '\t', 0, "tab"},
        {0, 0x81, 0, "unassigned"},
        {4, 0x9D, 0, "unassigned"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Row(c.row).GetWidth(c.code), c.width) << "row " << c.row << " " << c.glyph;
    }
    EXPECT_EQ(Row(0).GetMeasuredWidth('\t'), 56);
    EXPECT_EQ(Row(0).GetMeasuredWidth(0x81), 56);
}

TEST(StandardFontMetricsTest, EveryPrintableCodeHasAWidthInEveryRow) {
    const int unassigned[] = {0x81, 0x8D, 0x8F, 0x90, 0x9D};
    for (int row = 0; row < 5; ++row) {
        for (int code = 32; code < 256; ++code) {
            bool expectWidth = code != 127;
            for (int hole : unassigned) {
                expectWidth = expectWidth && code != hole;
            }
            EXPECT_EQ(Row(row).GetWidth(static_cast<unsigned char>(code)) > 0, expectWidth)
                << "row " << row << " code " << code;
        }
    }
}

TEST(StandardFontMetricsTest, KerningOfAVAndOfPairsThatAreNotThere) {
    EXPECT_EQ(Row(0).GetKerning('A', 'V'), -135);
    EXPECT_EQ(Row(0).GetKerning('V', 'A'), -135);
    EXPECT_EQ(Row(4).GetKerning('A', 'V'), -80);
    EXPECT_EQ(Row(0).GetKerning('A', 'A'), 0);
    EXPECT_EQ(Row(0).GetKerning(0, 0), 0);
    EXPECT_EQ(Row(0).GetKerning(0xFF, 0xFF), 0);
    // Accented letters are kerned at their WinAnsi codes too: Aacute before V.
    EXPECT_EQ(Row(0).GetKerning(0xC1, 'V'), -135);
}

TEST(StandardFontMetricsTest, TimesRowsShareTheTimesRomanKerning) {
    for (int row = 1; row < 4; ++row) {
        EXPECT_EQ(Row(row).GetPairCount(), Row(0).GetPairCount());
        EXPECT_EQ(Row(row).GetKerning('A', 'V'), -135) << "row " << row;
    }
    EXPECT_NE(Row(4).GetPairCount(), Row(0).GetPairCount());
}

} // namespace
} // namespace vpg
