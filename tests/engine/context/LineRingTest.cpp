/*
 * Tests the ring of 40 line slots that a pass reads through, and what happens to lines as they
 * leave it. Text goes into the current slot, then AdvanceLineRing moves on, and once the ring is
 * full each step pushes out the oldest line. Some tests watch the lines reach a recording
 * converter, others call HandleContentsLine directly and look at the heading and contents lists.
 */
#include "engine/context/LineRing.h"
#include "engine/lines/LineTypeCode.h"
#include "tests/engine/context/ContextFixture.h"
#include "tests/engine/context/RecordingConverter.h"

namespace vpg {
namespace {

class LineRingTest : public ContextFixture {
protected:
    // Reads count lines into the ring as the pass does, the output pass
    // flag on so that leaving lines reach the converter.
    void Feed(int count) {
        context.fileState.outputPass = 1;
        for (int i = 1; i <= count; ++i) {
            ring.pGetCurrent()->SetText(("line " + std::to_string(i)).c_str());
            // A failed assertion here leaves only Feed, not the test that called it, so later
            // checks still run on a partly filled ring.
            ASSERT_EQ(1, AdvanceLineRing(0, ring, policies, context, nullptr, &converter));
        }
    }

    LineRing ring;
    RecordingConverter converter;
};

TEST_F(LineRingTest, TheFirstLineLeavesWhenTheFortiethIsRead) {
    StringList sink;
    converter.pInMemoryOutputList = &sink;
    ASSERT_EQ(1, converter.OpenWrite("", 0, 0));
    Feed(38);
    EXPECT_EQ(0, ring.full);
    Feed(1); // the 39th line fills slot 38; slot 39 receives its empty line
    EXPECT_EQ(1, ring.full);
    EXPECT_EQ(39, ring.current);
    EXPECT_TRUE(converter.statements.empty());
    Feed(1);
    ASSERT_EQ(1u, converter.statements.size());
    EXPECT_EQ("line 1", converter.statements[0].text);
    EXPECT_EQ(0, ring.current);
    EXPECT_EQ(nullptr, ring.pGetLine(1)->Previous);
}

TEST_F(LineRingTest, OnlyLinesReadAreMarkedIgnored) {
    context.fileState.outputPass = 0;
    for (int i = 0; i < 3; ++i) {
        ring.pGetCurrent()->SetText("text");
        ring.pGetCurrent()->Type = 5;
        AdvanceLineRing(0, ring, policies, context, nullptr, nullptr);
    }
    // Ten lines are asked for but only three were read. Slots 0 to 2 are emptied and set to the
    // text type, and the call must stop there: slot 39 has no line yet and gives null.
    MarkIgnoredTail(10, ring);
    for (int slot = 0; slot < 3; ++slot) {
        EXPECT_EQ(kTextType, ring.pGetLine(slot)->Type);
        EXPECT_EQ(0, ring.pGetLine(slot)->GetLength());
    }
    EXPECT_EQ(nullptr, ring.pGetLine(39));
}

TEST_F(LineRingTest, HeadingsLeavingTheContentsPassAreListed) {
    context.fileState.analysisState = 0;
    context.fileState.contentsPass = 1;
    SourceLine heading;
    heading.SetText("1. Introduction");
    heading.Type = 101;
    heading.SetStartPosition(LinePosition(0, 3));
    int before = context.fileState.headingList.GetCount();
    HandleContentsLine(heading, policies, context);
    EXPECT_EQ(before + 1, context.fileState.headingList.GetCount());
    EXPECT_EQ(3, context.trackers.trackers[2].position.line);
    // The tracker has taken the heading's line number, 3, and the code location is cleared again
    // before the call returns.
    EXPECT_EQ(NoCodeLocation, context.trackers.codeLocation);
}

// An embedded heading enters the heading list with the words that head its
// paragraph.
TEST_F(LineRingTest, EmbeddedHeadingsLeavingTheContentsPassAreListed) {
    context.fileState.analysisState = 0;
    context.fileState.contentsPass = 1;
    SourceLine line;
    line.SetText("GENERAL RULES. The text of the paragraph follows.");
    line.Type = kEmbeddedHeadingType;
    line.SetStartPosition(LinePosition(0, 7));
    HandleContentsLine(line, policies, context);
    ASSERT_EQ(1, context.fileState.headingList.GetCount());
    const HeadingEntry& entry = *context.fileState.headingList.pGetEntry(0);
    EXPECT_EQ(kEmbeddedHeadingType, entry.type);
    EXPECT_STREQ("GENERAL RULES.", entry.headingText.GetText());
    EXPECT_EQ(LinePosition(0, 7), entry.position);
}

TEST_F(LineRingTest, ContentsEntriesLeavingTheContentsPassGoToTheContentsList) {
    context.fileState.analysisState = 0;
    context.fileState.contentsPass = 1;
    // The counts are running totals after each row, not the gain from it. Types 151 and 156 each
    // add a contents entry and 101 adds a heading. Types 241 and 150 add to neither list, although
    // the text of 150 looks like a numbered heading.
    const struct {
        int type;
        const char* text;
        int contentsEntries, headings;
    } cases[] = {{151, "1. Introduction ........ 2", 1, 0},
                 {156, "1.1.1.1.1.1 Deep", 2, 0},
                 {101, "1. Introduction", 2, 1},
                 {241, "Contents", 2, 1},
                 {150, "1. Not a level", 2, 1}};
    int line = 1;
    for (const auto& c : cases) {
        SourceLine entry;
        entry.SetText(c.text);
        entry.Type = c.type;
        entry.SetStartPosition(LinePosition(0, line++));
        HandleContentsLine(entry, policies, context);
        EXPECT_EQ(c.contentsEntries, context.fileState.contentsList.GetCount()) << c.type;
        EXPECT_EQ(c.headings, context.fileState.headingList.GetCount()) << c.type;
    }
    // The entry keeps the line's own type, so the deep level 156 is not folded into 151.
    EXPECT_EQ(156, context.fileState.contentsList.pGetEntry(1)->type);
}

} // namespace
} // namespace vpg
