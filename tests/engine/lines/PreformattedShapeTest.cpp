#include "engine/lines/PreformattedShape.h"

#include <gtest/gtest.h>

namespace vpg {
namespace {

TEST(PreformattedShapeTest, BlankAlignment) {
    struct Case {
        const char* text;
        const char* other;
        double ratio;
        int runs;
    } cases[] = {
        {"ab  cd  ef", "xy  zw  uv", 1.0, 2},
        {"ab  cd  ef", "xyzwuvabcd", 0.0, 2},
        {"ab cd", "abc d", 0.0, 1},
        {"a b c d e", "x y z w v", 1.0, 4},
        {"", "a b", 0.0, 0},
        {"a b", "", 0.0, 0},
        // The second blank of a run counts while the other text had no blank before.
        {"ab  cd", "abc ef", 1.0, 1},
        {"abcdef", "ab  cd", 0.0, 0},
    };
    for (const Case& c : cases) {
        double ratio = -1;
        int runs = -1;
        MeasureBlankAlignment(c.text, c.other, ratio, runs);
        EXPECT_DOUBLE_EQ(ratio, c.ratio) << c.text << " | " << c.other;
        EXPECT_EQ(runs, c.runs) << c.text << " | " << c.other;
    }
    double ratio = -1;
    int runs = -1;
    MeasureBlankAlignment(nullptr, "x", ratio, runs);
    EXPECT_EQ(runs, 0);
}

TEST(PreformattedShapeTest, ShapeCounts) {
    struct Case {
        const char* text;
        int rules;
        int runsOf2;
        int runsOf3;
        int runsOf5;
        int longest;
    } cases[] = {
        {"a  b   c      d", 0, 3, 2, 1, 6},
        {"|a|b|", 3, 0, 0, 0, 0},
        {"+--+--+", 4, 0, 0, 0, 0},
        {"a++b+", 1, 0, 0, 0, 0},
        {"x == y", 1, 0, 0, 0, 1},
        {"", 0, 0, 0, 0, 0},
        // Blanks and tabs at either end are not measured: a '+' that ends
        // the trimmed text is no rule, and no run counts at the ends.
        {"   a +   ", 0, 0, 0, 0, 1},
        {"\t |  x\t\t", 1, 1, 0, 0, 2},
        {"      ", 0, 0, 0, 0, 0},
        {"a\t  -- b", 1, 1, 0, 0, 2},
    };
    for (const Case& c : cases) {
        LineShape shape;
        MeasureLineShape(c.text, shape);
        EXPECT_EQ(shape.rules, c.rules) << c.text;
        EXPECT_EQ(shape.runsOf2, c.runsOf2) << c.text;
        EXPECT_EQ(shape.runsOf3, c.runsOf3) << c.text;
        EXPECT_EQ(shape.runsOf5, c.runsOf5) << c.text;
        EXPECT_EQ(shape.longest, c.longest) << c.text;
    }
}

TEST(PreformattedShapeTest, ShapeScores) {
    struct Case {
        const char* text;
        int indent;
        int justified;
        int ordinary;
        int strict;
    } cases[] = {
        {"one  two  three  four", 0, 0, 0, 3},
        {"one  two  three  four  five", 0, 0, 3, 7},
        {"one      two", 0, 0, 9, 7},
        {"one   two", 0, 1, 0, 7},
        {"one  two  three  four", 0, 1, 0, 0},
        {"plain text", 30, 0, 1, 3},
        {"plain text", 45, 0, 2, 4},
        {"plain text", 22, 0, 1, 2},
        {"|a|b|c|", 0, 0, 7, 6},
        {"a   b   c", 0, 0, 3, 7},
        {"a   b   c   d", 0, 0, 7, 7},
    };
    for (const Case& c : cases) {
        LineShape shape;
        MeasureLineShape(c.text, shape);
        EXPECT_EQ(ScoreLineShape(shape, c.indent, 80, c.justified, 0), c.ordinary) << c.text;
        EXPECT_EQ(ScoreLineShape(shape, c.indent, 80, c.justified, 1), c.strict)
            << "strict: " << c.text;
    }
}

} // namespace
} // namespace vpg
