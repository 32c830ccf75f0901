#include "foundation/LineStatistics.h"

#include "foundation/String.h"

#include <gtest/gtest.h>

#include <string>

namespace vpg {
namespace {

TEST(LineStatisticsTest, CountsEveryKindOfCharacter) {
    LineCharacterCounts counts;
    CountLineCharacters("  See http://a.b  -- x\t99 aab ", counts);
    EXPECT_EQ(counts.characters, 30);
    EXPECT_EQ(counts.trimmedLength, 27);
    EXPECT_EQ(counts.blanks, 8);
    EXPECT_EQ(counts.innerBlanks, 3); // after "See", "--" and "99"
    EXPECT_EQ(counts.separators, 2);
    EXPECT_EQ(counts.symbols, 7); // : / / . - - and the tab
    EXPECT_EQ(counts.letters, 13);
    EXPECT_EQ(counts.digits, 2);
    EXPECT_EQ(counts.urlPunctuation, 4);
    EXPECT_EQ(counts.repeatedLetters, 3); // "ee", "tt" and "aa"
    // S, e after S, blank after e; h, t after h, p after t; blank after b; x;
    // a after blank, b after a, blank after b.
    EXPECT_EQ(counts.transitions, 11);
}

TEST(LineStatisticsTest, EmptyLineCountsNothing) {
    LineCharacterCounts counts;
    counts.letters = 7;
    CountLineCharacters("", counts);
    EXPECT_EQ(counts.characters, 0);
    EXPECT_EQ(counts.letters, 0);
    EXPECT_EQ(counts.trimmedLength, 0);
    CountLineCharacters(nullptr, counts);
    EXPECT_EQ(counts.characters, 0);
    CountLineCharacters("    ", counts);
    EXPECT_EQ(counts.trimmedLength, 0);
    EXPECT_EQ(counts.blanks, 4);
    EXPECT_EQ(counts.innerBlanks, 0);
}

TEST(LineStatisticsTest, HighBytesAreSymbols) {
    LineCharacterCounts counts;
    CountLineCharacters("\xE9t\xE9", counts);
    EXPECT_EQ(counts.symbols, 2);
    EXPECT_EQ(counts.letters, 1);
}

TEST(LineStatisticsTest, SymbolLines) {
    const struct {
        const char* line;
        int expected;
    } cases[] = {
        {"*", 1},
        {"* *", 1},
        {"a", 0},
        {"a*", 0},
        {"**a", 0},
        {"*=*", 1},
        {"+----+----+", 1},
        {"|  |", 0},  // two blanks together are no inner blanks
        {"| x |", 1}, // inner blanks make c = 4 = n
        {"Hello world", 0},
        {"=== Intro ===", 0},
        {"=== = ===", 1},
        {"http://www.example.com/", 0}, // URL punctuation taken out of the symbols
        {"----------------------------------------", 1},
        {"This line has words and one * star in it", 0},
        {"* * * * * * * * * * * * * * * * * * * *", 1},
        {"", 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsSymbolLine(c.line), c.expected) << '"' << c.line << '"';
    }
}

// The symbol-line test counts for itself what it needs; it must judge every
// line as the rule over the full counts does.
int SymbolLineFromFullCounts(const char* line) {
    LineCharacterCounts counts;
    CountLineCharacters(line, counts);
    return IsSymbolLineByCounts(counts);
}

TEST(LineStatisticsTest, SymbolLinesAgreeWithTheFullCounts) {
    // With the neighbours of the letter and digit ranges ("@[`{/:").
    const char alphabet[] = "  aab9*-=|+.:/<>?&\t\xA3\xC4_~AZz0@[`{\xE1\xC1";
    unsigned state = 12345;
    for (int line = 0; line < 20000; ++line) {
        std::string text;
        state = state * 1103515245u + 12345u;
        // Up to 59 characters: lines longer than 19 are first judged by
        // their symbols alone.
        const int length = static_cast<int>((state >> 16) % 60);
        for (int i = 0; i < length; ++i) {
            state = state * 1103515245u + 12345u;
            text += alphabet[(state >> 16) % (sizeof(alphabet) - 1)];
        }
        ASSERT_EQ(IsSymbolLine(text.c_str()), SymbolLineFromFullCounts(text.c_str()))
            << '"' << text << '"';
        ASSERT_EQ(IsSymbolLine(String(text.c_str())), IsSymbolLine(text.c_str()))
            << '"' << text << '"';
    }
    EXPECT_EQ(IsSymbolLine(nullptr), 0);
}

TEST(LineStatisticsTest, SymbolLinesOfAStringEndAtItsFirstNul) {
    // Around the sixteen-byte blocks that long lines are counted in.
    for (int length : {15, 16, 17, 31, 32, 33, 47}) {
        for (int words : {0, 1, 5}) {
            std::string text(static_cast<std::size_t>(length), '-');
            for (int w = 0; w < words; ++w) {
                text.replace(static_cast<std::size_t>(w * 3), 2, "ab");
            }
            String line;
            line.AssignBytes(text.c_str(), length);
            EXPECT_EQ(IsSymbolLine(line), IsSymbolLine(text.c_str())) << text;
            EXPECT_EQ(IsSymbolLine(line), SymbolLineFromFullCounts(text.c_str())) << text;
            // Words after a NUL are not read.
            String cut;
            cut.AssignBytes((text + std::string(1, '\0') + "words and words").c_str(), length + 16);
            EXPECT_EQ(IsSymbolLine(cut), IsSymbolLine(text.c_str())) << text;
        }
    }
}

TEST(LineStatisticsTest, UnderlineLines) {
    const struct {
        const char* line;
        int expected;
    } cases[] = {
        {"----", 1}, {"== ==", 1}, {" ___ ", 1}, {"= = = =", 1}, {"-- ==", 1},
        {"-", 0},    {"=", 0},     {"-=-", 0},   {"--  --", 0},  {"", 0},
        {" ", 0},    {"--x", 0},   {"\t---", 0}, {" -", 1},      {"~~~~", 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsUnderlineLine(c.line), c.expected) << '"' << c.line << '"';
    }
    EXPECT_EQ(IsUnderlineLine(nullptr), 0);
}

TEST(LineStatisticsTest, NumberCells) {
    const int empty = -7;
    const struct {
        int ruleSet;
        const char* cell;
        int expected;
    } cases[] = {
        {0, "1,234", 2},
        {0, "$12.50", 3},
        {0,
         "\xA3"
         "12",
         3},
        {0, "12/03/2007", 4},
        {0, "10:30", 5},
        {0, "10:30:15", 5},
        {0, "1:2:3:4", 1},
        {0, "3/4", 6},
        {0, "192.168.1.1", 8},
        {0, "1.2.3", 1},
        {0, "1.2.3.4", 1}, // too few digits for a dotted number
        {0, "10.0.0.1", 8},
        {0, "1.2.3.4.5", 1},
        {0, "", empty},
        {0, "abc", 1},
        {0, "12 apples", 1},
        {0, "42%", 2},
        {0, "-5", 1}, // the sign does not count before the number
        {1, "-5", 2}, // but does under the strict rule sets
        {1, "(1,234)", 2},
        {1, "12 apples", 1}, // strict rule sets need 95%
        {0, "$10:30", 1},    // currency with a colon
        {0, "$1/2", 1},      // leading sign with a slash
        {0, "12$/34", 7},    // sign inside the number with one slash
        {0, "12$/3/4", 1},
        {0, "1/2/3/4", 1},
        {0, "10:30/2", 1},
        {0, "1.5", 2},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ClassifyNumberCell(c.ruleSet, empty, c.cell), c.expected)
            << "rule set " << c.ruleSet << " \"" << c.cell << '"';
    }
    EXPECT_EQ(ClassifyNumberCell(0, empty, nullptr), empty);
}

} // namespace
} // namespace vpg
