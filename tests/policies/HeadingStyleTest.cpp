/*
 * Checks the text form of a HeadingStyle, a quoted prefix, a numbering pattern and an indent, in
 * both directions: Parse fills the fields and Format builds the text from them. Both take the
 * heading level, because it decides how many numbers the pattern shows. The remaining tests cover
 * refused patterns, the rules for printing the prefix, and the difference between merging and
 * copying a style.
 */
#include "policies/HeadingStyle.h"

#include <gtest/gtest.h>

#include <string>

namespace vpg {
namespace {

// Also checks that Format reports success, so the tests can compare the text alone. Levels count
// from 0: level 0 gives one number, level 3 gives four.
std::string Formatted(const HeadingStyle& style, int level) {
    String out;
    EXPECT_EQ(style.Format(level, out), 1);
    return out.GetText();
}

TEST(HeadingStyleTest, ANewStyleIsCleared) {
    HeadingStyle style;
    EXPECT_EQ(style.set, 0);
    EXPECT_EQ(style.numberingType, 1);
    EXPECT_EQ(style.indent, -1);
    EXPECT_EQ(style.prefixWordCount, 1);
    EXPECT_EQ(style.separator, '.');
    EXPECT_EQ(style.firstLevelValue, -1);
    EXPECT_EQ(style.secondLevelValue, -1);
    EXPECT_EQ(Formatted(style, 0), "\"\" N at indent -1");
}

TEST(HeadingStyleTest, TextFormsAreReadAndWrittenBack) {
    struct Case {
        const char* text;
        int level;
        int type, indent, trailingLetter, numberedParagraph;
        const char* prefix;
        const char* leading;
        const char* trailing;
        const char* formatted;
    };
    const Case cases[] = {
        {"\"Section\" (N) at indent 2", 0, 1, 2, 0, 0, "Section", "(", ")",
         "\"Section\" (N) at indent 2"},
        {"\"\" N.Nx at indent 0", 2, 1, 0, 1, 0, "", "", "", "\"\" N.N.Nx at indent 0"},
        {"\"\" Numbered Paragraph at indent -1", 0, 1, -1, 0, 1, "", "", "",
         "\"\" Numbered Paragraph"},
        {"\"Chapter\" N.N at indent 4", 1, 1, 4, 0, 0, "Chapter", "", "",
         "\"Chapter\" N.N at indent 4"},
        {"  \"\" (I) AT INDENT -1  ", 0, 5, -1, 0, 0, "", "(", ")", "\"\" (I) at indent -1"},
        {"\"\" a) at indent 8", 0, 2, 8, 0, 0, "", "", ")", "\"\" a) at indent 8"},
        {"\"\" [i] at indent 3", 0, 3, 3, 0, 0, "", "[", "]", "\"\" [i] at indent 3"},
        {"\"\" A. at indent 1", 0, 4, 1, 0, 0, "", "", ".", "\"\" A. at indent 1"},
        {"\"Part Two\" I at indent 0", 0, 5, 0, 0, 0, "Part Two", "", "",
         "\"Part Two\" I at indent 0"},
        {"\"\" N", 0, 1, -1, 0, 0, "", "", "", "\"\" N at indent -1"},
        {"\"\" N at indent x", 0, 1, -1, 0, 0, "", "", "", "\"\" N at indent -1"},
    };
    for (const Case& c : cases) {
        HeadingStyle style;
        ASSERT_EQ(style.Parse(c.level, String(c.text)), 1) << c.text;
        EXPECT_EQ(style.set, 1) << c.text;
        EXPECT_EQ(style.numberingType, c.type) << c.text;
        EXPECT_EQ(style.indent, c.indent) << c.text;
        EXPECT_EQ(style.trailingLetter, c.trailingLetter) << c.text;
        EXPECT_EQ(style.numberedParagraph, c.numberedParagraph) << c.text;
        EXPECT_STREQ(style.prefixWord.GetText(), c.prefix) << c.text;
        EXPECT_EQ(style.prefixFlag, c.prefix[0] != '\0') << c.text;
        EXPECT_STREQ(style.leadingBrackets.GetText(), c.leading) << c.text;
        EXPECT_STREQ(style.trailingBrackets.GetText(), c.trailing) << c.text;
        EXPECT_EQ(style.separator, '.');
        EXPECT_EQ(Formatted(style, c.level), c.formatted) << c.text;
    }
}

TEST(HeadingStyleTest, APatternWithoutANumberingLetterIsRefused) {
    HeadingStyle style;
    EXPECT_EQ(style.Parse(0, String("\"\" Q at indent 3")), 0);
    EXPECT_EQ(style.set, 0);
    EXPECT_EQ(style.Parse(0, String("\"Word\" () at indent 3")), 0);
    // A refused text is not free of effects: the prefix is stored before the pattern fails.
    // Callers must therefore go by the result or by set, which stays 0, and not by the other
    // fields.
    EXPECT_STREQ(style.prefixWord.GetText(), "Word");
    EXPECT_EQ(style.set, 0);
    EXPECT_EQ(style.Parse(0, String("")), 0);
}

TEST(HeadingStyleTest, PrefixWordsAreCountedAndAlwaysQuotedWhenMoreThanOne) {
    HeadingStyle style;
    ASSERT_EQ(style.Parse(0, String("\"Part  the second\" N at indent 0")), 1);
    // The double blank separates words only once, giving 3, yet the prefix itself keeps its
    // spacing.
    EXPECT_EQ(style.prefixWordCount, 3);
    // With more than one word the prefix is printed even though its flag is down. Only when the
    // count drops to 1 does the cleared flag take effect and leave empty quotes.
    style.prefixFlag = 0;
    EXPECT_EQ(Formatted(style, 0), "\"Part  the second\" N at indent 0");
    style.prefixWordCount = 1;
    EXPECT_EQ(Formatted(style, 0), "\"\" N at indent 0");
}

TEST(HeadingStyleTest, TheSeparatorJoinsTheNumbersOfTheLevels) {
    HeadingStyle style;
    style.separator = '-';
    style.indent = 0;
    EXPECT_EQ(Formatted(style, 3), "\"\" N-N-N-N at indent 0");
}

TEST(HeadingStyleTest, MergeFromKeepsPositionsTheSourceDoesNotHave) {
    HeadingStyle source;
    // The indent of -1 and the second level value, never assigned, stand for positions the source
    // does not have.
    source.Parse(0, String("\"Chapter\" I at indent -1"));
    source.firstLevelValue = 3;
    HeadingStyle merged;
    merged.indent = 6;
    merged.secondLevelValue = 2;
    // Only the -1 fields of the source are passed over: 6 and 2 survive, while the first level
    // value 3, the type and the prefix are taken.
    merged.MergeFrom(source);
    EXPECT_EQ(merged.indent, 6);
    EXPECT_EQ(merged.firstLevelValue, 3);
    EXPECT_EQ(merged.secondLevelValue, 2);
    EXPECT_EQ(merged.numberingType, 5);
    EXPECT_STREQ(merged.prefixWord.GetText(), "Chapter");

    HeadingStyle copied;
    copied.indent = 6;
    copied.secondLevelValue = 2;
    // CopyFrom starts from the same 6 and 2 but overwrites both with -1, and takes the set mark as
    // well.
    copied.CopyFrom(source);
    EXPECT_EQ(copied.indent, -1);
    EXPECT_EQ(copied.secondLevelValue, -1);
    EXPECT_EQ(copied.set, 1);
}

} // namespace
} // namespace vpg
