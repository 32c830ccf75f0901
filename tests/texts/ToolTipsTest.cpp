/*
 * Checks the path from a dialog to its controls, from a control to its tool tip entry, and from
 * there to the text. It also holds the two data tables against each other: the controls listed for
 * the dialogs must be found in the control map, and the map must lead to entries that English
 * fills, with two known exceptions.
 */
#include "texts/ToolTips.h"

#include "texts/TextTables.h"
#include "texts/ToolTipControlListData.h"
#include "texts/ToolTipControlMapData.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace vpg {
namespace {

class ToolTipsTest : public ::testing::Test {
protected:
    void SetUp() override { SetTextLanguage(1); }
};

TEST_F(ToolTipsTest, ControlsFindTheirEntries) {
    EXPECT_STREQ("*** No Tool Tip text for this control ***", GetToolTipText(1291));
    EXPECT_STREQ("*** No Tool Tip text for this control ***", GetToolTipText(0));
    // An empty text differs from the notice above: this control has an entry, but English puts
    // nothing in it.
    EXPECT_STREQ("", GetToolTipText(1520));
    EXPECT_STREQ("", GetToolTipText(1505));
    EXPECT_STREQ("Start the conversion", GetToolTipText(1015));
    EXPECT_STREQ("Location of the HTML doco on the local disk (file vpgdoco.html)",
                 GetToolTipText(1128));
    const int sharing[][2] = {{1077, 1078}, {1468, 1469}, {1475, 1478}, {1742, 1743},
                              {1127, 1075}, {1131, 2077}, {1121, 1003}};
    for (const auto& pair : sharing) {
        EXPECT_STREQ(GetToolTipText(pair[0]), GetToolTipText(pair[1])) << pair[0];
        // Without this, two controls that both lack a text would pass as sharing one.
        EXPECT_STRNE("", GetToolTipText(pair[0])) << pair[0];
    }
    // Equal texts need not mean one entry: these two controls show the same words from different
    // entries.
    EXPECT_NE(ToolTipEntryOfControl(1121), ToolTipEntryOfControl(1003));
}

TEST_F(ToolTipsTest, EveryListedControlHasAnEntry) {
    int controls = 0;
    std::set<int> dialogs;
    for (const ToolTipControlList& list : kToolTipControlLists) {
        dialogs.insert(list.dialogId);
        for (int controlId : ToolTipControls(list.dialogId)) {
            // A negative entry would mean that the control is missing from the map.
            EXPECT_GE(ToolTipEntryOfControl(controlId), 0) << controlId;
            ++controls;
        }
    }
    EXPECT_EQ(17u, dialogs.size());
    EXPECT_EQ(123, controls);
    // A dialog without a list gives an empty range rather than an error.
    EXPECT_TRUE(ToolTipControls(233).empty());
    ASSERT_EQ(17u, ToolTipControls(102).size());
    EXPECT_EQ(1015, ToolTipControls(102).front());
    EXPECT_EQ(1198, ToolTipControls(102).back());
}

TEST_F(ToolTipsTest, TheControlMapUsesEachControlOnceAndOnlyFilledEntries) {
    std::set<int> controls;
    for (const ControlToolTip& tip : kControlToolTips) {
        // insert reports false for a number already in the set, so a control mapped twice fails
        // here.
        EXPECT_TRUE(controls.insert(tip.controlId).second) << tip.controlId;
        const bool neverFilled = tip.entry == 12 || tip.entry == 13;
        // The comparison works both ways: entries 12 and 13 must be empty, and any other entry
        // must have a text.
        EXPECT_EQ(neverFilled, std::string(GetToolTipText(tip.controlId)).empty()) << tip.controlId;
    }
}

} // namespace
} // namespace vpg
