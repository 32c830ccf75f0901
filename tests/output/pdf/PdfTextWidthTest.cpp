#include "output/pdf/PdfTextWidth.h"
#include "foundation/TextWidth.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <string>

namespace vpg {
namespace {

long long Unscaled(const std::string& text, int fixedPitch, int fontRow) {
    return PlainTextWidth(text.data(), static_cast<int>(text.size()), fixedPitch, fontRow);
}

// The paragraph filler keeps the width of what is left of a run after its
// first words went to a line: the text's width less theirs and their blanks.
TEST(PdfTextWidthTest, ATextsWidthLessItsFirstWordsIsTheWidthOfTheRest) {
    const std::string text = "Justified (text) of the paragraph filler";
    for (int fixedPitch : {0, 1}) {
        for (int fontRow : {-1, 0, 1, 2, 3, 4, 9}) {
            const long long whole = Unscaled(text, fixedPitch, fontRow);
            for (std::size_t cut = 0; cut <= text.size(); ++cut) {
                EXPECT_EQ(whole - Unscaled(text.substr(0, cut), fixedPitch, fontRow),
                          Unscaled(text.substr(cut), fixedPitch, fontRow))
                    << fixedPitch << " " << fontRow << " " << cut;
            }
            EXPECT_EQ(PdfTextWidth(text.c_str(), fixedPitch, fontRow, 12),
                      PdfScaledWidth(whole, 12));
        }
    }
    // A row outside the table measures in the body font; fixed pitch is 600
    // a character whatever the row.
    EXPECT_EQ(Unscaled("AV", 0, 9), Unscaled("AV", 0, 0));
    EXPECT_NE(Unscaled("AV", 0, 4), Unscaled("AV", 0, 0));
    EXPECT_EQ(Unscaled("AV", 1, 4), 1200);
}

// Millions of characters measure beyond the largest int; scaled, such a
// width counts as the largest int, as the sum of its parts does.
TEST(PdfTextWidthTest, AWidthBeyondTheLargestIntIsScaledAsTheLargestInt) {
    const std::string text(5'000'000, 'W');
    const long long whole = Unscaled(text, 0, 0);
    EXPECT_GT(whole, INT_MAX);
    EXPECT_EQ(PdfScaledWidth(whole, 10), PdfScaledWidth(INT_MAX, 10));
    EXPECT_EQ(PdfTextWidth(text.c_str(), 0, 0, 10), PdfScaledWidth(INT_MAX, 10));
    EXPECT_EQ(PdfTextWidth(text.c_str(), 1, -1, 10), PdfScaledWidth(INT_MAX, 10));
    EXPECT_EQ(PdfTextWidth(nullptr, 0, 0, 10), 0);
}

} // namespace
} // namespace vpg
