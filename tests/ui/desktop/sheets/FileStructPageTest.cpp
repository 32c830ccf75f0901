// The File structure page: the justification list, the page markers and
// the lines to ignore.

#include "tests/ui/desktop/sheets/AnalysisSheetFixture.h"
#include "texts/TextsUtf8.h"

namespace vpg {
namespace {

TEST_F(AnalysisSheetTest, TheJustificationListMapsTheAlignments) {
    Open(14);
    ASSERT_EQ(Page(14).GetItemCount(1042), 5);
    // These are message numbers in the order of the list. The last two are swapped, so an item's
    // text cannot be found by adding its position to 64.
    const int texts[] = {64, 65, 66, 68, 67};
    for (int item = 0; item < 5; ++item) {
        EXPECT_EQ(Page(14).GetItemText(1042, item), MessageUtf8(texts[item]));
    }
    EXPECT_EQ(Page(14).GetSelection(1042), 1); // left
    Press(kCancelButton);

    // Alignment numbers and list positions differ: 2, which is center, is the last item, and 3 and
    // 4 each move up by one. An unknown value such as 7 is shown as item 0.
    const struct {
        int policy;
        int item;
    } loads[] = {{1, 1}, {3, 2}, {4, 3}, {2, 4}, {0, 0}, {7, 0}};
    for (const auto& load : loads) {
        owner.AnalysisPassPolicies.textJustification.SetValue(load.policy);
        owner.AnalysisAvailable = true;
        // The sheet is not closed between rounds: opening it again is enough to show the changed
        // set.
        Open(14);
        EXPECT_EQ(Page(14).GetSelection(1042), load.item) << load.policy;
        EXPECT_EQ(Page(14).GetText(1042), MessageUtf8(texts[load.item]));
    }
    // The item chosen goes back by the same table; its pass is the analysis.
    const struct {
        int item;
        int stored;
    } stores[] = {{0, 0}, {1, 1}, {2, 3}, {3, 4}, {4, 2}};
    for (const auto& store : stores) {
        // A pass stays switched on once it is asked for, so it is cleared for each item to prove
        // that this store asked for it.
        ClearPasses();
        Open(14);
        Page(14).ChooseItem(1042, store.item);
        Press(kOkButton);
        EXPECT_EQ(owner.UserPolicies.textJustification.GetValue(), store.stored) << store.item;
        EXPECT_TRUE(owner.UserPolicies.textJustification.IsSet());
        EXPECT_EQ(Passes(), "A--");
    }
}

TEST_F(AnalysisSheetTest, PageMarkersEnableTheirSizeWhichCountsOnlyWhenLeftChanged) {
    Open(14);
    EXPECT_FALSE(Page(14).IsControlEnabled(1318));
    EXPECT_FALSE(Page(14).IsControlEnabled(1317));
    Page(14).Click(1316);
    EXPECT_TRUE(Page(14).IsControlEnabled(1318));
    EXPECT_TRUE(Page(14).IsControlEnabled(1317));
    // The click on the page marker box has already marked the sheet. The flag is reset by hand so
    // that the checks below see only the effect of the size control.
    Sheet().changed = false;
    Page(14).Type(1318, "60");
    EXPECT_FALSE(Sheet().changed);
    Page(14).LeaveControl(1318);
    EXPECT_TRUE(Sheet().changed);
    // This second click switches the markers off and disables the size, but the 60 entered before
    // is kept and still stored by OK.
    Page(14).Click(1316);
    EXPECT_FALSE(Page(14).IsControlEnabled(1318));
    // Unlike the measures of the General layout page, the lines to ignore may be negative, so -3
    // raises no message. The one message counted below belongs to "abc".
    Enter(14, 1724, "-3"); // signed
    Enter(14, 1726, "abc");
    ASSERT_EQ(platform.messageBoxes.size(), 1u);
    EXPECT_EQ(platform.messageBoxes[0].text, "Please enter an integer.");
    // The refused text is replaced before OK, which would otherwise refuse it again and keep the
    // sheet open.
    Page(14).Type(1726, "5");
    Press(kOkButton);
    const FC& user = owner.UserPolicies;
    // Two clicks bring the box back to off, and 0 is what the set holds.
    EXPECT_EQ(user.inputFileHasPageMarkers.GetValue(), 0);
    EXPECT_EQ(user.pageMarkerSizeInLines.GetValue(), 60);
    EXPECT_EQ(user.linesToIgnoreAtStartOfFile.GetValue(), -3);
    EXPECT_EQ(user.linesToIgnoreAtEndOfFile.GetValue(), 5);
    EXPECT_TRUE(user.linesToIgnoreAtEndOfFile.IsSet());
    EXPECT_EQ(Passes(), "---"); // categories 1 and 3 ask for nothing
}

TEST_F(AnalysisSheetTest, TheExpectedContentsStoreTheirPolicies) {
    // Each case names the pass its policy asks for. Only the first two need a new analysis.
    const struct {
        int id;
        BoolPolicy FC::*policy;
        const char* passes;
    } cases[] = {
        {1043, &FC::keepItSimple, "A--"},
        {1044, &FC::expectCodeSamples, "A--"},
        {1273, &FC::inputFileIsDoubleSpaced, "---"},
        {1455, &FC::inputFileContainsDosCharacters, "---"},
        {9119, &FC::inputFileContainsUnicodeCharacters, "---"},
        {1524, &FC::inputFileContainsPclCodes, "---"},
        {1456, &FC::inputFileContainsJapaneseCharacters, "---"},
        {1463, &FC::inputFileContainsMimeEncoding, "---"},
        {1457, &FC::inputFileHasChangeBars, "---"},
    };
    for (const auto& c : cases) {
        // No sheet exists before the first Open, hence the test for null. Marks left from the case
        // before would be stored again and ask for their pass: that of 1044 would turn the "---"
        // expected for 1273 into "A--".
        if (owner.AnalysisSheet != nullptr) {
            Sheet().ClearChanges();
        }
        ClearPasses();
        Open(14);
        Page(14).Click(c.id);
        Press(kOkButton);
        EXPECT_EQ((owner.UserPolicies.*c.policy).GetValue(), 1) << c.id;
        EXPECT_TRUE((owner.UserPolicies.*c.policy).IsSet()) << c.id;
        EXPECT_EQ(Passes(), c.passes) << c.id;
    }
}

TEST_F(AnalysisSheetTest, TheFileStructurePageShowsALoadedPolicyFile) {
    LoadPolicyFile(kBusyPolicyFile);
    Open(14);
    EXPECT_EQ(Page(14).GetSelection(1042), 4); // center
    EXPECT_TRUE(Page(14).GetCheck(1316));
    // The size control is enabled by loading alone, because the file switches the page markers on.
    // No click is needed, unlike in the test of the markers above.
    EXPECT_TRUE(Page(14).IsControlEnabled(1318));
    EXPECT_EQ(Page(14).GetText(1318), "66");
    EXPECT_EQ(Page(14).GetText(1724), "2");
}

} // namespace
} // namespace vpg
