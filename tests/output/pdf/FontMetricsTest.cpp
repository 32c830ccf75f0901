/*
 * Checks the width and kerning tables of one font. Widths are stored per character code, and
 * GetMeasuredWidth puts a default of 56 in place of a width that is not positive, while GetWidth
 * shows the missing one as 0. Kerning is looked up by an ordered pair of characters and is 0 for a
 * pair that was never added.
 */
#include "output/pdf/FontMetrics.h"

#include <gtest/gtest.h>

namespace vpg {
namespace {

TEST(FontMetricsTest, NewRecordHasNoWidthsAndNoPairs) {
    FontMetrics font("Test");
    EXPECT_STREQ(font.GetName().GetText(), "Test");
    EXPECT_EQ(font.GetWidth('A'), 0);
    EXPECT_EQ(font.GetMeasuredWidth('A'), 56);
    EXPECT_EQ(font.GetDefaultWidth(), 56);
    EXPECT_EQ(font.GetPairCount(), 0);
    EXPECT_EQ(font.GetKerning('A', 'V'), 0);
}

TEST(FontMetricsTest, ZeroOrNegativeWidthIsMeasuredAsTheDefault) {
    FontMetrics font("Test");
    font.SetWidth('a', 500);
    font.SetWidth('b', -3);
    font.SetWidth(0xFF, 700);
    EXPECT_EQ(font.GetMeasuredWidth('a'), 500);
    EXPECT_EQ(font.GetMeasuredWidth('b'), 56);
    EXPECT_EQ(font.GetMeasuredWidth(0xFF), 700);
}

TEST(FontMetricsTest, SinglePairIsComparedDirectly) {
    FontMetrics font("Test");
    font.AddKerningPair('A', 'V', -80);
    EXPECT_EQ(font.GetKerning('A', 'V'), -80);
    EXPECT_EQ(font.GetKerning('V', 'A'), 0);
}

TEST(FontMetricsTest, EveryPairIsFoundWhateverTheInsertionOrder) {
    FontMetrics font("Test");
    // Keys spread over the whole range, inserted out of order, high bytes included.
    for (int i = 0; i < 500; ++i) {
        // 7919 is odd, so its multiples modulo 65536 do not repeat within 500 steps and each pair
        // is added once. For i = 9 the product 71271 wraps to 5735, which is the pair 22, 103 with
        // the value -10.
        int key = (i * 7919) % 65536;
        font.AddKerningPair(static_cast<unsigned char>(key / 256),
                            static_cast<unsigned char>(key % 256), -(i + 1));
    }
    ASSERT_EQ(font.GetPairCount(), 500);
    for (int i = 0; i < 500; ++i) {
        int key = (i * 7919) % 65536;
        EXPECT_EQ(font.GetKerning(static_cast<unsigned char>(key / 256),
                                  static_cast<unsigned char>(key % 256)),
                  -(i + 1))
            << "key " << key;
    }
}

TEST(FontMetricsTest, MissingPairsGiveZeroBelowBetweenAndAboveTheKeys) {
    FontMetrics font("Test");
    font.AddKerningPair('B', 'B', -10);
    font.AddKerningPair('D', 'D', -20);
    font.AddKerningPair('F', 'F', -30);
    // Seen as first * 256 + second, these keys lie before B B, in both gaps between the three
    // stored pairs and after F F, with the two ends of the range included.
    const struct {
        unsigned char first, second;
    } missing[] = {{0, 0}, {'A', 'Z'}, {'C', 'C'}, {'E', 'A'}, {'G', 0}, {0xFF, 0xFF}};
    for (const auto& pair : missing) {
        EXPECT_EQ(font.GetKerning(pair.first, pair.second), 0)
            << int(pair.first) << "," << int(pair.second);
    }
    EXPECT_EQ(font.GetKerning('D', 'D'), -20);
}

} // namespace
} // namespace vpg
