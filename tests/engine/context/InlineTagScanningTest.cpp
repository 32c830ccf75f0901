#include "engine/context/PassReader.h"
#include "engine/lines/SourceLine.h"
#include "tests/engine/context/ContextFixture.h"

#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace vpg {
namespace {

// A line that records the tags handed to it for expansion.
class ExpandedTagsLine : public SourceLine {
public:
    void ExpandInlineTags(const String& tagText, FC&, TagWorkArea&) override {
        tags.push_back(tagText.GetText());
    }

    std::vector<std::string> tags;
};

// The tags of a text as found by searching both delimiters from the scan
// position and cutting each tag's first occurrence out of the whole text;
// remaining is the text left when the scan stops.
std::vector<std::string> TagsOf(const std::string& text, const char* start, const char* end,
                                std::string& remaining) {
    String copy(text.c_str());
    std::vector<std::string> tags;
    int scanFrom = 0;
    for (;;) {
        int startPosition = -1;
        int endPosition = -1;
        const int hasStart = copy.Find(scanFrom, start, startPosition, 1, 0);
        const int hasEnd = copy.Find(scanFrom, end, endPosition, 1, 0);
        if (!hasStart || !hasEnd) {
            break;
        }
        if (endPosition <= startPosition) {
            scanFrom = endPosition + 1;
            continue;
        }
        String tag;
        tag.AssignSubstring(copy.GetText(), startPosition,
                            endPosition + static_cast<int>(std::strlen(end)) - startPosition);
        copy.Replace(0, tag.GetText(), "", 1, 1, nullptr, nullptr);
        tags.push_back(tag.GetText());
    }
    remaining = copy.GetText();
    return tags;
}

std::string Repeated(const char* piece, int count) {
    std::string text;
    for (int i = 0; i < count; ++i) {
        text += piece;
    }
    return text;
}

class InlineTagScanningTest : public ContextFixture {
protected:
    PassReader converter;
};

// Delimiters that overlap themselves or each other, and texts where cutting
// a tag out joins pieces of delimiters, give the tags as cutting them one
// after another from the whole text does.
TEST_F(InlineTagScanningTest, TagsAreThoseOfCuttingThemOneAfterAnother) {
    const struct {
        const char* start;
        const char* end;
    } delimiters[] = {{"<", ">"}, {"<<", ">>"}, {"ab", "ba"}, {"a", "aa"}, {"<a", "a>"}};
    std::mt19937 random(42);
    std::uniform_int_distribution<int> letter(0, 4);
    for (int round = 0; round < 500; ++round) {
        const auto& pair = delimiters[round % 5];
        policies.startTagDelimiter.SetText(pair.start);
        policies.endTagDelimiter.SetText(pair.end);
        std::string text;
        for (int i = 0; i < 20 + round % 80; ++i) {
            text += "ab<> "[letter(random)];
        }
        std::string remaining;
        const std::vector<std::string> expected = TagsOf(text, pair.start, pair.end, remaining);
        ExpandedTagsLine line;
        line.SetText(text.c_str());
        line.TagText.Assign(text.c_str());
        converter.ExtractInlineTaggedText(line, policies, context.tagWorkArea);
        ASSERT_EQ(expected, line.tags) << text << " with " << pair.start << pair.end;
    }
}

TEST_F(InlineTagScanningTest, UnbalancedDelimitersShowTheTextLeft) {
    context.fileState.inlineTagsUsed = 1;
    ExpandedTagsLine line;
    line.SetText("a [[B]] b [[I]] and [[ open end");
    String message;
    int level = -1;
    messages().clear();
    converter.CheckInlineTagDelimiters(0, &converter, line, policies, context, message, level);
    ASSERT_FALSE(messages().empty());
    EXPECT_NE(std::string::npos,
              messages().back().find(
                  "TAG ERROR: Unbalanced in-line tag delimiters - a  b  and [[ open end"))
        << messages().back();
}

// Cutting each tag out of the rest of the line would move the whole rest:
// for these lines that is hours of work, scanning them once a moment.
TEST_F(InlineTagScanningTest, ALineOfManyTagsIsScannedOnce) {
    const std::string text = Repeated("[[NB]]x", 300000);
    ExpandedTagsLine line;
    line.SetText(text.c_str());
    converter.ExtractInlineTaggedText(line, policies, context.tagWorkArea);
    ASSERT_EQ(300000u, line.tags.size());
    EXPECT_EQ("[[NB]]", line.tags.back());
}

TEST_F(InlineTagScanningTest, ALineOfManyTagsIsExpandedOnce) {
    const std::string text = Repeated("[[NB 2]]w", 200000);
    SourceLine line;
    line.SetText(text.c_str());
    context.fileState.analysisState = 1;
    converter.ExtractInlineTaggedText(line, policies, context.tagWorkArea);
    const std::string expanded = Repeated(" w", 200000);
    EXPECT_EQ(expanded, line.GetText());
    EXPECT_EQ(expanded, line.AnalysisText.GetText());
    EXPECT_EQ(static_cast<int>(expanded.size()), line.EndColumn);
    // The output pass runs the tags of the line as read.
    context.fileState.analysisState = 0;
    context.fileState.outputPass = 1;
    context.fileState.inlineTagsUsed = 1;
    line.SetText(text.c_str());
    String message;
    int level = -1;
    converter.CheckInlineTagDelimiters(0, &converter, line, policies, context, message, level);
    EXPECT_EQ(Repeated("  w", 200000), line.GetText());
}

} // namespace
} // namespace vpg
