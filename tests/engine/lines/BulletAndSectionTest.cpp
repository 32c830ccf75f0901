/*
 * Checks how a line's leading mark is recognised as a bullet, cut from its word and read as a
 * section number, and how tags in a line are stripped or kept. Most tests build a short chain of
 * lines through LineTestBase, call one routine and compare a type code, a rewritten text or the
 * counters in the context's file state. The pass matters throughout: the same text may give
 * another result once SetPass(Output) has run. Statistics build up within one test, so the checks
 * on counts depend on the calls made before them.
 */
#include "LineTestSupport.h"

#include "engine/context/AnalysisStatistics.h"
#include "engine/directives/TagScanning.h"
#include "engine/lines/BulletMarks.h"
#include "foundation/Ascii.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vpg {
namespace {

// Switches on the bullet and numbered heading policies that the tests start from. GoogleTest
// builds a new fixture for each test, so a test may change fc or the statistics freely.
class BulletAndSectionTest : public ::testing::Test, public LineTestBase {
protected:
    BulletAndSectionTest() {
        fc.lookForBullets.SetValue(1);
        fc.bulletsExpected = 1;
        fc.expectNumberedBullets.SetValue(1);
        fc.expectAlphabeticBullets.SetValue(1);
        fc.expectRomanNumeralBullets.SetValue(1);
        fc.expectNumberedHeadings.SetValue(1);
        fc.firstSectionNumber.SetValue(1);
    }

    AnalysisStatistics& Statistics() { return context.fileState.statistics; }

    // Each call builds its own one-line chain, so no neighbouring line takes part, while policies
    // and statistics carry over from call to call.
    int Bullet(const char* text) {
        auto chain = Chain({{text, 0}});
        return chain[0]->GetBulletType(fc);
    }
};

// The codes sort the marks: 210 for a character, 211 for a number, 212 and 214 for a small and a
// capital letter, 213 and 215 for small and capital roman numerals. So "b)" gives 212 and "iii)"
// gives 213.
TEST_F(BulletAndSectionTest, BulletTypes) {
    struct Case {
        const char* text;
        int type;
    } cases[] = {
        {"- an item", 210},
        {"- - - not a list", 210}, // not by the "- " test, but as a single
                                   // '-'
        {"* starred", 210},
        {"o an item", 210},
        {"O an item", 0},
        {"* an item", 210},
        {"* starred * twice", 0},
        {"iii) third", 213},
        {"IV. fourth", 215},
        {"b) second", 212},
        {"B. second", 214},
        {"12. twelfth", 211},
        {"123. too many digits", 0},
        {"(*) starred", 210},
        {"&#149; dotted", 210},
        {"(3) third", 211},
        {"plain text", 0},
        {"\xB7 dotted", 210},
        {" \t \xB7 indented dot", 210},
        {"\xB7  \tspaced", 210},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Bullet(c.text), c.type) << c.text;
    }
    // The same line gave 210 in the loop above; only the pass differs here.
    SetPass(Output);
    EXPECT_EQ(Bullet("- - - not a list"), 0);
    // Each count is two because the refused marks are left out: "12." and "(3)" for numbers but
    // not "123.", "iii)" and "IV." for roman numerals, "b)" and "B." for letters.
    EXPECT_EQ(Statistics().bullets[NumberBullet], 2);
    EXPECT_EQ(Statistics().bullets[RomanBullet], 2);
    EXPECT_EQ(Statistics().bullets[LetterBullet], 2);
    // Only the presence of a most frequent bullet character is required, not which one it is.
    const DistributionEntry* top = Statistics().bulletCharacters.GetByRank(1);
    ASSERT_NE(top, nullptr);
}

TEST_F(BulletAndSectionTest, DisallowedListsGiveNoBullets) {
    Tracker* tracker = context.pGetTracker();
    // The policies stay on as the fixture set them, so the cleared tracker flags alone must
    // suppress each kind of bullet.
    for (int s :
         {AllowNumberedBullets, AllowAlphabeticBullets, AllowRomanBullets, AllowCharacterBullets}) {
        tracker->allow[s] = 0;
    }
    for (const char* text : {"- item", "o item", "iii) x", "b) x", "12. x", "(*) x"}) {
        EXPECT_EQ(Bullet(text), 0) << text;
    }
}

TEST_F(BulletAndSectionTest, IndentedMarksAreNoBulletsAfterTheAnalysis) {
    SetPass(Output);
    // With positions 0 and 4 recorded, an indent of 10 is still accepted and 11 is not, so the two
    // checks pin both sides of the limit.
    fc.indentPositionCount = 2;
    fc.indentPositions[0] = 0;
    fc.indentPositions[1] = 4;
    auto chain = Chain({{"- item", 0}});
    chain[0]->Indent = 11;
    EXPECT_EQ(chain[0]->GetBulletType(fc), 0);
    chain[0]->Indent = 10;
    EXPECT_EQ(chain[0]->GetBulletType(fc), 210);
}

// The dot mark is a bullet when text follows it on the line trimmed of
// blanks and tabs.
TEST_F(BulletAndSectionTest, TheDotMarkNeedsTextAfterIt) {
    SetPass(Output);
    fc.ruleSet = 0;
    // A blank must come directly after the mark: "\xB7 \tx" counts but "\xB7\tx" does not. Blanks
    // and tabs at the end are no text, so "\xB7 \t " gives 0, and a doubled mark or one after
    // other text fails too.
    const struct {
        const char* text;
        int type;
    } cases[] = {{"\xB7 x", 210}, {"\t \xB7 \tx", 210}, {"\xB7 ", 0},      {"\xB7 \t ", 0},
                 {"\xB7\tx", 0},  {" \xB7", 0},         {"\xB7\xB7 x", 0}, {"x \xB7 y", 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(Bullet(c.text), c.type) << c.text;
    }
}

TEST_F(BulletAndSectionTest, MarksMoveToTheFrontInTheOutputPass) {
    SetPass(Output);
    auto chain = Chain({{"<B>1.</B> first", 0}});
    String mark;
    // Angle brackets are not the tag delimiters in force here, so the markup hides the number and
    // no bullet is found.
    EXPECT_EQ(TidyBulletLine(fc, &context, chain[0], 1, 0, 0, mark), 0);
    // The double brackets are tags, so the scan looks past them to "2.". The line itself is
    // rewritten: the mark goes to the front and the emptied tag pair stays behind it.
    chain = Chain({{"[[B]]2.[[/B]] second", 0}});
    EXPECT_EQ(TidyBulletLine(fc, &context, chain[0], 1, 0, 0, mark), 211);
    EXPECT_STREQ(mark.GetText(), "2.");
    EXPECT_STREQ(chain[0]->GetText(), "2. [[B]][[/B]] second");
}

// The mark is the first word once closing brackets are followed by a blank
// and "&nbsp;" reads as one; what follows the first word never changes it.
TEST_F(BulletAndSectionTest, MarksAreSeparatedFromTheirWord) {
    // In the first case the two entities read as blanks, which makes "3)" the first word, and the
    // later "4)" and "5)" are ignored. "iv)text" shows the bracket ending the mark with no blank
    // in the source. The mark is filled in even when the type is 0, as "x" is in the last case.
    struct Case {
        const char* text;
        int type;
        const char* mark;
    } cases[] = {
        {"&nbsp;&nbsp;3) third (see 4) and 5)", 211, "3)"},
        {"&NBSP; b] second &nbsp; ]", 212, "b]"},
        {"iv)text more) text", 213, "iv)"},
        {"(c)x y}", 212, "(c)"},
        {"   7}   z", 211, "7}"},
        {"&nbsp; &nbsp;", 0, ""},
        {"x&nbsp;1) y", 0, "x"},
    };
    for (const Case& c : cases) {
        auto chain = Chain({{c.text, 0}});
        String mark;
        EXPECT_EQ(TidyBulletLine(fc, &context, chain[0], 1, 1, 1, mark), c.type) << c.text;
        EXPECT_STREQ(mark.GetText(), c.mark) << c.text;
    }
}

// A line without the tag start delimiter is not scanned for tags: its marks
// and types are those of the same line with a delimiter after a NUL, which
// is scanned (the NUL ends the line for the mark).
TEST_F(BulletAndSectionTest, MarksOfLinesWithoutTagsAreThoseOfScannedLines) {
    // The strings with an embedded NUL need an explicit length, since construction from a plain
    // literal would stop at the first NUL.
    const std::string cases[] = {"1. one",
                                 "  \t2) two",
                                 "&nbsp;&nbsp;3) x",
                                 "&NBSP;4. y",
                                 "iv.\tx",
                                 "\xB7\xB7) x",
                                 "a)b) c",
                                 "(*) x",
                                 "&bull; x",
                                 "x",
                                 "",
                                 "   ",
                                 "7}",
                                 "12.a x",
                                 "-- x",
                                 "(iii)",
                                 "&nbsp; 5) z",
                                 "b.",
                                 "ab.",
                                 "\xE9) x",
                                 std::string("6.\0 x", 5),
                                 std::string("6\0. x", 6),
                                 std::string("\0 1. x", 7)};
    for (int rules : {0, 1}) {
        fc.ruleSet = rules;
        for (const std::string& text : cases) {
            // The suffix is three bytes, a NUL and the delimiter, and its length is given for the
            // same reason: as a plain literal it would be empty and the second line would never be
            // scanned.
            const std::string tagged = text + std::string("\0[[", 3);
            auto plain = Chain({{"", 0}});
            // The length is passed along so that the bytes behind a NUL reach the line too.
            plain[0]->AssignBytes(text.data(), static_cast<int>(text.size()));
            String mark;
            const int type = TidyBulletLine(fc, &context, plain[0], 1, 1, 1, mark);
            auto scanned = Chain({{"", 0}});
            scanned[0]->AssignBytes(tagged.data(), static_cast<int>(tagged.size()));
            String scannedMark;
            // The result for the plain line serves as the expected value, so the test demands that
            // the two ways agree and not any particular type.
            EXPECT_EQ(TidyBulletLine(fc, &context, scanned[0], 1, 1, 1, scannedMark), type)
                << text << " " << rules;
            EXPECT_STREQ(mark.GetText(), scannedMark.GetText()) << text;
        }
    }
}

// A word that MayStripToDigit refuses never strips to a number.
TEST_F(BulletAndSectionTest, OnlyWordsThatMayStripToADigitAreRead) {
    const char* words[] = {"1.",
                           "(1)",
                           "x1",
                           "*2",
                           "&lt;3",
                           "&LT;3",
                           "<4>",
                           "{[5",
                           "x",
                           "",
                           "\xB7"
                           "1",
                           "((",
                           "a(1",
                           ")1",
                           "&amp;1",
                           "&",
                           "(",
                           "xx9"};
    for (Pass pass : {Analysis, Output}) {
        SetPass(pass);
        // The x is made a leading bracket of the level-1 style so that "x1" can strip to a digit
        // in the output pass.
        fc.headingStyles[0].leadingBrackets = "(x";
        for (const char* text : words) {
            String word(text);
            // This has to be asked before the stripping, which changes the word in place.
            const bool may = MayStripToDigit(fc, word);
            char separator = 0;
            StripBulletDecoration(fc, word, separator, 0);
            // The promise runs one way. A refusal means that stripping cannot leave a digit in
            // front, while an acceptance may still turn out to lead to none.
            if (!may) {
                EXPECT_FALSE(IsDecimalDigit(word.GetText()[0])) << text << " " << pass;
            }
            // A word that already begins with a digit needs no stripping and must never be
            // refused.
            if (IsDecimalDigit(text[0])) {
                EXPECT_TRUE(may) << text;
            }
        }
    }
    SetPass(Output);
    String word("x1");
    EXPECT_TRUE(MayStripToDigit(fc, word)); // the style strips the x
    // With the x gone from the style nothing can remove it any more, so the answer for the same
    // word flips.
    fc.headingStyles[0].leadingBrackets = "(";
    EXPECT_FALSE(MayStripToDigit(fc, word));
}

// Being an entity is not enough to make a bullet: "&bull;" gives 210, while "&lt;" and the letter
// "&auml;" give 0.
TEST_F(BulletAndSectionTest, EntityBullets) {
    struct Case {
        const char* text;
        int type;
    } cases[] = {
        {"&bull; item", 210},
        {"&lt; item", 0},
        {"&auml; item", 0},
        {"&ulm; item", 210},
    };
    for (const Case& c : cases) {
        auto chain = Chain({{c.text, 0}});
        String mark;
        EXPECT_EQ(TidyBulletLine(fc, &context, chain[0], 1, 1, 1, mark), c.type) << c.text;
    }
}

TEST_F(BulletAndSectionTest, DecorationIsStripped) {
    // In "*[5]*x" both the leading "*[" and the trailing "]*x" go, which leaves "5". "()" holds
    // nothing to strip down to and stays whole. The separator is '-' only where the word has one,
    // as in "1-2", and '.' otherwise, even for a word without any.
    struct Case {
        const char* word;
        const char* stripped;
        char separator;
    } cases[] = {
        {"(3a)", "3", '.'},
        {"&lt;2&gt;", "2", '.'},
        {"[1.2]", "1.2", '.'},
        {"1-2", "1-2", '-'},
        {"()", "()", '.'},
        // A leading "&lt;" goes in any case, a trailing "&gt;" only as written.
        {"&LT;4&GT;", "4&GT;", '.'},
        {"*[5]*x", "5", '.'},
    };
    for (const Case& c : cases) {
        String word(c.word);
        char separator = 0;
        StripBulletDecoration(fc, word, separator, 1);
        EXPECT_STREQ(word.GetText(), c.stripped) << c.word;
        EXPECT_EQ(separator, c.separator) << c.word;
    }
    EXPECT_EQ(Statistics().lettersAfterHeadings, 2); // the "a" of "(3a)" and the "x"
    EXPECT_GE(Statistics().preHeaderCharacters.GetNumberOfValues(), 3);
    // Outside the analysis the level-1 heading style says what goes.
    SetPass(Output);
    fc.headingStyles[0].leadingBrackets = "(";
    fc.headingStyles[0].trailingBrackets = ")";
    // With trailing letters not part of the style, "(3a)" loses its brackets but keeps the a,
    // unlike in the analysis above.
    fc.headingStyles[0].trailingLetter = 0;
    String word("(3a)");
    char separator = 0;
    StripBulletDecoration(fc, word, separator, 1);
    EXPECT_STREQ(word.GetText(), "3a");
    // The analysis left this word whole; here the leading bracket goes and the closing one
    // remains.
    word = "()";
    StripBulletDecoration(fc, word, separator, 1);
    EXPECT_STREQ(word.GetText(), ")");
    // The style names only round brackets, yet the two entities are stripped as well.
    word = "&lt;7&gt;";
    StripBulletDecoration(fc, word, separator, 1);
    EXPECT_STREQ(word.GetText(), "7");
    word = "((&gt;";
    StripBulletDecoration(fc, word, separator, 1);
    EXPECT_STREQ(word.GetText(), "&gt;"); // four characters are no "&gt;" to strip
}

TEST_F(BulletAndSectionTest, SectionNumbers) {
    // Depth is the number of components less one, so "1.2.3" has depth 2, and six components are
    // the most accepted. A closing dot adds no component, and a final zero level is dropped, so
    // "2.0" reads as chapter 2 at depth 0. "3a" is still valid, but its component is -1.
    struct Case {
        const char* word;
        int valid;
        int depth;
        std::vector<int> components;
    } cases[] = {
        {"1.2.3", 1, 2, {1, 2, 3}},  {"1..2", 0, 9, {}}, {"1.2.3.4.5.6", 1, 5, {1, 2, 3, 4, 5, 6}},
        {"1.2.3.4.5.6.7", 0, 9, {}}, {"10", 1, 0, {10}}, {"3a", 1, 0, {-1}},
        {"1.2.", 1, 1, {1, 2}},      {"2.0", 1, 0, {2}}, {"007.000.4)", 1, 2, {7, 0, 4}},
        {"Chapter", 0, 9, {}},
    };
    for (const Case& c : cases) {
        auto chain = Chain({{c.word, 0}});
        // Both start at values that no valid case expects, so a result that was not written shows
        // up.
        int depth = 9;
        int valid = -1;
        chain[0]->ReadSectionNumber(fc, String(c.word), '.', depth, valid);
        EXPECT_EQ(valid, c.valid) << c.word;
        if (c.valid) {
            EXPECT_EQ(depth, c.depth) << c.word;
            for (size_t i = 0; i < c.components.size(); ++i) {
                EXPECT_EQ(chain[0]->SectionNumber[i], c.components[i]) << c.word << " " << i;
            }
        } else if (c.word[0] == 'C') {
            // A word that does not start with a number must leave the caller's depth alone.
            EXPECT_EQ(depth, 9) << c.word;
        }
    }
    EXPECT_EQ(Statistics().headingLevels[2].minimumNumber, 0); // from "1.2."
    // "2.0" right after chapter 2 keeps its zero level.
    Statistics().headingLevels[0].lastNumber = 2;
    // The last chapter recorded is now 2, equal to the first component, so the zero counts as a
    // level of its own and the depth is 1 where the loop above got 0.
    auto chain = Chain({{"2.0", 0}});
    int depth = 0;
    int valid = 0;
    chain[0]->ReadSectionNumber(fc, String("2.0"), '.', depth, valid);
    EXPECT_EQ(depth, 1);
    EXPECT_EQ(chain[0]->SectionNumber[1], 0);
    // With the policy off even a well-formed number is invalid, and depth keeps the 7 it came in
    // with.
    fc.expectNumberedHeadings.SetValue(0);
    depth = 7;
    chain[0]->ReadSectionNumber(fc, String("1.2"), '.', depth, valid);
    EXPECT_EQ(valid, 0);
    EXPECT_EQ(depth, 7);
}

// The index counts components from zero. One past the end reads as 0, as index 5 of "1.2" does,
// while a component that is no plain number gives -1. Closing punctuation is tolerated, as in "4)"
// and "5:", but a letter is not. "99999999999" does not fit a 32-bit int and gives -1 as well.
TEST_F(BulletAndSectionTest, SectionComponents) {
    struct Case {
        const char* word;
        int index;
        int value;
    } cases[] = {
        {"007", 0, 7}, {"000", 0, 0}, {"4)", 0, 4},  {")4", 0, -1}, {"1.x", 1, -1},
        {"1.", 1, 0},  {"5:", 0, 5},  {"3a", 0, -1}, {"1.2", 5, 0}, {"99999999999", 0, -1},
    };
    auto chain = Chain({{"", 0}});
    for (const Case& c : cases) {
        EXPECT_EQ(chain[0]->GetSectionComponent(fc, c.index, String(c.word), '.'), c.value)
            << c.word << " " << c.index;
    }
}

TEST_F(BulletAndSectionTest, SequenceFlagsOfTheFirstHeadings) {
    struct Case {
        std::vector<int> number;
        int start;
    } cases[] = {{{1}, 1}, {{1, 1}, 1}, {{3, 2}, 0}, {{1, 2}, 0}};
    // No heading has been recorded yet, so each number counts as the first of its level with none
    // lower. In these cases the start flag is set only when all components are 1: {1, 1} may open
    // a document, {1, 2} may not.
    for (const Case& c : cases) {
        auto chain = Chain({{"", 0}});
        for (size_t i = 0; i < c.number.size(); ++i) {
            chain[0]->SectionNumber[i] = c.number[i];
        }
        int first = -1;
        int start = -1;
        int noLower = -1;
        chain[0]->GetSequenceFlags(fc, static_cast<int>(c.number.size()) - 1, first, start,
                                   noLower);
        EXPECT_EQ(first, 1);
        EXPECT_EQ(start, c.start);
        EXPECT_EQ(noLower, 1);
    }
    // This comes after the loop because it records a heading 1. Heading 2 is then neither the
    // first of its level nor without a lower one.
    Statistics().headingLevels[0].lastNumber = 1;
    Statistics().headingLevels[0].minimumNumber = 1;
    auto chain = Chain({{"", 0}});
    chain[0]->SectionNumber[0] = 2;
    int first = -1;
    int start = -1;
    int noLower = -1;
    chain[0]->GetSequenceFlags(fc, 0, first, start, noLower);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(noLower, 0);
}

TEST_F(BulletAndSectionTest, TagScanningStripsOrKeepsByName) {
    String out;
    // With neither list given every tag is removed. The return value matches the number of tags
    // left in the text, here none.
    EXPECT_EQ(ScanLineForTags(fc, &context, "[[", "]]", nullptr, nullptr,
                              String("a [[B]]b[[/B]] c"), out),
              0);
    EXPECT_STREQ(out.GetText(), "a b c");
    // The first list names the tags to keep. Only the name is compared, so "[[HEADING x]]" stays
    // with its argument, and [[B]] goes because it is not listed.
    EXPECT_EQ(ScanLineForTags(fc, &context, "[[", "]]", "HEADING,END_HEADING", nullptr,
                              String("[[HEADING x]]t[[B]]u[[END_HEADING]]"), out),
              2);
    EXPECT_STREQ(out.GetText(), "[[HEADING x]]tu[[END_HEADING]]");
    EXPECT_EQ(
        ScanLineForTags(fc, &context, "<", ">", nullptr, "B", String("<I>x</I> <B>y</B>"), out), 2);
    EXPECT_STREQ(out.GetText(), "<I>x</I> y");
    EXPECT_EQ(ScanLineForTags(fc, &context, "[[", "]]", nullptr, nullptr, String("no tags"), out),
              0);
    EXPECT_STREQ(out.GetText(), "no tags");
}

} // namespace
} // namespace vpg
