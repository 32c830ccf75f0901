/*
 * Drives a PassReader through the steps that every written line goes through and checks what comes
 * out. The inline tag tests use a line that records the tag texts it is given, so they see what
 * the converter finds without running a real tag. The other tests chain plain lines to follow the
 * statement summaries, or collect output in a list in memory. Policies, context and the captured
 * messages come from the fixture and are shared by the calls of one test.
 */
#include "engine/context/PassReader.h"
#include "engine/lines/LineTypeCode.h"
#include "engine/lines/SourceLine.h"
#include "tests/engine/context/ContextFixture.h"

#include <string>
#include <vector>

namespace vpg {
namespace {

// A line that records the tags handed to it.
class TagRecordingLine : public SourceLine {
public:
    using SourceLine::SourceLine;

    // Sets both by-reference outputs, so that a test can see whether what a line reports reaches
    // the caller of CheckInlineTagDelimiters.
    void ExecuteEmbeddedTag(int placement, OutputConverter*, const String& tagText, FC&,
                            TagWorkArea&, String& message, int& level) override {
        executed.push_back(tagText.GetText());
        lastPlacement = placement;
        message.Append("tag message");
        level = reportLevel;
    }
    void ExpandInlineTags(const String& tagText, FC&, TagWorkArea&) override {
        expanded.push_back(tagText.GetText());
    }

    std::vector<std::string> executed;
    std::vector<std::string> expanded;
    int lastPlacement = -1;
    // Copied into the caller's level on each executed tag; a test picks a value that differs from
    // its own start value, such as 7 against -1.
    int reportLevel = -1;
};

class OutputConverterTest : public ContextFixture {
protected:
    PassReader converter;
};

TEST_F(OutputConverterTest, InlineTagsAreHandedToTheLine) {
    TagRecordingLine line;
    // The ]] after c has no opening before it and [[open has no closing, so neither gives a tag.
    // Just the two complete pairs are handed over, with their delimiters.
    line.SetText("a [[B]] c ]] d [[I x]] [[open");
    converter.ExtractInlineTaggedText(line, policies, context.tagWorkArea);
    std::vector<std::string> expected = {"[[B]]", "[[I x]]"};
    EXPECT_EQ(expected, line.expanded);
    // A depth above zero stops the expansion altogether. The recorded tags of the first call are
    // cleared, or they would hide the result of the second.
    policies.ignoreDepth = 1;
    line.expanded.clear();
    converter.ExtractInlineTaggedText(line, policies, context.tagWorkArea);
    EXPECT_TRUE(line.expanded.empty());
}

TEST_F(OutputConverterTest, TagsAreExecutedOnlyWhenTheFileUsesThem) {
    TagRecordingLine line;
    line.SetText("x [[B]] y");
    String message;
    int level = -1;
    // With placement 0 the complete tag in the text is not executed; the same line with placement
    // 6 is, and the line is given that 6.
    converter.CheckInlineTagDelimiters(0, &converter, line, policies, context, message, level);
    EXPECT_TRUE(line.executed.empty());
    line.reportLevel = 7;
    converter.CheckInlineTagDelimiters(6, &converter, line, policies, context, message, level);
    ASSERT_EQ(1u, line.executed.size());
    EXPECT_EQ(6, line.lastPlacement);
    EXPECT_EQ(7, level);
    // An exact match, so the converter may put nothing before or after the text that the line
    // itself appended.
    EXPECT_STREQ("tag message", message.GetText());
}

TEST_F(OutputConverterTest, UnbalancedDelimitersAreReportedShortened) {
    context.fileState.inlineTagsUsed = 1;
    struct Case {
        const char* text;
        // Thirty characters of the text are kept, then a blank and three dots: the second case
        // ends after "a text long", while the first, with 10 characters, is shown whole.
        const char* reported;
    } cases[] = {
        {"[[open tag", "TAG ERROR: Unbalanced in-line tag delimiters - [[open tag"},
        {"[[an open tag with a text longer than thirty characters",
         "TAG ERROR: Unbalanced in-line tag delimiters - [[an open tag with a text long ..."},
    };
    for (const Case& c : cases) {
        TagRecordingLine line;
        line.SetText(c.text);
        String message;
        int level = -1;
        // The messages belong to the fixture and outlast a round, so they are emptied for the
        // count of one to hold in every case.
        messages().clear();
        converter.CheckInlineTagDelimiters(0, &converter, line, policies, context, message, level);
        ASSERT_EQ(1u, messages().size());
        EXPECT_EQ(c.reported, messages()[0]);
    }
}

TEST_F(OutputConverterTest, TheSummariesMoveOnWithTheLine) {
    SourceLine first;
    first.SetText("text");
    first.Type = kTextType;
    // Each line is given the one before it, which links the four so that the converter can look
    // ahead from the first.
    SourceLine blank(&first);
    blank.Type = kBlankType;
    SourceLine null(&blank);
    null.Type = kAppendedNullType;
    SourceLine heading(&null);
    heading.SetText("1. Heading");
    heading.Type = 101;
    StatementSummary lastContent, lastNonBlank, nextSignificant, previous, current, next;
    // Two different looks ahead: next is the line directly behind, here the blank, while
    // nextSignificant passes over the blank and the null line and stops at the heading.
    converter.UpdateStatementContext(&first, policies, lastContent, lastNonBlank, nextSignificant,
                                     previous, current, next);
    EXPECT_EQ(&first, current.Line);
    EXPECT_EQ(&blank, next.Line);
    EXPECT_EQ(&heading, nextSignificant.Line);
    EXPECT_EQ(1, nextSignificant.IsHeading);
    converter.UpdateStatementContext(&blank, policies, lastContent, lastNonBlank, nextSignificant,
                                     previous, current, next);
    // A summary that moves into previous keeps its type but loses its line, so code may rely on
    // previous.Type and not on previous.Line.
    EXPECT_EQ(nullptr, previous.Line);
    EXPECT_EQ(kTextType, previous.Type);
    EXPECT_EQ(kTextType, lastNonBlank.Type);
    EXPECT_EQ(1, lastContent.Type); // a text line (type 0) is no content statement
    // No update is made for the null line, so previous still has the type of the blank, and
    // lastNonBlank, which a blank leaves alone, that of the text.
    converter.UpdateStatementContext(&heading, policies, lastContent, lastNonBlank, nextSignificant,
                                     previous, current, next);
    EXPECT_EQ(kBlankType, previous.Type);
    EXPECT_EQ(kTextType, lastNonBlank.Type);
    EXPECT_EQ(nullptr, next.Line);
    // Type 1 is what a summary shows when there is no line for it, as lastContent does above.
    EXPECT_EQ(1, next.Type);
}

TEST_F(OutputConverterTest, PendingTextIsWrittenBeforeTheLine) {
    converter.pendingText.Assign("pending");
    StringList written;
    // With this set, each written line becomes an item of the list. The converter has just a
    // pointer, so the list must live as long as the writing goes on.
    converter.pInMemoryOutputList = &written;
    ASSERT_EQ(1, converter.OpenWrite("", 0, 0));
    // One call gives two items: the pending text goes out first and is then emptied, so that it
    // cannot be written twice.
    EXPECT_EQ(1, converter.WriteOutputLine(policies, &converter, "line"));
    ASSERT_EQ(2, written.GetCount());
    EXPECT_STREQ("pending", written.GetItem(0)->GetText());
    EXPECT_STREQ("line", written.GetItem(1)->GetText());
    EXPECT_EQ(0, converter.pendingText.GetLength());
    // Nothing is pending any more, and a flush with nothing to write still counts as a success.
    EXPECT_EQ(1, converter.FlushPendingText(policies, &converter, 0));
}

} // namespace
} // namespace vpg
