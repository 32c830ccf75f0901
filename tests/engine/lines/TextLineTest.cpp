/*
 * Checks how a text is cut into pieces of limited width, how lines are linked and reset, how a raw
 * line loses its carriage return, and how numeric line types are sorted into tagged types,
 * headings and heading levels. The wrapping cases go through Segments, which feeds the position
 * returned by one cut back in as the start of the following one. The other tests call the class or
 * function directly and share no state with each other.
 */
#include "engine/lines/TextLine.h"
#include "engine/lines/HeadingLevel.h"
#include "engine/lines/LineTypeCode.h"

#include "foundation/MessageSink.h"
#include "policies/FC.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vpg {
namespace {

// The segments of a text cut as the page layout cuts statements.
std::vector<std::string> Segments(const char* text, int width) {
    TextLine line;
    line.Assign(text);
    std::vector<std::string> segments;
    String segment;
    int start = 0;
    int next = -1;
    // The length is tested before the call, so an empty text gives an empty list without any cut.
    while (start < line.GetLength() && line.GetWrappedPiece(width, start, "\n\t ", ")]}>,;",
                                                            "([{<!=+-\"", segment, next, 0, 0)) {
        segments.push_back(segment.GetText());
        start = next;
    }
    return segments;
}

// A piece ends at the last blank that fits, and that blank is dropped; a word longer than the
// width is cut hard, so 16 letters at width 5 give 5, 5, 5 and 1. A number is not split at its
// commas: "total 1,000," would fit in 14 characters, yet the cut falls after "total".
TEST(TextLineTest, WrappedPieces) {
    struct Case {
        const char* text;
        int width;
        std::vector<std::string> segments;
    } cases[] = {
        {"fits whole", 20, {"fits whole"}},
        {"one two three four", 10, {"one two", "three four"}},
        {"abcdefghijklmnop", 5, {"abcde", "fghij", "klmno", "p"}},
        {"total 1,000,000 units", 14, {"total", "1,000,000", "units"}},
        {"a long text of words (remark)", 24, {"a long text of words", "(remark)"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Segments(c.text, c.width), c.segments) << c.text;
    }
}

TEST(TextLineTest, StartBeyondTheTextGivesNothing) {
    TextLine line;
    line.Assign("abc");
    // Both outputs start with other values, so the test proves that a failing call empties the
    // segment and sets next to -1.
    String segment("x");
    int next = 0;
    EXPECT_EQ(line.GetWrappedPiece(10, 4, " ", nullptr, nullptr, segment, next, 0, 0), 0);
    EXPECT_EQ(segment.GetLength(), 0);
    EXPECT_EQ(next, -1);
}

TEST(TextLineTest, ConstructionResetAndLinks) {
    TextLine first;
    EXPECT_EQ(first.Type, 0);
    EXPECT_EQ(first.FirstWordLength, -1);
    EXPECT_EQ(first.Previous, nullptr);
    // Passing the line before to the constructor sets the link in both directions; a null pointer
    // leaves the line unlinked.
    TextLine second(&first);
    TextLine unlinked(nullptr);
    EXPECT_EQ(first.Next, &second);
    EXPECT_EQ(second.Previous, &first);
    EXPECT_EQ(unlinked.Previous, nullptr);
    second.Assign("text");
    second.RawText = "raw";
    second.Type = 230;
    second.FirstWordLength = 4;
    second.Reset(1);
    EXPECT_STREQ(second.GetText(), "text");
    // Reset(0) empties the text and restores the type and first word length, but the raw text and
    // the link to the line before survive. Reset(1) above keeps the text.
    second.Reset(0);
    EXPECT_EQ(second.GetLength(), 0);
    EXPECT_STREQ(second.RawText.GetText(), "raw");
    EXPECT_EQ(second.Type, 0);
    EXPECT_EQ(second.FirstWordLength, -1);
    EXPECT_EQ(second.Previous, &first);
    EXPECT_EQ(first.GetLineLimit(), 1024);
}

TEST(TextLineTest, RawLinePreparationDropsOneCarriageReturn) {
    struct Case {
        const char* text;
        const char* prepared;
        const char* raw;
    } cases[] = {
        {"line\r", "line", "line"}, {"line\r\r", "line\r", "line\r"}, {"line", "line", ""}};
    FC fc;
    for (const Case& c : cases) {
        // A new line for each case keeps RawText empty at the start, which shows that it is filled
        // only when a carriage return was dropped.
        TextLine line;
        line.Assign(c.text);
        const int length = line.PrepareRawLine(fc);
        EXPECT_EQ(length, line.GetLength());
        EXPECT_STREQ(line.GetText(), c.prepared);
        EXPECT_STREQ(line.RawText.GetText(), c.raw);
    }
}

TEST(LineTypeCodeTest, TaggedAndHeadingTypes) {
    EXPECT_EQ(IsTaggedType(nullptr, 241), 1);
    EXPECT_EQ(IsTaggedType(nullptr, 1001), 1);
    EXPECT_EQ(IsTaggedType(nullptr, 1045), 1);
    EXPECT_EQ(IsTaggedType(nullptr, 1046), 1);
    EXPECT_EQ(IsTaggedType(nullptr, 250), 0);
    EXPECT_EQ(IsTaggedType(nullptr, 1000), 0);
    for (int type : {101, 106, 111, 116, 120, 121, 131, 136}) {
        EXPECT_EQ(IsHeadingType(type), 1) << type;
    }
    for (int type : {100, 107, 151, 156, 250, 0}) {
        EXPECT_EQ(IsHeadingType(type), 0) << type;
    }
}

TEST(LineTypeCodeTest, UnknownTaggedTypeIsReported) {
    // The callback captures nothing, so it can reach this string only because it is static.
    static std::string reported;
    MessageSink sink;
    sink.SetReportCallback([](const char* text) { reported = text; });
    EXPECT_EQ(IsTaggedType(&sink, 1046), 1);
    EXPECT_EQ(reported, "UNSUPPORTED CASE: Probably tagged type in IsTaggedType");
}

// The level is not simply the last digit: 120, 121 and 250 all give 2, while 107 gives 0. Type 155
// has level 5 although IsHeadingType refuses its neighbours 151 and 156.
TEST(HeadingLevelTest, LevelsOfHeadingTypes) {
    struct Case {
        int type;
        int level;
    } cases[] = {{101, 1}, {106, 6}, {113, 3}, {134, 4}, {155, 5},
                 {120, 2}, {121, 2}, {250, 2}, {160, 0}, {107, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(GetHeadingLevel(c.type), c.level) << c.type;
    }
}

} // namespace
} // namespace vpg
