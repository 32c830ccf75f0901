/*
 * Tests what a physical line goes through as it is read: dropping empty lines and page markers,
 * joining soft line breaks, counting byte patterns that hint at the character set, and expanding
 * tabs. One call, CountCharsetStatistics, does all but the last and tells by its result whether
 * the line is complete. The helper replays the reader's loop around it, while policies, pass and
 * counters live in the shared fixture.
 */
#include "LineTestSupport.h"

#include "engine/context/AnalysisStatistics.h"
#include "engine/lines/TextLine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vpg {
namespace {

class TextLineReadingTest : public ::testing::Test, public LineTestBase {
protected:
    // Reads the physical lines as the reader does: a result of 0 appends
    // the next physical line to the line and asks again.
    std::vector<std::string> Deliver(const std::vector<std::string>& physical) {
        std::vector<std::string> delivered;
        TextLine line;
        bool continuing = false;
        for (const std::string& text : physical) {
            if (continuing) {
                line.Append(text.c_str());
            } else {
                line.Assign(text.c_str());
            }
            // Dropped lines also give 0. Their text has to be emptied by the call, or the next
            // physical line would be appended to it. A line still incomplete when the input ends
            // is not delivered.
            continuing = line.CountCharsetStatistics(fc) == 0;
            if (!continuing) {
                delivered.push_back(line.GetText());
            }
        }
        return delivered;
    }

    AnalysisStatistics& Statistics() { return context.fileState.statistics; }
};

TEST_F(TextLineReadingTest, DoubleSpacingDropsSingleEmptyLines) {
    fc.inputFileIsDoubleSpaced.SetValue(1);
    // One empty line after each text line belongs to the double spacing; the second of two in a
    // row is a real one and stays.
    EXPECT_EQ(Deliver({"a", "", "b", "", "", "c"}), (std::vector<std::string>{"a", "b", "", "c"}));
}

TEST_F(TextLineReadingTest, PageMarkersDropTheirLines) {
    fc.inputFileHasPageMarkers.SetValue(1);
    // The size includes the marker line itself, so the form feed, "header" and "blank" go. A size
    // of 0 drops nothing.
    fc.pageMarkerSizeInLines.SetValue(3);
    EXPECT_EQ(Deliver({"a", "\f", "header", "blank", "b", "c"}),
              (std::vector<std::string>{"a", "b", "c"}));
    fc.pageMarkerSizeInLines.SetValue(0);
    EXPECT_EQ(Deliver({"a", "\f", "b"}), (std::vector<std::string>{"a", "\f", "b"}));
}

TEST_F(TextLineReadingTest, SoftLineBreaksAreJoinedInEveryPassAlike) {
    // With its "=" the line has 50 characters, long enough for a soft break, while the 7
    // characters of "a = b =" further down are not. A doubled "==" is no soft break either.
    const std::string fifty(49, 'x');
    const std::vector<std::string> input = {fifty + "=", "next", fifty + "==", "last"};
    const std::vector<std::string> joined = {fifty + "next", fifty + "==", "last"};
    fc.inputFileContainsMimeEncoding.SetValue(1);
    for (Pass pass : {Analysis, Output}) {
        SetPass(pass);
        EXPECT_EQ(Deliver(input), joined);
    }
    EXPECT_EQ(Statistics().mimeCharacters, 1); // counted in the analysis pass only
    fc.inputFileContainsMimeEncoding.SetValue(0);
    SetPass(Analysis);
    EXPECT_EQ(Deliver(input), input);
    SetPass(Output);
    EXPECT_EQ(Deliver(input), input);
    // A short line ending in '=' is no soft break.
    fc.inputFileContainsMimeEncoding.SetValue(1);
    EXPECT_EQ(Deliver({"a = b =", "c"}), (std::vector<std::string>{"a = b =", "c"}));
}

TEST_F(TextLineReadingTest, JoinedLinesStopGrowingAtTheLineLimit) {
    fc.inputFileContainsMimeEncoding.SetValue(1);
    SetPass(Output);
    // Each piece has 5000 characters with its "=". The first join gives 9999, still below the
    // limit, so it goes on; the second gives 9998 + 5000 = 14998 and is delivered. The fourth
    // piece then starts a new line and takes "end".
    const std::string piece(4999, 'y');
    std::vector<std::string> input(4, piece + "=");
    input.push_back("end");
    std::vector<std::string> delivered = Deliver(input);
    // Joined while the line is below the limit; then it is complete with its '='.
    ASSERT_EQ(delivered.size(), 2u);
    EXPECT_EQ(delivered[0].size(), 9998u + 5000u);
    EXPECT_EQ(delivered[0].back(), '=');
    EXPECT_EQ(delivered[1], piece + "end");
}

// Counters rise for byte pairs that are typical of an encoding. Pairs may overlap, so three equal
// bytes give 2, and a pair with a blank is not counted: "ab cd" gives 2. A single byte has no
// partner and counts nothing.
TEST_F(TextLineReadingTest, CharacterSetCounters) {
    fc.lookForCharacterEncodings.SetValue(1);
    struct Case {
        const char* text;
        int counter;
        int expected;
    } cases[] = {
        {"\xD3\xD4", Koi8rPairs, 1},
        {"\xE5\xED\xF1\xF2", Windows1251Pairs, 2},
        {"\xC3\xA9t\xC3\xA9", Utf8Pairs, 2},
        {"\xE2\x80\x99s", Utf8Triplets, 1},
        {"\x82\xA0", JapanesePairs, 1},
        {"\xB0\xA1\xB0\xA1", ChinesePairs, 2},
        {"\x1B$B", Iso2022JpPairs, 2},
        {"#\x1B$B$$", Iso2022JpPairs, 4},
        {"\xCD\xCD\xCD", DosPairs, 2},
        {"ab cd", TotalPairs, 2},
        {"\xFDyi", CharacterCount, 1},
        {"\xFD", CharacterCount, 0},
        {"", TotalPairs, 0},
    };
    for (const Case& c : cases) {
        // Counters add up over the whole file, so they are cleared before each case.
        Statistics().Reset();
        TextLine line;
        line.Assign(c.text);
        EXPECT_EQ(line.CountCharsetStatistics(fc), 1);
        EXPECT_EQ(Statistics().characterPairs[c.counter], c.expected) << c.text;
    }
    Statistics().Reset();
    TextLine line;
    line.Assign("ab cd");
    line.CountCharsetStatistics(fc);
    EXPECT_EQ(Statistics().charactersExamined, 3); // 'a', 'b', 'c'; the last byte is never first
    // Only in the analysis pass, and only while the encoding is unknown.
    Statistics().Reset();
    SetPass(Output);
    line.CountCharsetStatistics(fc);
    EXPECT_EQ(Statistics().charactersExamined, 0);
    SetPass(Analysis);
    // Marking the encoding as set by policy is enough to stop the counting, whatever its value.
    fc.characterEncoding.SetSetFlag(1);
    line.CountCharsetStatistics(fc);
    EXPECT_EQ(Statistics().charactersExamined, 0);
}

TEST_F(TextLineReadingTest, TabsExpandWithThePolicySize) {
    fc.tabSize.SetValue(4);
    TextLine line;
    line.Assign("a\tb");
    line.ExpandTabs(fc);
    // The tab runs from column 1 to the next multiple of 4, which takes three blanks.
    EXPECT_STREQ(line.GetText(), "a   b");
}

} // namespace
} // namespace vpg
