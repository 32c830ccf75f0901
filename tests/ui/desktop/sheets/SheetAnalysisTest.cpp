// The analysis sheet as a whole: its tabs and page codes, OK without
// changes on every page, the refills after a conversion and a reset, and
// the values kept in step on two pages.

#include "engine/tables/TabPolicy.h"
#include "tests/ui/desktop/sheets/AnalysisSheetFixture.h"
#include "texts/TextsUtf8.h"

namespace vpg {
namespace {

constexpr int kPageCodes[] = {20, 2, 3, 14, 17, 26, 38};

TEST_F(AnalysisSheetTest, EachPageCodeOpensItsTabAndOtherCodesKeepTheLastPage) {
    int tab = 0;
    for (int code : kPageCodes) {
        Open(code);
        EXPECT_EQ(View().GetCurrentPage(), tab) << code;
        EXPECT_EQ(Sheet().currentPageCode, code);
        ++tab;
    }
    Open(5); // "Contents lists"
    EXPECT_EQ(View().GetCurrentPage(), 6);
    Press(kCancelButton);
    Open(5); // a new window opens on the page last shown
    EXPECT_EQ(View().GetCurrentPage(), 6);
    EXPECT_EQ(View().GetCaption(), "Analysis policies for input text file(s)");
    const char* titles[] = {"What to look for", "Analysis", "Bullets",
                            "File structure",   "Headings", "Pre-formatted text",
                            "Table analysis"};
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(View().GetPageTitle(i), titles[i]);
    }
    EXPECT_EQ(View().GetFakePage(0).GetTemplateId(), 171);
    EXPECT_EQ(View().GetFakePage(3).GetTemplateId(), 187);
    EXPECT_EQ(View().GetFakePage(4).GetTemplateId(), 136);
}

// Opening on any page, visiting every page and pressing OK (or Apply) stores
// nothing, whatever the shown sets hold, and reports nothing.
TEST_F(AnalysisSheetTest, OkWithoutChangesLeavesEverySetUnchangedOnEveryPage) {
    // A set as no policy file or calculation leaves it (they repair a TAB size
    // below 2): loaded into the open sheet as a refill would.
    FC odd;
    odd.tabSize.SetValue(1);
    odd.pageWidth.SetValue(-1);
    odd.bulletCharCount = 7; // more than the set's places
    odd.recognisedHeadingLevels = 40;
    odd.textJustification.SetValue(9);
    odd.pGetDefaultTabPolicy()->tableExtendingFactor.SetValue(-3);
    const auto check = [this](const char* what, FC* refill) {
        for (int code : kPageCodes) {
            const std::vector<std::string> user = Fingerprint(owner.UserPolicies);
            const std::vector<std::string> file = Fingerprint(owner.FilePolicies);
            const std::vector<std::string> analysed = Fingerprint(owner.AnalysisPassPolicies);
            Open(code);
            if (refill != nullptr) {
                Sheet().LoadPolicies(*refill, nullptr);
            }
            for (int tab = 0; tab < 7; ++tab) {
                View().ClickTab(tab);
            }
            View().ClickTab(0);
            Press(kApplyButton); // disabled: nothing happened
            Press(kOkButton);
            EXPECT_FALSE(Sheet().HasWindow()) << what << " " << code;
            EXPECT_EQ(Fingerprint(owner.UserPolicies), user) << what << " " << code;
            EXPECT_EQ(Fingerprint(owner.FilePolicies), file) << what << " " << code;
            EXPECT_EQ(Fingerprint(owner.AnalysisPassPolicies), analysed) << what << " " << code;
            EXPECT_FALSE(owner.HasUserChanges) << what << " " << code;
            EXPECT_EQ(Passes(), "---") << what << " " << code;
            EXPECT_TRUE(platform.messageBoxes.empty()) << what << " " << code;
        }
    };
    check("defaults", nullptr);

    LoadPolicyFile(kBusyPolicyFile);
    ASSERT_EQ(owner.FilePolicies.bulletCharCount, 6);
    check("a busy policy file", nullptr);

    // Calculated results: measures of -1, a heading count beyond six.
    owner.AnalysisPassPolicies.pageWidth.SetValue(-1);
    owner.AnalysisPassPolicies.newParagraphOffset.SetValue(-1);
    owner.AnalysisPassPolicies.recognisedHeadingLevels = 9;
    owner.AnalysisPassPolicies.textJustification.SetValue(7);
    owner.AnalysisAvailable = true;
    check("analysis results", nullptr);

    check("a TAB size of 1", &odd);
    Open(2);
    Sheet().LoadPolicies(odd, nullptr);
    EXPECT_EQ(Page(2).GetText(1199), "1");
    EXPECT_EQ(Page(2).GetText(1039), "0");
    // Six places shown of seven (unused places hold the byte 0xFF, shown in
    // the language's code page).
    std::string sixPlaces;
    for (int i = 0; i < 6; ++i) {
        sixPlaces += "\xc3\xbf";
    }
    EXPECT_EQ(Page(3).GetText(2024), sixPlaces);
}

TEST_F(AnalysisSheetTest, ApplyStoresAndAnUntouchedApplyLaterKeepsTheUsersChanges) {
    Open(2);
    Page(2).Click(1048); // "Blank lines between paragraphs"
    Press(kApplyButton);
    EXPECT_TRUE(Sheet().HasWindow());
    EXPECT_FALSE(View().IsApplyEnabled());
    EXPECT_EQ(owner.UserPolicies.expectBlankLinesBetweenParas.GetValue(), 0);
    EXPECT_TRUE(owner.UserPolicies.expectBlankLinesBetweenParas.IsSet());
    EXPECT_TRUE(owner.HasUserChanges);
    EXPECT_EQ(Passes(), "A--");

    // A later reset clears the marks; an Apply that stores nothing keeps the flag.
    Sheet().ClearChanges();
    Sheet().MarkModified(false);
    Press(kApplyButton);
    EXPECT_TRUE(owner.HasUserChanges);
}

TEST_F(AnalysisSheetTest, ACancelledChangeStaysForTheNextOpeningAndItsOk) {
    Open(2);
    Enter(2, 1199, "4"); // TAB size
    Press(kCancelButton);
    EXPECT_FALSE(owner.UserPolicies.tabSize.IsSet());
    Open(20);
    View().ClickTab(1);
    EXPECT_EQ(Page(2).GetText(1199), "4");
    Press(kOkButton);
    EXPECT_EQ(owner.UserPolicies.tabSize.GetValue(), 4);
    EXPECT_TRUE(owner.UserPolicies.tabSize.IsSet());
}

TEST_F(AnalysisSheetTest, AConversionRefillsWhatTheUserDidNotChange) {
    Open(20);
    Page(20).Click(1238); // "Multiple levels of indentation" off
    Press(kOkButton);
    ASSERT_TRUE(owner.HasUserChanges);

    // A conversion finds other values; the open sheet is refilled.
    Open(20);
    owner.AnalysisPassPolicies.lookForIndentation.SetValue(1);
    owner.AnalysisPassPolicies.lookForShortLines.SetValue(0);
    owner.AnalysisPassPolicies.tabSize.SetValue(4);
    owner.AnalysisAvailable = true;
    RefillAnalysisSheet(owner);
    EXPECT_FALSE(Page(20).GetCheck(1238)); // the user's value
    EXPECT_FALSE(Page(20).GetCheck(1240)); // the new result
    EXPECT_EQ(Page(2).GetText(1199), "4");

    // A reset: the marks go, the controls show the reset set, OK stores nothing.
    owner.UserPolicies.ResetPolicies(0);
    owner.HasUserChanges = false;
    Sheet().ClearChanges();
    Sheet().LoadPolicies(owner.UserPolicies, &owner.OverridePolicies);
    EXPECT_TRUE(Page(20).GetCheck(1238));
    EXPECT_EQ(Page(2).GetText(1199), "8");
    Press(kOkButton); // the sheet's own changed mark stays: OK stores, but nothing is marked
    EXPECT_FALSE(owner.UserPolicies.lookForIndentation.IsSet());
    EXPECT_FALSE(owner.HasUserChanges);
}

TEST_F(AnalysisSheetTest, RefillingWithoutASheetDoesNothing) {
    RefillAnalysisSheet(owner);
    EXPECT_EQ(owner.AnalysisSheet, nullptr);
    EXPECT_EQ(platform.GetNewestSheet(), nullptr);
}

TEST_F(AnalysisSheetTest, TheTwinValuesOfTwoPagesMoveTogetherAndStoreTheSame) {
    Open(3);
    Page(3).Click(1246); // Bullets: "Automatically detect bullets..." off
    for (int id : {1019, 1020, 2021, 1022, 1023, 2024, 1247, 1248, 1069}) {
        EXPECT_FALSE(Page(3).IsControlEnabled(id)) << id;
    }
    EXPECT_FALSE(Page(20).GetCheck(1244));
    // ... and back from the What-to-look-for page.
    View().ClickTab(0);
    Page(20).Click(1244);
    EXPECT_TRUE(Page(3).GetCheck(1246));
    EXPECT_TRUE(Page(3).IsControlEnabled(1019));
    Page(20).Click(1244);
    Press(kOkButton);
    EXPECT_EQ(owner.UserPolicies.lookForBullets.GetValue(), 0);
    EXPECT_TRUE(owner.UserPolicies.lookForBullets.IsSet());

    // The tables pair: "Tables within these regions" is disabled but follows.
    Open(38);
    Page(38).Click(1132);
    EXPECT_FALSE(Page(20).GetCheck(1249));
    EXPECT_FALSE(Page(20).IsControlEnabled(1249));
    ClearPasses();
    Press(kOkButton);
    EXPECT_EQ(owner.UserPolicies.attemptTableGeneration.GetValue(), 0);
    EXPECT_EQ(Passes(), "ACO"); // the bullets stored again: a marked value stays marked
}

TEST_F(AnalysisSheetTest, ToolTipsComeWithAPagesFirstShowingAndFollowTheSwitch) {
    owner.Settings.ToolTipsOn = 0;
    Open(20);
    EXPECT_EQ(Page(20).GetToolTip(1238), "");
    owner.Settings.ToolTipsOn = 1;
    Sheet().SwitchToolTips(true);
    EXPECT_EQ(Page(20).GetToolTip(1238), ToolTipUtf8(1238));
    EXPECT_EQ(Page(3).GetToolTip(1246), ""); // never shown: switching passes it by
    View().ClickTab(2);
    EXPECT_EQ(Page(3).GetToolTip(1246), ToolTipUtf8(1246));
    EXPECT_EQ(Page(3).GetToolTip(2024), ToolTipUtf8(2024));

    SetTextLanguage(4);
    owner.CurrentLanguage = 4;
    Sheet().ApplyLanguage(4);
    EXPECT_EQ(View().GetPageTitle(2), UiTextUtf8(60));
    EXPECT_EQ(Page(3).GetText(1246), UiTextUtf8(61));
    EXPECT_EQ(Page(3).GetToolTip(1246), ToolTipUtf8(1246));
    EXPECT_EQ(Page(14).GetItemText(1042, 1), MessageUtf8(65)); // the list in the language
    EXPECT_EQ(View().GetButtonText(kOkButton), UiTextUtf8(689));
    SetTextLanguage(1);
}

} // namespace
} // namespace vpg
