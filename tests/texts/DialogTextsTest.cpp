/*
 * Checks how dialogs and property sheets get their texts from the text tables. A dialog id selects
 * a map that pairs control ids with text entries, and applying it sends the caption and labels to
 * a target; sheets have a caption, buttons and tab titles of their own. The target here only
 * records the calls, so no window is needed and their order can be compared. The last test checks
 * the tables for blank texts and mismatched tab titles.
 */
#include "texts/DialogTexts.h"

#include "texts/TextTables.h"
#include "texts/ToolTips.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace vpg {
namespace {

// Records every call in order and keeps repeats, so a control labelled twice would show up in the
// counts.
class RecordingSheet : public SheetTarget {
public:
    std::vector<std::string> captions;
    std::vector<std::pair<int, std::string>> controls;
    std::vector<std::pair<int, std::string>> tabs;

    void SetCaption(const std::string& text) override { captions.push_back(text); }
    void SetControlText(int controlId, const std::string& text) override {
        controls.emplace_back(controlId, text);
    }
    void SetTabTitle(int tab, const std::string& text) override { tabs.emplace_back(tab, text); }
};

class DialogTextsTest : public ::testing::Test {
protected:
    // The language is set through a free function and not on an object, so it is chosen anew
    // before each test instead of relying on what ran earlier.
    void SetUp() override { SetTextLanguage(1); }
};

TEST_F(DialogTextsTest, TheMapHoldsEveryDialogPairAndCaption) {
    int pairs = 0;
    int captions = 0;
    for (const DialogTextMap& map : kDialogTextMaps) {
        RecordingSheet dialog;
        ApplyDialogTexts(dialog, map.dialogId);
        pairs += static_cast<int>(dialog.controls.size());
        captions += static_cast<int>(dialog.captions.size());
    }
    // Totals over all maps, so adding or dropping a label anywhere changes them. A dialog without
    // a caption, such as 102, adds nothing to the second total.
    EXPECT_EQ(236, pairs);
    EXPECT_EQ(22, captions);
}

TEST_F(DialogTextsTest, AControlsLabelEntryIsFoundInItsOwnDialogsMap) {
    EXPECT_EQ(61, FindDialogLabelEntry(129, 1246));
    // Control ids repeat between dialogs: 1023 leads to entry 607 in dialog 187 but to 68 in
    // dialog 129. The lookup therefore needs both ids, and gives -1 when either finds nothing.
    EXPECT_EQ(607, FindDialogLabelEntry(187, 1023)); // a label there, a check box on 129
    EXPECT_EQ(68, FindDialogLabelEntry(129, 1023));
    EXPECT_EQ(-1, FindDialogLabelEntry(171, 1387)); // the note keeps its template text
    EXPECT_EQ(-1, FindDialogLabelEntry(4242, 1246));
}

TEST_F(DialogTextsTest, LabelsInMapOrderWithoutFillingPlaceholders) {
    RecordingSheet bullets;
    ApplyDialogTexts(bullets, 129);
    EXPECT_EQ(std::vector<std::string>{"Bullets"}, bullets.captions);
    ASSERT_EQ(9u, bullets.controls.size());
    EXPECT_EQ(std::make_pair(1246, std::string("Automatically detect bullets and numbered lists")),
              bullets.controls.front());
    EXPECT_EQ(std::make_pair(1069, std::string("Other bullet characters")),
              bullets.controls.back());

    RecordingSheet main;
    ApplyDialogTexts(main, 102);
    // Without a caption entry SetCaption is not called at all, so the window keeps the title it
    // has.
    EXPECT_TRUE(main.captions.empty());
    ASSERT_EQ(24u, main.controls.size());
    EXPECT_EQ(std::make_pair(1507, std::string("Load policy file")), main.controls[17]);

    RecordingSheet policyFile;
    ApplyDialogTexts(policyFile, 144);
    // The placeholder arrives exactly as stored; filling it in is not part of applying the texts.
    EXPECT_EQ(std::vector<std::string>{"ZZPRODZZ Policy File"}, policyFile.captions);
}

TEST_F(DialogTextsTest, ATemplateWithoutAKeyChangesNothing) {
    for (int dialogId : {101, 300, 0, -1}) {
        RecordingSheet dialog;
        ApplyDialogTexts(dialog, dialogId);
        EXPECT_TRUE(dialog.captions.empty() && dialog.controls.empty()) << dialogId;
    }
}

TEST_F(DialogTextsTest, SheetsTakeTheirCaptionButtonsAndTabs) {
    RecordingSheet sheet;
    // The caption and the four buttons come from this call, while the tab titles need the separate
    // call that follows.
    ApplySheetTexts(sheet, GetSheetTexts(SheetKind::Settings).captionEntry);
    ApplySheetTabTitles(sheet, SheetKind::Settings);
    EXPECT_EQ(std::vector<std::string>{"Program Settings"}, sheet.captions);
    const std::vector<std::pair<int, std::string>> buttons = {
        {1, "OK"}, {2, "Cancel"}, {9, "Help"}, {12321, "Apply"}};
    EXPECT_EQ(buttons, sheet.controls);
    const std::vector<std::pair<int, std::string>> tabs = {{0, "Documentation"},
                                                           {1, "Drag'n'Drop"},
                                                           {2, "Messages"},
                                                           {3, "Policy files"},
                                                           {4, "Viewers"}};
    EXPECT_EQ(tabs, sheet.tabs);

    int tabCount = 0;
    for (SheetKind kind : {SheetKind::Analysis, SheetKind::Document, SheetKind::Configuration,
                           SheetKind::Settings}) {
        tabCount += GetSheetTexts(kind).tabCount;
    }
    EXPECT_EQ(14, tabCount);
    EXPECT_EQ(686, GetSheetTexts(SheetKind::Document).captionEntry);
}

// Every entry a window shows is filled by English, so no label is left
// blank; tab titles are the captions of their pages.
TEST_F(DialogTextsTest, EveryMappedEntryHasAnEnglishText) {
    for (const DialogTextMap& map : kDialogTextMaps) {
        // A map without a caption has no entry to look up, so it is skipped here.
        if (map.captionEntry != kNoCaption) {
            EXPECT_STRNE("", GetUiText(map.captionEntry)) << map.dialogId;
        }
        for (int i = 0; i < map.count; ++i) {
            EXPECT_STRNE("", GetUiText(map.labels[i].entry)) << map.dialogId;
        }
    }
    for (const SheetTexts& sheet : kSheetTexts) {
        EXPECT_STRNE("", GetUiText(sheet.captionEntry));
        for (int tab = 0; tab < sheet.tabCount; ++tab) {
            // Stays kNoCaption if no map belongs to the page of this tab, so the comparison below
            // fails for a real title entry.
            int pageCaption = kNoCaption;
            for (const DialogTextMap& map : kDialogTextMaps) {
                if (map.dialogId == sheet.tabs[tab].pageDialogId) {
                    pageCaption = map.captionEntry;
                }
            }
            // Entry numbers are compared, not texts, so a tab and its page share one entry and
            // agree in whatever language is chosen.
            EXPECT_EQ(sheet.tabs[tab].titleEntry, pageCaption);
        }
    }
}

} // namespace
} // namespace vpg
