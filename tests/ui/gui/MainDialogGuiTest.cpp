/*
 * Runs the main dialog on a real display and checks it from inside its own modal loop. Each test
 * queues a callback with CallAfter and then calls DoModal, which blocks; the callback inspects or
 * operates the window and closes it, and so lets DoModal return. RunMainDialog wraps that sequence
 * for tests that skip the language question. The fixture gives each test a fresh home and
 * platform, and resets the global status window and text language afterwards.
 */
#include "tests/ui/gui/GuiTestSupport.h"
#include "texts/MenuTextMapData.h"
#include "texts/TextTables.h"
#include "texts/TextsUtf8.h"
#include "ui/desktop/MainDialog.h"
#include "ui/desktop/StatusWindow.h"
#include "ui/desktop/sheets/BaseSheet.h"
#include "ui/platform/SheetView.h"
#include "ui/platform/wx/WxPlatform.h"
#include "ui/platform/wx/WxScreenshot.h"
#include "ui/platform/wx/WxView.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/dnd.h>
#include <wx/frame.h>
#include <wx/radiobut.h>
#include <wx/toplevel.h>

#include <filesystem>
#include <functional>
#include <memory>

namespace vpg {
namespace {

// The menu items whose labels the menu texts give, and how they read.
std::vector<std::string> MislabelledMenuItems(View& view) {
    std::vector<std::string> wrong;
    for (const MenuTextRow& row : kMenuTextRows) {
        // Only rows whose entries are looked up by id are compared.
        if (row.submenus) {
            continue;
        }
        const std::vector<int> path(row.path, row.path + row.depth);
        for (int i = 0; i < row.count; ++i) {
            const int id = row.items[i].idOrPosition;
            const std::string shown = view.GetMenuItemText(path, id);
            // An empty answer is passed over, so an item without a text in the menu is not counted
            // as wrong.
            if (!shown.empty() && shown != MenuTextUtf8(row.items[i].textIndex)) {
                wrong.push_back(std::to_string(id) + " shows \"" + shown + "\"");
            }
        }
    }
    return wrong;
}

// The shown dialog of that title.
wxDialog* FindDialog(const wxString& title) {
    for (wxWindow* window : wxTopLevelWindows) {
        auto* dialog = dynamic_cast<wxDialog*>(window);
        if (dialog != nullptr && dialog->IsShown() && dialog->GetTitle() == title) {
            return dialog;
        }
    }
    return nullptr;
}

// The child control of that label.
template <typename Control> Control* FindLabelled(wxWindow* window, const wxString& label) {
    // Each child is tested before its own descendants, and the first match ends the search. The
    // label has to be equal in full.
    for (wxWindow* child : window->GetChildren()) {
        if (auto* control = dynamic_cast<Control*>(child);
            control != nullptr && control->GetLabel() == label) {
            return control;
        }
        if (Control* inner = FindLabelled<Control>(child, label)) {
            return inner;
        }
    }
    return nullptr;
}

// Hands the event straight to the control's handler and returns once it has been processed. It
// does not change the control's state, so a radio button has to be set first.
void Press(wxWindow* control, wxEventType type) {
    wxCommandEvent event(type, control->GetId());
    event.SetEventObject(control);
    control->GetEventHandler()->ProcessEvent(event);
}

// The members' order matters: home comes before platform, so the temporary folder outlives the
// platform that was given a settings path in it.
class MainDialogGuiTest : public testing::Test {
protected:
    void SetUp() override {
        platform = std::make_unique<WxPlatform>(home.SettingsPath());
        TheStatusWindow.Create(*platform);
    }
    void TearDown() override {
        // The status window is global and outlives each test. It lets go of its owner first, and
        // its window is destroyed while the platform it was created on still exists.
        TheStatusWindow.owner = nullptr;
        TheStatusWindow.DestroyWindow();
        platform.reset();
        // The text language is global too; without this the next test would start in the language
        // used last.
        SetTextLanguage(1);
    }

    // Opens the main dialog in a language, runs the check once it shows,
    // and closes it with its close box.
    void RunMainDialog(const char* language,
                       const std::function<void(MainDialog&, WxView&)>& check) {
        MainDialog dialog(*platform);
        TheStatusWindow.owner = &dialog;
        // A chosen language and no tips keep other dialogs from coming up before the main window.
        dialog.Settings.LanguageChosen = 1;
        dialog.Settings.ShowTipsOnStartup = 0;
        dialog.Settings.LanguageName.Assign(language);
        bool checked = false;
        // Queued before DoModal, so it runs inside the modal loop. Capturing by reference works
        // because DoModal returns before these locals go out of scope.
        wxTheApp->CallAfter([&] {
            Settle();
            auto* view = dynamic_cast<WxView*>(dialog.GetView());
            ASSERT_NE(view, nullptr);
            // A failed ASSERT inside check returns from check only, so the window is still closed
            // below.
            check(dialog, *view);
            checked = true;
            view->GetWindow()->Close();
        });
        // Drops what earlier code left behind, so the comparison after DoModal counts this
        // dialog's assertions alone.
        TakeToolkitAssertions();
        dialog.DoModal();
        EXPECT_TRUE(checked) << language;
        EXPECT_EQ(TakeToolkitAssertions(), std::vector<std::string>()) << language;
        TheStatusWindow.owner = nullptr;
    }

    TestHome home;
    std::unique_ptr<WxPlatform> platform;
};

TEST_F(MainDialogGuiTest, TheMainDialogFitsAndIsLabelledInEveryLanguage) {
    for (int language = 1; language <= 9; ++language) {
        const char* name = LanguageName(language);
        RunMainDialog(name, [&](MainDialog& dialog, WxView& view) {
            // The dialog was given only the language's name; this shows that it arrived at the
            // matching code.
            EXPECT_EQ(dialog.CurrentLanguage, language);
            EXPECT_EQ(view.GetCaption(), "Velupage");
            for (const int id : {MainDialog::kInputCombo, MainDialog::kConvertButton,
                                 MainDialog::kPolicyCombo, MainDialog::kMayOverwriteCheck}) {
                EXPECT_TRUE(view.IsControlShown(id)) << id;
            }
            const std::vector<std::string> wrong = MislabelledControls(view, 102);
            // The message is evaluated only when the expectation fails, so front() is not called
            // on an empty list.
            EXPECT_TRUE(wrong.empty()) << name << ": " << wrong.front();
            const std::vector<std::string> menu = MislabelledMenuItems(view);
            EXPECT_TRUE(menu.empty()) << name << ": " << menu.front();
            EXPECT_EQ(view.GetItemText(MainDialog::kInputTypeList, 4), MessageUtf8(98));
            EXPECT_EQ(view.GetToolTip(MainDialog::kConvertButton), ToolTipUtf8(1015));
            // With the delimiter shown, too.
            view.SetSelection(MainDialog::kInputTypeList, 4);
            // These calls run the dialog's own update after the selection was set from outside,
            // and Settle then lets the layout catch up before sizes are measured.
            dialog.UpdateData(true);
            dialog.UpdateControlStates();
            Settle();
            EXPECT_TRUE(view.IsControlShown(MainDialog::kDelimiterEdit));
            const std::vector<std::string> clipped = ClippedControls(view.GetWindow());
            EXPECT_TRUE(clipped.empty()) << name << ": " << clipped.front();
            EXPECT_TRUE(SaveScreenshot(view, ScreenshotPath(std::string("102-main-") + name)));
            // The four sheets open from the menu, follow the window's
            // language and tool tips, and go with the window.
            for (const int command : {32797, 32863, 32868, 32822}) {
                dialog.OnMenuCommand(command);
            }
            Settle();
            const std::vector<BaseSheet*> sheets = dialog.ExistingSheets();
            // The count is asserted before the loop, so a sheet that failed to open cannot go
            // unnoticed.
            ASSERT_EQ(sheets.size(), 4u) << name;
            for (BaseSheet* sheet : sheets) {
                EXPECT_TRUE(sheet->GetView()->IsWindowShown());
            }
            // Nothing is checked directly after these commands. A toolkit assertion they raise is
            // caught by RunMainDialog once the window has closed.
            dialog.OnMenuCommand(32853);
            dialog.OnMenuCommand(32853);
            // Moves to a different valid code: 1 gives 2, and 9 gives 9 % 9 + 1 = 1. The sheets
            // are still open, so they go through the change as well.
            dialog.SetLanguage(language % 9 + 1);
            Settle();
        });
    }
}

TEST_F(MainDialogGuiTest, FilesDroppedFromTwoFoldersAreConvertedEachFromItsOwn) {
    const TemporaryFolder& folder = home.GetFolder();
    const std::string text = "A title\n=======\n\nA paragraph of text.\n";
    const std::string first = folder.Write("one/first.txt", text);
    // The space in the folder's name shows that a path is passed on whole.
    const std::string second = folder.Write("two words/second.txt", text);
    RunMainDialog("English", [&](MainDialog& dialog, WxView& view) {
        dialog.Settings.AutoViewResults = 0;
        auto* frame = dynamic_cast<wxFrame*>(view.GetWindow());
        ASSERT_NE(frame, nullptr);
        auto* target = dynamic_cast<wxFileDropTarget*>(frame->GetDropTarget());
        ASSERT_NE(target, nullptr);
        wxArrayString names;
        names.Add(wxString::FromUTF8(first));
        names.Add(wxString::FromUTF8(second));
        // Calls the drop target directly, as the toolkit does at the end of a drag, so no pointer
        // movement is needed.
        EXPECT_TRUE(target->OnDropFiles(10, 10, names));
        Settle();
    });
    // Each result has to lie beside its own source. A second file resolved against the first one's
    // folder would fail here.
    EXPECT_TRUE(std::filesystem::exists(folder.GetPath() / "one/first.pdf"));
    EXPECT_TRUE(std::filesystem::exists(folder.GetPath() / "two words/second.pdf"));
}

TEST_F(MainDialogGuiTest, TheFirstStartAsksForTheLanguageBeforeTheWindowShows) {
    MainDialog dialog(*platform);
    TheStatusWindow.owner = &dialog;
    dialog.Settings.LanguageChosen = 0;
    bool asked = false;
    // Starts as true, so the expectation below passes only if the callback ran and saw the main
    // window hidden.
    bool mainShownMeanwhile = true;
    std::string mainLabel;
    wxTheApp->CallAfter([&] {
        Settle();
        wxDialog* chooser = FindDialog("Choose your language");
        ASSERT_NE(chooser, nullptr);
        asked = true;
        mainShownMeanwhile = dialog.GetView()->IsWindowShown();
        EXPECT_TRUE(ClippedControls(chooser).empty());
        auto* french = FindLabelled<wxRadioButton>(chooser, "French");
        ASSERT_NE(french, nullptr);
        // Setting the value by code sends no event, so the handler is called separately by Press.
        french->SetValue(true);
        Press(french, wxEVT_RADIOBUTTON);
        Press(chooser->FindWindow(wxID_OK), wxEVT_BUTTON);
        // Queued a second time because the main window comes up only after the chooser has ended.
        // It uses the test's own locals, not the chooser or its button, which may be gone by then.
        wxTheApp->CallAfter([&] {
            Settle();
            mainLabel = dialog.GetView()->GetText(MainDialog::kInputLabel);
            dynamic_cast<WxView*>(dialog.GetView())->GetWindow()->Close();
        });
    });
    TakeToolkitAssertions();
    dialog.DoModal();
    TheStatusWindow.owner = nullptr;
    EXPECT_EQ(TakeToolkitAssertions(), std::vector<std::string>());
    EXPECT_TRUE(asked);
    EXPECT_FALSE(mainShownMeanwhile);
    // The two escaped bytes are the UTF-8 form of an a with a grave accent. The space after them
    // ends the escape, which would otherwise take in a following hex digit.
    EXPECT_EQ(mainLabel, "Fichier(s) \xc3\xa0 convertir");
    EXPECT_EQ(dialog.Settings.LanguageChosen, 1);
    EXPECT_STREQ(dialog.Settings.LanguageName.GetText(), "French");
}

TEST_F(MainDialogGuiTest, LeavingTheInputFieldDerivesTheOutputName) {
    RunMainDialog("English", [&](MainDialog&, WxView& view) {
        wxWindow* input = view.GetControlWindow(MainDialog::kInputCombo);
        // The field needs the focus first, or moving on to the output field would not count as
        // leaving it.
        input->SetFocus();
        Settle();
        view.SetText(MainDialog::kInputCombo, "/data/report.txt");
        view.GetControlWindow(MainDialog::kOutputFileEdit)->SetFocus();
        Settle();
        // The folder is dropped and the extension replaced: /data/report.txt gives report.pdf.
        EXPECT_EQ(view.GetText(MainDialog::kOutputFileEdit), "report.pdf");
        EXPECT_EQ(view.GetCaption(), "report.txt - Velupage");
    });
}

} // namespace
} // namespace vpg
