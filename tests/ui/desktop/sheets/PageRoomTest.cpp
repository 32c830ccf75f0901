#include "ui/desktop/sheets/PageRoom.h"
#include "policies/FC.h"

#include <gtest/gtest.h>

namespace vpg {
namespace {

PageChoice Page(int paperSize, int landscape, double top, double bottom, double left,
                double right) {
    PageChoice page;
    page.paperSize = paperSize;
    page.landscape = landscape;
    page.margins[kTopMargin] = top;
    page.margins[kBottomMargin] = bottom;
    page.margins[kLeftMargin] = left;
    page.margins[kRightMargin] = right;
    return page;
}

TEST(PageRoomTest, MarginsMustLeaveTextWidthAndHeightOnThePaperChosen) {
    const struct {
        PageChoice page;
        bool room;
    } cases[] = {
        {Page(2, 0, 2.54, 2.54, 3.175, 3.175), true},
        {Page(2, 0, 2.54, 2.54, 30, 3.175), false},   // wider than A4
        {Page(2, 0, 2.54, 2.54, 17.5, 3.175), true},  // 0.3 cm of text
        {Page(2, 0, 2.54, 2.54, 17.9, 3.175), false}, // none
        {Page(4, 1, 2.54, 2.54, 24, 3.175), true},    // Letter landscape is 27.94 cm wide
        {Page(4, 1, 10, 11.6, 3.175, 3.175), false},  // and 21.59 cm high
        {Page(4, 0, 10, 11.6, 3.175, 3.175), true},
        {Page(5, 0, 17, 17, 3.175, 3.175), true},     // Legal is 35.56 cm high
        {Page(3, 0, 2.54, 2.54, 8, 8), false},        // A5 is 14.8 cm wide
        {Page(9, 0, 2.54, 2.54, 17.9, 3.175), false}, // an unknown paper is A4
        {Page(2, 0, -1, -1, -1, -1), true},           // unreadable: the defaults
        {Page(2, 0, 2.54, 2.54, -1, 17.9), false},    // against the default left margin
        {Page(2, 0, 2.54, 2.54, 1e300, 3.175), false},
        {Page(2, 0, 2.54, 2.54, 1e9, 1e9), false},
        {Page(2, 0, 0, 0, 0, 0), true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LeavesTextRoom(c.page), c.room)
            << c.page.paperSize << " " << c.page.landscape << " " << c.page.margins[0] << " "
            << c.page.margins[1] << " " << c.page.margins[2] << " " << c.page.margins[3];
    }
}

TEST(PageRoomTest, TheLargestMarginLeavesRoomAndOneThousandthMoreLeavesNone) {
    for (int paper = 1; paper <= 7; ++paper) {
        for (int landscape = 0; landscape <= 1; ++landscape) {
            for (int side = kTopMargin; side <= kRightMargin; ++side) {
                PageChoice page = Page(paper, landscape, 2.54, 2.54, 3.175, 3.175);
                const double largest = LargestMargin(page, static_cast<MarginSide>(side));
                ASSERT_GT(largest, 0);
                page.margins[side] = largest;
                EXPECT_TRUE(LeavesTextRoom(page)) << paper << landscape << side;
                page.margins[side] = largest + 0.001;
                EXPECT_FALSE(LeavesTextRoom(page)) << paper << landscape << side;
            }
        }
    }
    // A4's width less the right margin of 3.175 cm.
    EXPECT_NEAR(LargestMargin(Page(2, 0, 2.54, 2.54, 3.175, 3.175), kLeftMargin), 17.81, 0.01);
    // No left margin helps when the right one fills the paper.
    EXPECT_EQ(LargestMargin(Page(2, 0, 2.54, 2.54, 3.175, 21), kLeftMargin), -1);
}

TEST(PageRoomTest, LeadingKeepsLinesMovingDownAndOneLineOnThePage) {
    // A4 with the default margins: 697 points of height, lines of 14 points.
    const LeadingRange range = AllowedLeading(Page(2, 0, 2.54, 2.54, 3.175, 3.175));
    EXPECT_EQ(range.lowest, -13);
    EXPECT_EQ(range.highest, 697 - 14);
    // A larger body font takes more of it.
    PageChoice large = Page(2, 0, 2.54, 2.54, 3.175, 3.175);
    large.bodyFontSize = 30;
    EXPECT_EQ(AllowedLeading(large).lowest, 1 - 36);
    EXPECT_EQ(AllowedLeading(large).highest, 697 - 36);
}

TEST(PageRoomTest, TheBodyFontSizeIsTheDefaultFontsOrTwelve) {
    FC policies;
    EXPECT_EQ(BodyFontSize(policies), 12);
    const struct {
        const char* font;
        int size;
    } cases[] = {{"Times New Roman, Regular, 30", 30},
                 {"Helvetica, Bold", 12},
                 {"Courier, Regular, 0", 12},
                 {"", 12}};
    for (const auto& c : cases) {
        policies.defaultFont.SetText(c.font);
        EXPECT_EQ(BodyFontSize(policies), c.size) << c.font;
    }
}

} // namespace
} // namespace vpg
