// The Pre-formatted text page and the Table analysis page, with its
// hidden controls that are still loaded and stored.

#include "engine/tables/TabPolicy.h"
#include "tests/ui/desktop/sheets/AnalysisSheetFixture.h"

namespace vpg {
namespace {

// Edits pages 26 and 38 of the analysis sheet and checks that OK stores what was edited, and which
// passes it asks for. The table factors, the layout and the column separation lie in the default
// TabPolicy reached through pGetDefaultTabPolicy, not directly in the policy set. A control may
// show something other than its policy's value, such as 0 for -1, so a control left alone must
// leave its policy unset.
TEST_F(AnalysisSheetTest, ThePreFormattedSizeShowsAndStoresZeroAsZero) {
    Open(26);
    EXPECT_EQ(Page(26).GetText(1097), "0"); // the default -1
    // The edit already shows 0, so a 5 goes in first to make the following 0 a real change of the
    // text.
    Enter(26, 1097, "5");
    Enter(26, 1097, "0");
    Press(kOkButton);
    EXPECT_EQ(owner.UserPolicies.minimumAutomaticPreSize.GetValue(), 0);
    EXPECT_TRUE(owner.UserPolicies.minimumAutomaticPreSize.IsSet());
    EXPECT_EQ(Passes(), "A--");

    // Clears what the first half left behind, so that the -CO below comes from box 2056 alone.
    Sheet().ClearChanges();
    ClearPasses();
    Open(26);
    Page(26).Click(2056);
    Press(kOkButton);
    EXPECT_EQ(owner.UserPolicies.allowDefinitionsInsidePre.GetValue(), 0);
    EXPECT_EQ(Passes(), "-CO");

    LoadPolicyFile(kBusyPolicyFile);
    Sheet().ClearChanges();
    Open(26);
    EXPECT_EQ(Page(26).GetText(1097), "4");
    EXPECT_FALSE(Page(26).GetCheck(2056));
}

TEST_F(AnalysisSheetTest, UntickingTablesDisablesTheLengthAndUnticksItsTwin) {
    Open(38);
    EXPECT_TRUE(Page(38).IsControlEnabled(1784));
    Page(38).Click(1132);
    EXPECT_FALSE(Page(38).IsControlEnabled(1784));
    EXPECT_FALSE(Page(38).IsControlEnabled(1785));
    // Box 1249 on page 20 shows the same policy as 1132 here; unless it followed, the two pages
    // would disagree about one value.
    EXPECT_FALSE(Page(20).GetCheck(1249));
    Press(kOkButton);
    EXPECT_EQ(owner.UserPolicies.attemptTableGeneration.GetValue(), 0);
    EXPECT_TRUE(owner.UserPolicies.attemptTableGeneration.IsSet());
    EXPECT_EQ(Passes(), "-CO");
}

TEST_F(AnalysisSheetTest, TheSlidersRunFromZeroToTenAndStoreIntoTheDefaultTablePolicy) {
    Open(38);
    FakeControl* extending = Page(38).FindControl(1489);
    ASSERT_NE(extending, nullptr);
    EXPECT_EQ(extending->sliderMinimum, 0);
    EXPECT_EQ(extending->sliderMaximum, 10);
    EXPECT_EQ(Page(38).GetSliderPosition(1489), 5);
    Page(38).MoveSlider(1489, 7);
    EXPECT_TRUE(Sheet().changed);
    Enter(38, 1784, "300");
    Press(kOkButton);
    const TabPolicy& table = *owner.UserPolicies.pGetDefaultTabPolicy();
    EXPECT_EQ(table.tableExtendingFactor.GetValue(), 7);
    EXPECT_TRUE(table.tableExtendingFactor.IsSet());
    // Moving one slider must not mark its neighbours: this factor was shown as well but not moved.
    EXPECT_FALSE(table.columnMergingFactor.IsSet());
    EXPECT_EQ(owner.UserPolicies.maxLengthOfCandidateTableLines.GetValue(), 300);
    EXPECT_EQ(Passes(), "A--");
}

TEST_F(AnalysisSheetTest, TheHiddenTableControlsAreLoadedAndStored) {
    LoadPolicyFile(kBusyPolicyFile);
    Open(38);
    for (int id : {1754, 1755, 1205, 1746, 9107, 1782, 1204, 1496, 1783, 1206, 9006, 1492, 1493,
                   1495, 1494}) {
        EXPECT_FALSE(Page(38).IsControlShown(id)) << id;
    }
    for (int id : {1132, 1487, 1488, 1489, 1490, 1491, 1784, 1785}) {
        EXPECT_TRUE(Page(38).IsControlShown(id)) << id;
    }
    EXPECT_EQ(Page(38).GetText(9006), "1"); // a separation of 0 shows as 1
    EXPECT_EQ(Page(38).GetText(9107), "3, 10,20,30");
    EXPECT_EQ(Page(38).GetText(1784), "120");
    EXPECT_EQ(Page(38).GetSliderPosition(1494), 2);
    EXPECT_EQ(Page(38).GetSliderPosition(1489), 5); // the file's 20 is refused

    // Reached without being seen: still stored.
    Page(38).Type(9107, "2, 5,40");
    Page(38).Type(9006, "3");
    Page(38).LeaveControl(9006);
    Press(kOkButton);
    const TabPolicy& table = *owner.UserPolicies.pGetDefaultTabPolicy();
    EXPECT_STREQ(table.defaultTableLayout.GetText().GetText(), "2, 5,40");
    EXPECT_TRUE(table.defaultTableLayout.IsSet());
    EXPECT_EQ(table.minimumTableColumnSeparation.GetValue(), 3);
    EXPECT_TRUE(table.minimumTableColumnSeparation.IsSet());
    // Loading and showing a control is not an edit. These two stay unset although the layout and
    // the separation of the same TabPolicy are stored by the same OK.
    EXPECT_FALSE(table.expectSparseTables.IsSet());
    EXPECT_FALSE(table.tableExtendingFactor.IsSet());
    EXPECT_EQ(Passes(), "A--");

    // A factor beyond the slider's ten shows at its end and stays unless moved.
    FC beyond;
    // The value is set directly, because the same 20 coming from a file is refused, as the
    // slider's 5 above shows.
    beyond.pGetDefaultTabPolicy()->tableExtendingFactor.SetValue(20);
    Open(38);
    Sheet().LoadPolicies(beyond, nullptr);
    EXPECT_EQ(Page(38).GetSliderPosition(1489), 10);
    // The slider stands at 10 only because it can go no further. If that counted as a move, this
    // OK would store a 10 nobody chose.
    Press(kOkButton);
    EXPECT_FALSE(table.tableExtendingFactor.IsSet());
}

} // namespace
} // namespace vpg
