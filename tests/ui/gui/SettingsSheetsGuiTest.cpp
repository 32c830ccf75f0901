// The document settings, text substitution and program settings sheets on a
// real display: every page in every language has its controls, labelled in
// the language, and nothing clipped.

#include "tests/ui/desktop/TestDialog.h"
#include "tests/ui/gui/GuiTestSupport.h"
#include "texts/DialogTextMapData.h"
#include "texts/DialogTexts.h"
#include "texts/SheetTextData.h"
#include "texts/TextTables.h"
#include "texts/TextsUtf8.h"
#include "ui/desktop/sheets/DocumentSettingsSheet.h"
#include "ui/desktop/sheets/ProgramSettingsSheet.h"
#include "ui/desktop/sheets/SettingsSheetOpening.h"
#include "ui/desktop/sheets/TextSubstitutionSheet.h"
#include "ui/platform/wx/WxPlatform.h"
#include "ui/platform/wx/WxScreenshot.h"
#include "ui/platform/wx/WxSheetView.h"

#include <gtest/gtest.h>
#include <wx/debug.h>
#include <wx/dialog.h>

#include <functional>

namespace vpg {
namespace {

// Ordered by language code: code 1 is at index 0 and code 9 at index 8.
const char* const kLanguageNames[] = {"English", "German",  "Spanish", "French", "Portuguese",
                                      "Italian", "Swedish", "Russian", "Dutch"};

// The labels of a page that differ from its text map's; empty when all match.
std::vector<std::string> WrongLabels(View& page, int dialogId) {
    std::vector<std::string> wrong;
    for (const DialogTextMap& map : kDialogTextMaps) {
        // The dialog id is part of the loop condition, so the loop ends at once for tables of
        // other dialogs.
        for (int i = 0; map.dialogId == dialogId && i < map.count; ++i) {
            const ControlText& label = map.labels[i];
            if (page.GetText(label.controlId) != UiTextUtf8(label.entry)) {
                wrong.push_back(std::to_string(label.controlId) + " shows \"" +
                                page.GetText(label.controlId) + "\"");
            }
        }
    }
    return wrong;
}

// The toolkit's assertions while a test runs, instead of a dialog.
std::vector<std::string> assertions;

// Stands in for the handler installed in main while this test runs, and fills the list above
// instead of the one TakeToolkitAssertions empties.
void RecordAssertion(const wxString& file, int line, const wxString&, const wxString& condition,
                     const wxString& message) {
    assertions.push_back(file.utf8_string() + ":" + std::to_string(line) + " " +
                         condition.utf8_string() + " " + message.utf8_string());
}

// Shows every page of the sheet in turn and checks it: every control of its
// table there, labelled as its text map says, nothing clipped.
void CheckEveryPage(BaseSheet& sheet, SheetKind kind, const std::vector<PropertyPage*>& pages,
                    const std::string& language) {
    // Asserted first, because the view is dereferenced on the next line.
    ASSERT_TRUE(sheet.HasWindow());
    SheetView& view = *sheet.GetView();
    // The cast to a reference throws if the view is of another type, where a pointer cast would
    // give null.
    auto* dialog = dynamic_cast<WxSheetView&>(view).GetDialog();
    const SheetTexts& texts = GetSheetTexts(kind);
    EXPECT_EQ(view.GetCaption(), UiTextUtf8(texts.captionEntry));
    // Makes pages[tab] valid for each tab. The pages have to be passed in tab order, since the
    // same index picks the page, its title and its dialog id.
    ASSERT_EQ(static_cast<int>(pages.size()), texts.tabCount);
    for (int tab = 0; tab < texts.tabCount; ++tab) {
        const int dialogId = texts.tabs[tab].pageDialogId;
        // Adds the page and language to any failure until the end of this round, so the checks
        // below need not repeat them.
        SCOPED_TRACE(std::to_string(dialogId) + " " + language);
        // ClippedControls skips hidden windows, so a page has to be selected and laid out before
        // it can be measured.
        view.SelectPage(tab);
        Settle();
        EXPECT_EQ(view.GetPageTitle(tab), UiTextUtf8(texts.tabs[tab].titleEntry));
        // Runs before the labels are compared, so a control that is absent is reported by its id
        // as well as by a differing text.
        for (const ControlSpec& control : pages[tab]->BuildSpec().controls) {
            EXPECT_TRUE(view.GetPage(tab).HasControl(control.id)) << control.id;
        }
        const std::vector<std::string> wrong = WrongLabels(view.GetPage(tab), dialogId);
        EXPECT_TRUE(wrong.empty()) << wrong.front();
        // Measures the whole dialog and not just the page, so the controls around the pages are
        // covered too.
        const std::vector<std::string> clipped = ClippedControls(dialog);
        EXPECT_TRUE(clipped.empty()) << clipped.front();
        EXPECT_TRUE(
            SaveScreenshot(view, ScreenshotPath(std::to_string(dialogId) + "-" + language)));
    }
}

TEST(SettingsSheetsGuiTest, EveryPageHasItsControlsLabelledAndUnclippedInEveryLanguage) {
    TestHome home;
    WxPlatform platform(home.SettingsPath());
    TestDialog owner(platform);
    owner.LoadProgramSettings();
    assertions.clear();
    // The previous handler is kept and put back after the loop; without that, later tests would
    // find no assertions in the shared list.
    const wxAssertHandler_t previous = wxSetAssertHandler(RecordAssertion);
    for (int language = 1; language <= 9; ++language) {
        SetTextLanguage(language);
        owner.CurrentLanguage = language;
        const std::string name = kLanguageNames[language - 1];
        OpenDocumentSettings(owner);
        CheckEveryPage(*owner.OutputSheet, SheetKind::Document, {&owner.OutputSheet->page}, name);
        // Each sheet is destroyed before the next one opens, and the next round opens it again
        // with the new language already set.
        owner.OutputSheet->DestroyWindow();
        OpenTextSubstitution(owner);
        CheckEveryPage(*owner.ConfigSheet, SheetKind::Configuration, {&owner.ConfigSheet->page},
                       name);
        owner.ConfigSheet->DestroyWindow();
        OpenProgramSettings(owner, 32, true);
        // Taken anew in each round, after the sheet has been opened, and not used after
        // DestroyWindow.
        SheetSettings& settings = *owner.SettingsSheet;
        CheckEveryPage(settings, SheetKind::Settings,
                       {&settings.docoPage, &settings.dragPage, &settings.messagesPage,
                        &settings.policyPage, &settings.viewerPage},
                       name);
        settings.DestroyWindow();
    }
    wxSetAssertHandler(previous);
    // Checked once for all nine languages, so a failure shows the first assertion but not the
    // language it came from.
    EXPECT_TRUE(assertions.empty()) << assertions.front();
    SetTextLanguage(1);
    // Runs while the owner and the platform still exist; both are locals that go at the end of the
    // test.
    DestroySettingsSheets(owner);
}

} // namespace
} // namespace vpg
