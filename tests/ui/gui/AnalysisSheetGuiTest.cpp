// The analysis sheet and the heading dialogs as real windows, in every
// language: each control of the pages' tables is there, labelled in the
// language and not clipped, and the toolkit asserts nothing.

#include "tests/ui/desktop/TestDialog.h"
#include "tests/ui/gui/GuiTestSupport.h"
#include "texts/TextTables.h"
#include "texts/TextsUtf8.h"
#include "texts/ToolTips.h"
#include "ui/desktop/sheets/DialogLabel.h"
#include "ui/desktop/sheets/HeadingDetailsDialog.h"
#include "ui/desktop/sheets/HeadingLevelsDialog.h"
#include "ui/desktop/sheets/SheetAnalysis.h"
#include "ui/platform/wx/WxPlatform.h"
#include "ui/platform/wx/WxScreenshot.h"
#include "ui/platform/wx/WxSheetView.h"
#include "ui/platform/wx/WxView.h"

#include <gtest/gtest.h>
#include <wx/dialog.h>

#include <string>
#include <vector>

namespace vpg {
namespace {

// Opens the analysis sheet and the two heading dialogs as real toolkit windows and compares them
// with the tables below. CheckWindow is the shared check for the pages and the dialogs: controls
// present, labels in the language, nothing clipped. The pages' table is in tab order, and both
// tests rely on that when they count tabs beside it. The text language is shared by the whole
// process, so each test selects it before it builds or relabels a window and puts it back to 1 at
// the end. Toolkit assertions are emptied at the start and must still be empty at the end.
struct PageTable {
    int pageCode;
    int dialogId;
    std::vector<int> controls;
};

// The controls of each page, as the pages' tables give them.
const PageTable kPages[] = {
    {20, 171, {1426, 1385, 1386, 1238, 1239, 9118, 1240, 1241, 1243, 1242, 1244,
               1245, 1258, 1259, 1260, 1264, 1257, 1249, 1250, 9010, 1387}},
    {2, 140, {1403, 1363, 1039, 1364, 1199, 1365, 1040, 1366, 1045, 1404, 1048, 1367, 1049,
              1406, 1368, 2022, 1405, 1200, 1201, 1024, 1051, 1053, 1052, 1054, 1068, 1055}},
    {3, 129, {1246, 1247, 1019, 1020, 2021, 1248, 1022, 1023, 1069, 2024}},
    {14, 187, {1432, 1023, 1042, 1273, 1316, 1317, 1318, 1434, 1043, 1044, 1455,
               9119, 1524, 1456, 1463, 1457, 1728, 1725, 1724, 1727, 1726}},
    {17, 136, {1409, 2015, 2016, 1017, 1018, 1593, 1594, 1732, 1765, 1512, 1592}},
    {26, 146, {1421, 1392, 1097, 2056}},
    {38, 163, {1132, 1487, 1488, 1490, 1491, 1489, 1785, 1784, 1754, 1755, 1205, 1746,
               9107, 1782, 1204, 1496, 1783, 1206, 9006, 1492, 1493, 1495, 1494}},
};

// The controls of dialog 202. Numbers repeat between dialogs, 1039 for one is also on the page of
// dialog 140, so a label is looked up by dialog and control together.
const std::vector<int> kLevelsControls = {2015, 1410, 1029, 2028, 1030, 1031, 1032, 1033, 1034,
                                          1035, 2036, 1037, 1038, 1165, 1166, 1167, 9001, 1411,
                                          1039, 1400, 1041, 1042, 1043, 1044, 1045, 1046, 1047,
                                          1048, 1049, 9002, 9003, 9004, 9005, 1,    2};
// The controls of dialog 159, the details of a single heading style.
const std::vector<int> kDetailsControls = {1422, 1378, 1153, 1379, 1154, 1423, 1380, 1160,
                                           1161, 1163, 1162, 1164, 1381, 1157, 1159, 1424,
                                           1382, 1155, 1383, 1158, 1,    2};

// Indexed by the language code less one, so code 4 gives "French". The names appear only in
// failure messages and in the names of the screenshots.
const char* const kLanguageNames[] = {"English", "German",  "Spanish", "French", "Portuguese",
                                      "Italian", "Swedish", "Russian", "Dutch"};

// Every control is there and every labelled one shows its label of the
// language; nothing of the window is clipped.
void CheckWindow(View& view, wxWindow* window, int dialogId, const std::vector<int>& controls,
                 const std::string& what) {
    // The checks don't stop at a failure, so one run reports every control that is missing or
    // wrongly labelled.
    for (int id : controls) {
        EXPECT_TRUE(view.HasControl(id)) << what << " " << id;
        const std::string label = DialogLabel(dialogId, id);
        // A control with no label in the tables has to exist, but its text is not compared.
        if (!label.empty()) {
            EXPECT_EQ(view.GetText(id), label) << what << " " << id;
        }
    }
    // Comparing with an empty list, not just a count, makes a failure print which controls are
    // clipped.
    EXPECT_EQ(ClippedControls(window), std::vector<std::string>()) << what;
}

TEST(AnalysisSheetGuiTest, EveryPageAndHeadingDialogOpensLabelledAndUnclippedInEveryLanguage) {
    TestHome home;
    WxPlatform platform(home.SettingsPath());
    // Drops whatever earlier tests in the process have left, so that the check at the end sees
    // this test's assertions alone.
    TakeToolkitAssertions();
    for (int code = 1; code <= 9; ++code) {
        const std::string language = kLanguageNames[code - 1];
        // Selected before the owner and its windows are made, so that they are built with this
        // language's texts.
        SetTextLanguage(code);
        TestDialog owner(platform);
        owner.CurrentLanguage = code;
        // Switched on before the sheet opens, because a page gets its tool tips when it is first
        // shown.
        owner.Settings.ToolTipsOn = 1;
        // Pictures are taken for English, German, French and Russian; the other languages are
        // checked without them.
        const bool pictures = code == 1 || code == 2 || code == 4 || code == 8;
        int tab = 0;
        for (const PageTable& page : kPages) {
            // The sheet is not closed between the pages, so each call has to bring up the tab of
            // its page code.
            OpenAnalysisSheet(owner, page.pageCode);
            Settle();
            // The cast is to a reference, so a view of another platform throws here and doesn't go
            // on as a null pointer.
            auto& sheet = dynamic_cast<WxSheetView&>(*owner.AnalysisSheet->GetView());
            // On the wrong tab all the checks below would compare with the wrong table, so the
            // test stops here.
            ASSERT_EQ(sheet.GetCurrentPage(), tab);
            EXPECT_EQ(sheet.GetCaption(), UiTextUtf8(685));
            View& view = sheet.GetPage(tab);
            const std::string what = language + " page " + std::to_string(page.pageCode);
            // Controls are looked up on the page, but clipping is measured over the whole dialog,
            // with its buttons and tabs.
            CheckWindow(view, sheet.GetDialog(), page.dialogId, page.controls, what);
            for (int id : ToolTipControls(page.dialogId)) {
                EXPECT_EQ(view.GetToolTip(id), ToolTipUtf8(id)) << what << " " << id;
            }
            if (pictures) {
                EXPECT_TRUE(SaveScreenshot(
                    sheet,
                    ScreenshotPath("analysis-" + std::to_string(page.dialogId) + "-" + language)));
            }
            ++tab;
        }
        // Control 1755 is in the table of page 38, so it has to exist, yet it must be hidden on
        // this sheet.
        EXPECT_EQ(owner.AnalysisSheet->GetView()->GetPage(6).IsControlShown(1755), false);

        // The heading dialogs, over the headings page.
        View& headings = owner.AnalysisSheet->GetView()->GetPage(4);
        HeadingLevels levels;
        levels.numbered = 1;
        levels.levelCount = 4;
        levels.headingStyles[1].prefixWord = "Chapter";
        levels.headingStyles[1].prefixFlag = 1;
        for (int level = 0; level < HeadingLevels::kEditedLevels; ++level) {
            // Runs after the prefix word is in place, so that the texts given to the dialog match
            // the styles.
            levels.headingStyles[level].Format(level, levels.headingTexts[level]);
        }
        HeadingLevelsDialog levelsDialog(*owner.AnalysisSheet, &headings, levels);
        levelsDialog.CreateWindow();
        View& levelsView = *levelsDialog.GetView();
        levelsView.ShowWindow(true);
        Settle();
        CheckWindow(levelsView, dynamic_cast<WxView&>(levelsView).GetWindow(), 202, kLevelsControls,
                    language + " heading levels");
        EXPECT_EQ(levelsView.GetCaption(), UiTextUtf8(195));
        // Gets the style at index 1, the one with the prefix word, and the code page that belongs
        // to the language.
        HeadingDetailsDialog details(platform, &levelsView, levels.headingStyles[1],
                                     LanguageCodePage(code));
        details.CreateWindow();
        View& detailsView = *details.GetView();
        detailsView.ShowWindow(true);
        Settle();
        CheckWindow(detailsView, dynamic_cast<WxView&>(detailsView).GetWindow(), 159,
                    kDetailsControls, language + " heading details");
        EXPECT_EQ(detailsView.GetCaption(), UiTextUtf8(405));
        if (pictures) {
            EXPECT_TRUE(
                SaveScreenshot(levelsView, ScreenshotPath("202-heading-levels-" + language)));
            EXPECT_TRUE(
                SaveScreenshot(detailsView, ScreenshotPath("159-heading-details-" + language)));
        }
        // The details window lies over the levels window, so it is hidden first.
        detailsView.ShowWindow(false);
        levelsView.ShowWindow(false);
        // The owner ends with this round, so its sheet has to go while the owner still exists.
        DestroyAnalysisSheet(owner);
    }
    SetTextLanguage(1);
    EXPECT_EQ(TakeToolkitAssertions(), std::vector<std::string>());
}

// A language switch relabels the open sheet, which grows to its new texts.
TEST(AnalysisSheetGuiTest, ALanguageSwitchRelabelsTheOpenSheetWithoutClipping) {
    TestHome home;
    WxPlatform platform(home.SettingsPath());
    TakeToolkitAssertions();
    SetTextLanguage(1);
    TestDialog owner(platform);
    owner.CurrentLanguage = 1;
    OpenAnalysisSheet(owner, 2);
    Settle();
    auto& sheet = dynamic_cast<WxSheetView&>(*owner.AnalysisSheet->GetView());
    // German, Russian and French follow each other on one window, so each has to fit a layout left
    // by the language before.
    for (int code : {2, 8, 4}) {
        SetTextLanguage(code);
        owner.CurrentLanguage = code;
        // The sheet takes its new texts from the selected language, so the selection comes first.
        owner.AnalysisSheet->ApplyLanguage(code);
        Settle();
        for (int tab = 0; tab < 7; ++tab) {
            sheet.SelectPage(tab);
            Settle();
            CheckWindow(sheet.GetPage(tab), sheet.GetDialog(), kPages[tab].dialogId,
                        kPages[tab].controls, "switched to " + std::to_string(code));
        }
        // The tab titles and the buttons lie outside the pages and are not covered by the
        // controls' tables, so one of each is checked here.
        EXPECT_EQ(sheet.GetPageTitle(0), UiTextUtf8(470));
        EXPECT_EQ(sheet.GetButtonText(kCancelButton), UiTextUtf8(690));
    }
    DestroyAnalysisSheet(owner);
    SetTextLanguage(1);
    EXPECT_EQ(TakeToolkitAssertions(), std::vector<std::string>());
}

} // namespace
} // namespace vpg
