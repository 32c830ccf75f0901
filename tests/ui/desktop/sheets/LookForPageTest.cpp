// The What-to-look-for page: every check box stores its policy, the
// features this product lacks stay disabled with their loaded values.

#include "tests/ui/desktop/sheets/AnalysisSheetFixture.h"

namespace vpg {
namespace {

// Clicks the boxes of page 20 in the analysis sheet, presses OK and checks three results: the
// policy's value, its set flag and the passes asked for. Each case pairs a control with a pointer
// to its policy member, so one loop serves them all, and 1259 is the one case that asks for -CO
// instead of A--. Further tests load a policy file to see what the disabled controls show, and
// click boxes to see that one policy does not disturb another.
TEST_F(AnalysisSheetTest, EachCheckBoxOfTheLookForPageStoresItsPolicyAndItsPass) {
    const struct {
        int id;
        BoolPolicy FC::*policy;
        const char* passes;
    } cases[] = {
        {1238, &FC::lookForIndentation, "A--"},
        {1239, &FC::lookForWhiteSpace, "A--"},
        {9118, &FC::lookForHangingParagraphs, "A--"},
        {1240, &FC::lookForShortLines, "A--"},
        {1244, &FC::lookForBullets, "A--"},
        {1259, &FC::lookForThisAndThatEmphasis, "-CO"},
        {1264, &FC::lookForMailAndUsenetHeaders, "A--"},
        {1257, &FC::lookForPreformattedText, "A--"},
    };
    for (const auto& c : cases) {
        // Owner and sheet live through the whole loop, so policies, pending changes and recorded
        // passes are cleared before each case. The sheet does not exist until the first Open,
        // hence the null test.
        owner.UserPolicies.ResetPolicies(0);
        if (owner.AnalysisSheet != nullptr) {
            Sheet().ClearChanges();
        }
        ClearPasses();
        // Read before the click, since a single click must store the opposite: a loaded 1 becomes
        // 0.
        const int loaded = (owner.UserPolicies.*c.policy).GetValue();
        Open(20);
        EXPECT_TRUE(Page(20).IsControlEnabled(c.id)) << c.id;
        Page(20).Click(c.id);
        EXPECT_TRUE(View().IsApplyEnabled());
        Press(kOkButton);
        EXPECT_EQ((owner.UserPolicies.*c.policy).GetValue(), 1 - loaded) << c.id;
        EXPECT_TRUE((owner.UserPolicies.*c.policy).IsSet()) << c.id;
        EXPECT_EQ(Passes(), c.passes) << c.id;
    }
}

TEST_F(AnalysisSheetTest, TheFeaturesNotOfferedShowTheirLoadedValuesDisabled) {
    LoadPolicyFile(kBusyPolicyFile);
    Open(20);
    for (int id : {1241, 1243, 1242, 1245, 1258, 1260, 1249, 1250, 9010}) {
        EXPECT_FALSE(Page(20).IsControlEnabled(id)) << id;
    }
    for (int id : {1238, 1239, 9118, 1240, 1244, 1259, 1264, 1257, 1387, 1426}) {
        EXPECT_TRUE(Page(20).IsControlEnabled(id)) << id;
    }
    EXPECT_FALSE(Page(20).GetCheck(1258)); // "Look for quoted text : No"
    EXPECT_FALSE(Page(20).GetCheck(1245)); // "Search for definitions : No"
    EXPECT_FALSE(Page(20).GetCheck(1238));
    EXPECT_TRUE(Page(20).GetCheck(1259));
    EXPECT_EQ(Page(20).GetText(1242), "4");
    EXPECT_EQ(Page(20).GetText(1387),
              "Note:  In this early version of Velupage not all features are implemented yet");
}

TEST_F(AnalysisSheetTest, TheBulletsBoxStoresItsOwnValueWhateverTheRulersShow) {
    Open(20);
    Page(20).Click(1244);
    Page(20).Click(1257);
    // The second click restores the loaded 1, yet the policy counts as set afterwards: a clicked
    // box is stored even when its value ends where it began.
    Page(20).Click(1257);
    Press(kOkButton);
    EXPECT_EQ(owner.UserPolicies.lookForBullets.GetValue(), 0);
    // No box for the rulers was clicked, so storing the bullets must not mark their policy as set.
    EXPECT_FALSE(owner.UserPolicies.lookForHorizontalRulers.IsSet());
    EXPECT_EQ(owner.UserPolicies.lookForPreformattedText.GetValue(), 1);
    EXPECT_TRUE(owner.UserPolicies.lookForPreformattedText.IsSet());
}

} // namespace
} // namespace vpg
