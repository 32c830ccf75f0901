/*
 * Checks when a style override counts as set, what a copy of it carries, and which state a tracker
 * set has at the start of a pass. The reset test first changes fields of several kinds, inside and
 * outside the arrays, then calls Reset and reads the starting values back.
 */
#include "engine/context/TrackerSet.h"

#include <gtest/gtest.h>

#include <string>

namespace vpg {
namespace {

TEST(StyleOverrideTest, SetWhenAnyChangeFlagIsOn) {
    StyleOverride style;
    EXPECT_EQ(style.IsSet(), 0);
    // The cleared value of firstValue is -1, not 0. The reset test below expects the same, while
    // secondValue goes back to 0.
    EXPECT_EQ(style.firstValue, -1);
    for (int flag = 0; flag < 4; ++flag) {
        // A new override for each flag, so that flag alone has to make IsSet return 1.
        StyleOverride changed;
        changed.changes[flag] = 1;
        EXPECT_EQ(changed.IsSet(), 1) << flag;
    }
}

TEST(StyleOverrideTest, CopyTakesFlagsFontAndValues) {
    StyleOverride source;
    source.changes[2] = 1;
    source.font.SetSize(18);
    source.firstValue = 4;
    source.thirdValue = 9;
    StyleOverride copy;
    copy.CopyFrom(source);
    EXPECT_EQ(copy.IsSet(), 1);
    EXPECT_EQ(copy.font.GetSize(), 18);
    EXPECT_EQ(copy.firstValue, 4);
    EXPECT_EQ(copy.thirdValue, 9);
}

TEST(TrackerSetTest, ResetGivesThePassStartState) {
    TrackerSet set;
    set.codeLocation = OutputLocation;
    set.ruleWidth = "10";
    set.blockCounter = 4;
    set.trackers[1].listDepth = 2;
    set.styleOverrides[1].changes[0] = 1;
    set.styleOverrides[1].secondValue = 3;
    set.workList.Add("x");
    set.Reset();
    EXPECT_EQ(set.codeLocation, NoCodeLocation);
    EXPECT_EQ(std::string(set.ruleWidth.GetText()), "800");
    // The percentage, height and alignment were not changed above, so these checks show that Reset
    // leaves or restores their defaults.
    EXPECT_EQ(std::string(set.ruleWidthPercent.GetText()), "100%");
    EXPECT_EQ(std::string(set.ruleHeight.GetText()), "2");
    EXPECT_EQ(std::string(set.ruleAlign.GetText()), "CENTER");
    EXPECT_EQ(set.blockCounter, 0);
    EXPECT_EQ(set.trackers[1].listDepth, 0);
    EXPECT_EQ(set.styleOverrides[1].IsSet(), 0);
    EXPECT_EQ(set.styleOverrides[1].firstValue, -1);
    EXPECT_EQ(set.styleOverrides[1].secondValue, 0);
    EXPECT_EQ(set.workList.GetCount(), 0);
    EXPECT_EQ(set.workPosition.IsSet(), 0);
}

} // namespace
} // namespace vpg
