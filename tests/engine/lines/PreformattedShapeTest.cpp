/*
 * Checks how the blanks and rule characters of a line are measured and how the measures turn into
 * a score. Tables of small texts fix the expected counts and scores by hand. A random test then
 * compares MeasureLineShape and MeasureBlankAlignment with plain loops that look at one character
 * at a time, AlignmentByCharacters and ShapeByCharacters. These loops define the right answer, so
 * a change of the counting rules has to be made in them as well as in the tables.
 */
#include "engine/lines/PreformattedShape.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

namespace vpg {
namespace {

// The ratio is the share of blank runs in the text that meet a blank of the other text. In "ab cd"
// against "abc d" the blanks stand in columns 2 and 3, so none of the one run is aligned.
// Comparison ends with the shorter text, and without runs the ratio is 0.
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
        const BlankAlignment alignment = MeasureBlankAlignment(c.text, c.other);
        EXPECT_DOUBLE_EQ(alignment.Ratio(), c.ratio) << c.text << " | " << c.other;
        EXPECT_EQ(alignment.runs, c.runs) << c.text << " | " << c.other;
    }
    EXPECT_EQ(MeasureBlankAlignment(nullptr, "x").runs, 0);
}

// A run counts once for every length it reaches: the runs of 2, 3 and 6 blanks in the first case
// give three runs of 2, two of 3 and one of 5. In "+--+--+" two '+' followed by '-' and two pairs
// of '-' make 4 rules; the last '+' has nothing after it.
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

// Small steps change the score: a fourth gap of two blanks lifts 0 and 3 to 3 and 7, and justified
// text loses the strict 3 for three such gaps. Plain text scores through its indent alone.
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

// The measures taken character by character, as the first version of the
// measures did: the measures skip runs of uninteresting characters and must
// count exactly as these do.
void AlignmentByCharacters(const char* text, const char* other, double& ratio, int& runs) {
    // Both results are set before the early return, so an empty text never leaves the caller's old
    // values in place.
    ratio = 0;
    runs = 0;
    if (*text == '\0') {
        return;
    }
    int aligned = 0;
    bool otherHadBlank = false;
    for (int i = 0; text[i] != '\0' && other[i] != '\0'; ++i) {
        const bool otherBlank = other[i] == ' ';
        if (text[i] == ' ') {
            // A run is counted at its first blank, whether or not the other text has a blank
            // there.
            if (i == 0 || text[i - 1] != ' ') {
                ++runs;
                aligned += otherBlank ? 1 : 0;
            } else if (!otherHadBlank && otherBlank) {
                ++aligned;
            }
        }
        // Updated after the test above, or a blank of the other text would rule itself out. In "ab
        // cd" against "abc ef" column 3 still finds no earlier blank and counts. A run thus adds
        // at most one, and the ratio stays within 0 and 1.
        otherHadBlank = otherHadBlank || otherBlank;
    }
    ratio = runs > 0 ? static_cast<double>(aligned) / runs : 0;
}

LineShape ShapeByCharacters(const char* text) {
    LineShape shape;
    auto blank = [](char c) { return c == ' ' || c == '\t'; };
    int begin = 0;
    int end = static_cast<int>(std::strlen(text));
    // Trimming comes first, so that an indent is not taken for a gap between columns.
    while (begin < end && blank(text[begin])) {
        ++begin;
    }
    while (end > begin && blank(text[end - 1])) {
        --end;
    }
    int run = 0;
    for (int i = begin; i < end; ++i) {
        const char c = text[i];
        if (c == ' ') {
            ++run;
            // Testing for equality counts a run once per length, at the moment it gets there: a
            // run of 4 adds one each to runsOf2, runsOf3 and runsOf4.
            shape.runsOf2 += run == 2 ? 1 : 0;
            shape.runsOf3 += run == 3 ? 1 : 0;
            shape.runsOf4 += run == 4 ? 1 : 0;
            shape.runsOf5 += run == 5 ? 1 : 0;
            shape.longest = std::max(shape.longest, run);
            continue;
        }
        // Any character but a blank ends the run, a tab included.
        run = 0;
        if (c == '|') {
            ++shape.rules;
        } else if (c == '+') {
            shape.rules += i + 1 < end && text[i + 1] != '+' ? 1 : 0;
        }
        // Each repeat is one more rule, so "---" gives 2 and "||" gives 3: two bars and one pair.
        if (i > begin && text[i - 1] == c && (c == '|' || c == '-' || c == '=')) {
            ++shape.rules;
        }
    }
    return shape;
}

// The state is passed by reference, so each call goes on in the sequence where the last one
// stopped. Six of the fifteen characters are blanks, which makes longer runs likely, and two bytes
// lie above 127, where a signed char is negative.
std::string RandomText(unsigned& state, int longest) {
    static const char alphabet[] = "      \t|+-=ab\xB7\xFF";
    auto next = [&state] {
        state = state * 1103515245u + 12345u;
        // The shift leaves a value that is not negative for a 32-bit unsigned, so the remainders
        // below are valid lengths and indexes.
        return static_cast<int>(state >> 16);
    };
    std::string text;
    const int length = next() % longest;
    for (int i = 0; i < length; ++i) {
        // The terminator of the alphabet is left out; as a drawn character it would cut the text
        // short.
        text += alphabet[next() % (sizeof(alphabet) - 1)];
    }
    return text;
}

TEST(PreformattedShapeTest, MeasuresAgreeWithCharacterByCharacterCounts) {
    // A fixed start gives the same texts in every run, so a failure can be repeated.
    unsigned state = 4242;
    for (int n = 0; n < 20000; ++n) {
        // Up to 89 characters: the measures take sixteen at a time, and runs
        // of blanks cross from one sixteen to the next.
        const std::string text = RandomText(state, 90);
        const std::string other = RandomText(state, 90);
        LineShape shape;
        MeasureLineShape(text.c_str(), shape);
        const LineShape expected = ShapeByCharacters(text.c_str());
        ASSERT_EQ(shape.rules, expected.rules) << '"' << text << '"';
        ASSERT_EQ(shape.runsOf2, expected.runsOf2) << '"' << text << '"';
        ASSERT_EQ(shape.runsOf3, expected.runsOf3) << '"' << text << '"';
        ASSERT_EQ(shape.runsOf4, expected.runsOf4) << '"' << text << '"';
        ASSERT_EQ(shape.runsOf5, expected.runsOf5) << '"' << text << '"';
        ASSERT_EQ(shape.longest, expected.longest) << '"' << text << '"';
        const BlankAlignment alignment = MeasureBlankAlignment(text.c_str(), other.c_str());
        double expectedRatio = -1;
        int expectedRuns = -1;
        AlignmentByCharacters(text.c_str(), other.c_str(), expectedRatio, expectedRuns);
        ASSERT_EQ(alignment.runs, expectedRuns) << '"' << text << "\" | \"" << other << '"';
        // Exact equality is meant: equal counts divided in the same way give the same double.
        ASSERT_EQ(alignment.Ratio(), expectedRatio) << '"' << text << "\" | \"" << other << '"';
    }
}

} // namespace
} // namespace vpg
