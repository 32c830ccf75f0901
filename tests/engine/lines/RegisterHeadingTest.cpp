/*
 * Exercises RegisterHeading, which cleans a heading's text and anchor and records them in two
 * lists of the file state. The fixture selects the contents pass, and its helper fills in fixed
 * caller texts so that a test varies only type, line, anchor and heading. The tests then read the
 * heading and anchor lists back through references into the shared context, so entries from
 * earlier calls in the same test still count.
 */
#include "engine/lines/RegisterHeading.h"

#include "LineTestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace vpg {
namespace {

class RegisterHeadingTest : public ::testing::Test, public LineTestBase {
protected:
    RegisterHeadingTest() { SetPass(Contents); }

    void Register(int type, int line, const char* anchor, const char* heading, int stripTags = 1) {
        RegisterHeading(fc, context, type, LinePosition(0, line), String(anchor), String(heading),
                        String(heading), String("Ann Smith"), String("ann@example.org"),
                        String("1 May 2001"), stripTags);
    }

    HeadingList& Headings() { return context.fileState.headingList; }
    HeadingList& Anchors() { return context.fileState.anchorList; }
};

TEST_F(RegisterHeadingTest, AHeadingGoesToTheHeadingAndAnchorLists) {
    Register(250, 12, "Re: <b>plans</b>", "Re:  <b>plans</b>  for May");
    ASSERT_EQ(Headings().GetCount(), 1);
    const HeadingEntry& entry = *Headings().pGetEntry(0);
    EXPECT_EQ(entry.type, 250);
    EXPECT_STREQ(entry.headingText.GetText(), "Re: plans for May");
    EXPECT_STREQ(entry.GetAnchorName().GetText(), "Re: plans");
    EXPECT_STREQ(entry.callerTexts[0].GetText(), "Ann Smith");
    EXPECT_EQ(entry.position, LinePosition(0, 12));
    // The heading's link name is lower case with one underscore for each character replaced: the
    // colon and the blank of "Re: plans" give "re__plans".
    ASSERT_EQ(Anchors().GetCount(), 2); // the anchor and the heading's own link name
    EXPECT_STREQ(Anchors().pGetEntry(0)->GetAnchorName().GetText(), "Re: plans");
    EXPECT_STREQ(Anchors().pGetEntry(1)->GetAnchorName().GetText(), "re__plans_for_may");
}

TEST_F(RegisterHeadingTest, TagsOfTheHeadingStayWhenAsked) {
    Register(131, 3, "Summary", "<i>Summary</i>", 0);
    EXPECT_STREQ(Headings().pGetEntry(0)->headingText.GetText(), "<i>Summary</i>");
}

TEST_F(RegisterHeadingTest, ARepeatNearbyIsNotRegisteredAgain) {
    Register(131, 20, "Summary", "Summary");
    Register(131, 24, "Summary", "Summary");
    EXPECT_EQ(Headings().GetCount(), 1);
    EXPECT_EQ(Anchors().GetCount(), 1); // heading and anchor are the same text
    Register(131, 30, "Summary", "Summary");
    EXPECT_EQ(Headings().GetCount(), 2);
    EXPECT_STREQ(Headings().pGetEntry(1)->GetAnchorName().GetText(), "Summary_1");
}

TEST_F(RegisterHeadingTest, WithoutAPositionTheLineAfterTheTrackersIsUsed) {
    context.pGetTracker()->position = LinePosition(0, 41);
    RegisterHeading(fc, context, 120, LinePosition(), String("Notes"), String("Notes"),
                    String("Notes"), String(), String(), String(), 1);
    EXPECT_EQ(Headings().pGetEntry(0)->position, LinePosition(0, 42));
}

TEST_F(RegisterHeadingTest, LongAnchorsBecomeLinkNames) {
    const std::string anchor(70, 'a');
    Register(120, 5, anchor.c_str(), "Short heading");
    const PooledText& name = Headings().pGetEntry(0)->GetAnchorName();
    // The 70 characters shrink to 40: the first 30 are kept, then come two underscores and 8 more
    // characters that are not compared here.
    EXPECT_EQ(name.GetLength(), 40);
    EXPECT_EQ(std::string(name.GetText()).substr(0, 32), std::string(30, 'a') + "__");
}

} // namespace
} // namespace vpg
