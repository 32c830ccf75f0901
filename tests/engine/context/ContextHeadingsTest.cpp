/*
 * Tests how a context records headings, contents lines and anchors, and how a section reference is
 * matched with a recorded heading. AddHeading passes an entry to the context, which files it by
 * its type number; FindReference then searches by type and number and fills link and extension.
 * Entries stay for the rest of a test unless ResetForFile is called, so a lookup also sees the
 * headings added before it.
 */
#include "engine/context/Context.h"

#include "ContextFixture.h"
#include "engine/lines/SourceLine.h"

namespace vpg {
namespace {

class ContextHeadingsTest : public ContextFixture {
protected:
    // The anchor is a fixed word, so a successful lookup can be recognised by finding "anchor" in
    // link.
    void AddHeading(int type, const char* text, int line) {
        context.AddContentsLine(policies, type, String(text), String(text), String("anchor"),
                                LinePosition(0, line), String(), String(), String());
    }
    // The two outputs are members so that a test can inspect them after the call; a failed search
    // leaves both empty.
    int FindReference(int type, const char* reference) {
        return context.FindSectionReference(policies, type, String(reference), link, extension);
    }
    String link;
    String extension;
};

TEST_F(ContextHeadingsTest, HeadingsAndContentsLinesGoToTheirLists) {
    const struct {
        int type;
        int headings;
        int contents;
    } cases[] = {{101, 1, 0}, {116, 1, 0}, {120, 1, 0}, {121, 1, 0}, {136, 1, 0},
                 {250, 1, 0}, {151, 0, 1}, {156, 0, 1}, {141, 0, 0}, {107, 0, 0}};
    for (const auto& c : cases) {
        // The lists must be empty for the counts to fit one row, and the collected messages are
        // static, so they are cleared as well.
        context.ResetForFile("");
        messages().clear();
        AddHeading(c.type, "1 Intro", 5);
        EXPECT_EQ(context.fileState.headingList.GetCount(), c.headings) << c.type;
        EXPECT_EQ(context.fileState.contentsList.GetCount(), c.contents) << c.type;
        // Types 141 and 107 belong to neither list and must give exactly one message.
        if (c.headings + c.contents == 0) {
            ASSERT_EQ(messages().size(), 1u);
            EXPECT_EQ(messages()[0], "UNSUPPORTED CASE: Unexpected contents line type : " +
                                         std::to_string(c.type));
        }
    }
}

TEST_F(ContextHeadingsTest, OverstruckNamesAreTidied) {
    // Letters are struck twice, as letter, backspace, letter: "I\bI" is to come out as a single
    // "I".
    context.AddContentsLine(policies, 101, String("1 I\bIn\bnt\btr\bro\bo"), String("1 Intro"),
                            String("x"), LinePosition(0, 3), String(), String(), String());
    EXPECT_STREQ(context.fileState.headingList.pGetEntry(0)->GetFullText().GetText(), "1 Intro");
}

TEST_F(ContextHeadingsTest, AHeadingLineIsRecordedAtItsOwnPositionOrAfterTheTracker) {
    SourceLine line;
    line.SetText("2 Methods");
    line.Type = 102;
    StandAt(AnalysisLocation, 0, 30);
    // The line has no position yet, so the entry is placed one line after the tracker: 30 gives
    // 31. Once the line has its own position, 12, that one is used.
    context.AddHeadingLine(policies, &line);
    line.SetStartPosition(LinePosition(0, 12));
    context.AddHeadingLine(policies, &line);
    // A null line is accepted and adds nothing, so the count stays at 2.
    context.AddHeadingLine(policies, nullptr);
    ASSERT_EQ(context.fileState.headingList.GetCount(), 2);
    const HeadingEntry& first = *context.fileState.headingList.pGetEntry(0);
    EXPECT_EQ(first.position, LinePosition(0, 31));
    EXPECT_STREQ(first.headingText.GetText(), "2 Methods");
    EXPECT_STREQ(first.GetAnchorName().GetText(), "2 Methods");
    EXPECT_EQ(context.fileState.headingList.pGetEntry(1)->position, LinePosition(0, 12));
}

TEST_F(ContextHeadingsTest, AnchorsAndLinkPointsGoToTheAnchorList) {
    StandAt(ReaderLocation, 0, 7);
    context.AddHeadingAnchor(policies, String("top"), LinePosition(0, 1));
    SourceLine line;
    context.AddLinkPoint(policies, &line, String("here"));
    context.AddLinkPoint(policies, nullptr, String("lost"));
    ASSERT_EQ(context.fileState.anchorList.GetCount(), 2);
    EXPECT_EQ(context.fileState.anchorList.pGetEntry(0)->type, -3);
    EXPECT_STREQ(context.fileState.anchorList.pGetEntry(1)->GetAnchorName().GetText(), "here");
    EXPECT_EQ(context.fileState.anchorList.pGetEntry(1)->position, LinePosition(0, 8));
}

TEST_F(ContextHeadingsTest, ASectionReferenceFindsTheHeadingOfItsNumber) {
    policies.outputExtension = ".pdf";
    AddHeading(102, "3.2. Results", 40);
    // The closing dot matters: with type 103 "3.2." reaches the heading of type 102, but with type
    // 102 the same text finds nothing.
    EXPECT_EQ(FindReference(103, "3.2."), 1);
    EXPECT_STREQ(link.GetText(), "anchor");
    EXPECT_STREQ(extension.GetText(), ".pdf");
    EXPECT_EQ(FindReference(102, "3.2"), 1); // the list keeps the number as "3.2"
    EXPECT_EQ(FindReference(101, "3.2"), 0);
    EXPECT_EQ(link.GetLength(), 0);
    EXPECT_EQ(extension.GetLength(), 0);
    EXPECT_EQ(FindReference(102, "3.2."), 0);
}

TEST_F(ContextHeadingsTest, ReferencesEndingInZeroLookOneLevelUp) {
    AddHeading(101, "4 Summary", 50);
    EXPECT_EQ(FindReference(102, "4"), 0);
    AddHeading(101, "4.0 Summary", 60);
    // The final zero lets a reference of type 102 match a heading of type 101; plain "4" above
    // gets no such match.
    EXPECT_EQ(FindReference(102, "4.0"), 1);
    AddHeading(101, "5-00 End", 70);
    EXPECT_EQ(FindReference(102, "5-00"), 1);
}

TEST_F(ContextHeadingsTest, SecondWordsCountOnlyWhenExpected) {
    AddHeading(101, "Chapter 7 Tools", 5);
    EXPECT_EQ(FindReference(101, "7"), 0);
    // The policy works at search time: the heading was added before the change and is found after
    // it, with 7 taken from behind "Chapter".
    policies.expectSecondWordHeadings.SetValue(1);
    EXPECT_EQ(FindReference(101, "7"), 1);
}

} // namespace
} // namespace vpg
