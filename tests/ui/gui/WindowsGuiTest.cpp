/*
 * Drives real toolkit windows through the platform's view interfaces and checks both directions of
 * traffic. Specs describe the windows, the platform builds them, and a recording listener turns
 * what comes back into strings that the tests compare. Values are set and read by control id,
 * while user actions are imitated by sending toolkit events straight to the windows. The tests
 * cover plain controls, modal running, menus and tabbed sheets. Listeners are declared before the
 * views that report to them, so they are destroyed after them.
 */
#include "tests/ui/gui/GuiTestSupport.h"
#include "ui/platform/Painter.h"
#include "ui/platform/SheetView.h"
#include "ui/platform/wx/WxPlatform.h"
#include "ui/platform/wx/WxScreenshot.h"
#include "ui/platform/wx/WxSheetView.h"
#include "ui/platform/wx/WxView.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/checkbox.h>
#include <wx/dialog.h>
#include <wx/frame.h>
#include <wx/menu.h>
#include <wx/notebook.h>
#include <wx/textctrl.h>

namespace vpg {
namespace {

// Records what reaches the logic.
class Recorder : public ViewListener, public SheetListener {
public:
    // One string per call, such as "control 1007 0" or "menu 32772", in order of arrival. Tests
    // compare the whole list or its end, so a changed format breaks them.
    std::vector<std::string> events;
    // Not owned. While it is null, pressing OK is only recorded; the modal test points it at the
    // dialog so that OK also ends the loop.
    View* endOnOk = nullptr;
    bool refusePageChange = false;
    // Counted apart from the events, because the toolkit decides how often it repaints and that
    // must not upset the exact comparisons of the list.
    int paints = 0;

    void OnControlEvent(int id, ControlEvent event) override {
        events.push_back("control " + std::to_string(id) + " " +
                         std::to_string(static_cast<int>(event)));
        if (endOnOk != nullptr && id == kOkButton) {
            endOnOk->EndModal(kOkButton);
        }
    }
    void OnMenuCommand(int id) override { events.push_back("menu " + std::to_string(id)); }
    void OnClose() override { events.push_back("close"); }
    void OnPaint(int id, Painter& painter) override {
        ++paints;
        const Size size = painter.GetSize();
        painter.FillRectangle({0, 0, size.width, size.height}, {255, 255, 255});
        painter.FillRectangle({0, 0, 50, size.height}, {132, 130, 132});
        // 50 / 2 - 16 is 9, which centres an icon 32 pixels wide in the 50 pixel strip.
        painter.DrawIcon({50 / 2 - 16, 6});
        painter.SelectFont(FontFamily::Roman, 22, true);
        painter.DrawText({55, 5}, "Did you know...");
        painter.SelectFont(FontFamily::Swiss, 16, false);
        // The clip rectangle starts at the left edge and is 5 narrower than the surface, so long
        // text stops 5 pixels short of the right edge.
        painter.DrawTextClipped({55, 40}, {0, 0, size.width - 5, size.height},
                                "A tip " + std::to_string(id));
    }
    void OnSheetButton(int id) override { events.push_back("sheet " + std::to_string(id)); }
    bool OnPageChanging(int, int) override { return !refusePageChange; }
    void OnPageActivated(int page) override { events.push_back("page " + std::to_string(page)); }
};

// The ids count up from 1001, which makes kCheck 1007. A test below expects that number as literal
// text, so a new id belongs at the end.
enum : int {
    kLabel = 1001,
    kGroup,
    kEdit,
    kFileEdit,
    kCombo,
    kList,
    kCheck,
    kRadioA,
    kRadioB,
    kButton,
    kSlider,
    kSurface
};

WindowSpec EveryKind() {
    WindowSpec spec;
    spec.templateId = 900;
    spec.caption = "Every kind of control";
    // The first two numbers after the text are row and column: the label is at 0, 0 and its field
    // beside it at 0, 1. Controls that name kGroup are placed within the group, so kFileEdit can
    // be at 0, 0 as well. kGroupStart on the first radio button opens the set that the second one
    // joins.
    spec.controls = {
        {kLabel, ControlKind::Label, "A label beside its field", 0, 0},
        {kEdit, ControlKind::Edit, "", 0, 1, 1, 1, 0, kStretch, 20},
        {kGroup, ControlKind::GroupBox, "A group", 1, 0, 2},
        {kFileEdit, ControlKind::Edit, "", 0, 0, 2, 1, kGroup, kFileNames | kStretch, 30},
        {kCombo, ControlKind::ComboBox, "", 1, 0, 1, 1, kGroup, kFileNames, 20},
        {kList, ControlKind::DropDownList, "", 1, 1, 1, 1, kGroup},
        {kCheck, ControlKind::CheckBox, "Check me", 2, 0},
        {kRadioA, ControlKind::RadioButton, "First", 3, 0, 1, 1, 0, kGroupStart},
        {kRadioB, ControlKind::RadioButton, "Second", 3, 1},
        {kSlider, ControlKind::Slider, "", 4, 0, 2, 1, 0, kStretch},
        {kSurface, ControlKind::PaintSurface, "", 5, 0, 2, 1, 0, 0, 320, 120},
        {kButton, ControlKind::PushButton, "Press", 6, 0},
        {kOkButton, ControlKind::PushButton, "OK", 6, 1, 1, 1, 0, kDefaultButton | kAlignRight},
    };
    return spec;
}

// Imitates a user action by handing the control's event handler a command event with the control's
// id. The handlers have run when this returns, so results can be checked at once. It does not
// change the control's own state: a check box pressed this way keeps its tick.
void Press(wxWindow* control, wxEventType type) {
    wxCommandEvent event(type, control->GetId());
    event.SetEventObject(control);
    control->GetEventHandler()->ProcessEvent(event);
}

TEST(WindowsGuiTest, EveryKindOfControlTakesAndGivesItsValues) {
    TestHome home;
    WxPlatform platform(home.SettingsPath());
    Recorder recorder;
    // Declared after the recorder, so the view goes first and never reports to a destroyed
    // listener.
    std::unique_ptr<View> view = platform.CreateView(EveryKind(), recorder, nullptr);
    auto* wxView = dynamic_cast<WxView*>(view.get());
    view->ShowWindow(true);

    // Setting values fires nothing.
    const std::string oddName = "/tmp/a\xff"
                                "b/caf\xc3\xa9.txt";
    view->SetText(kEdit, "caf\xc3\xa9 \xe2\x82\xac");
    // The name holds a lone ff byte, which is not valid UTF-8, next to a proper two-byte letter.
    // Its literal is split after \xff because the b that follows would be read as another hex
    // digit.
    view->SetText(kFileEdit, oddName);
    view->AddItem(kCombo, oddName);
    // Inserting at 0 moves the odd name to index 1, where it is read back below.
    view->InsertItem(kCombo, 0, "/first");
    // This text matches no item in the list, so the field's text and the items can be told apart
    // later.
    view->SetText(kCombo, "/typed");
    view->AddItem(kList, "one");
    view->AddItem(kList, "two");
    view->SetSelection(kList, 1);
    view->SetCheck(kCheck, true);
    view->SetCheck(kRadioB, true);
    view->SetSliderRange(kSlider, 0, 10);
    view->SetSliderPosition(kSlider, 7);
    view->SetToolTip(kButton, "Does something");
    // Lets pending events arrive first; otherwise an unwanted notification could come after the
    // check for an empty list.
    Settle();
    EXPECT_TRUE(recorder.events.empty());

    EXPECT_EQ(view->GetText(kEdit), "caf\xc3\xa9 \xe2\x82\xac");
    EXPECT_EQ(view->GetText(kFileEdit), oddName); // every byte back
    EXPECT_EQ(view->GetItemText(kCombo, 1), oddName);
    EXPECT_EQ(view->GetItemText(kCombo, 0), "/first");
    EXPECT_EQ(view->GetText(kCombo), "/typed");
    view->DeleteItem(kCombo, 0);
    EXPECT_EQ(view->GetItemCount(kCombo), 1);
    view->ClearItems(kCombo);
    EXPECT_EQ(view->GetItemCount(kCombo), 0);
    EXPECT_EQ(view->GetText(kCombo), "/typed"); // the field stays
    EXPECT_EQ(view->GetSelection(kList), 1);
    EXPECT_EQ(view->GetText(kList), "two");
    EXPECT_TRUE(view->GetCheck(kCheck));
    EXPECT_TRUE(view->GetCheck(kRadioB));
    // Checking the second radio button must leave the first one clear, as both are in one set.
    EXPECT_FALSE(view->GetCheck(kRadioA));
    EXPECT_EQ(view->GetSliderPosition(kSlider), 7);
    EXPECT_EQ(view->GetToolTip(kButton), "Does something");
    view->SetHint(kCombo, "caf\xc3\xa9");
    view->SetHint(kFileEdit, oddName);
    EXPECT_EQ(view->GetHint(kCombo), "caf\xc3\xa9");
    EXPECT_EQ(view->GetHint(kFileEdit), oddName);
    // The check box was never given a hint and answers with an empty string.
    EXPECT_EQ(view->GetHint(kCheck), "");
    view->SetToolTip(kButton, "");
    EXPECT_EQ(view->GetToolTip(kButton), "");
    view->EnableControl(kButton, false);
    EXPECT_FALSE(view->IsControlEnabled(kButton));
    view->ShowControl(kCheck, false);
    EXPECT_FALSE(view->IsControlShown(kCheck));
    view->ShowControl(kCheck, true);
    // An id that no control has is harmless to ask about: the answers are false and an empty
    // string.
    EXPECT_FALSE(view->HasControl(4242));
    EXPECT_EQ(view->GetText(4242), "");

    // A longer label makes room for itself.
    view->SetText(kLabel, "A label that has grown much longer in another language");
    Settle();
    EXPECT_TRUE(ClippedControls(wxView->GetWindow()).empty())
        << ClippedControls(wxView->GetWindow()).front();
    // Only the fact of painting is checked, since the number of repaints depends on the toolkit.
    EXPECT_GT(recorder.paints, 0);
    ASSERT_TRUE(SaveScreenshot(*view, ScreenshotPath("every-kind-of-control")));

    // The user's actions reach the logic by control id.
    Press(wxView->GetControlWindow(kCheck), wxEVT_CHECKBOX);
    Press(wxView->GetControlWindow(kOkButton), wxEVT_BUTTON);
    // The first number is the control id, the second the event kind as an integer, here 0 for
    // both. The list holds just these two, so the many setter calls above still have added
    // nothing.
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"control 1007 0", "control 1 0"}));
    // The close box asks the logic and leaves the window.
    wxView->GetWindow()->Close();
    EXPECT_EQ(recorder.events.back(), "close");
    EXPECT_TRUE(view->IsWindowShown());
}

TEST(WindowsGuiTest, AModalDialogWaitsForItsLogicAndLeavesOtherWindowsUsable) {
    TestHome home;
    WxPlatform platform(home.SettingsPath());
    Recorder ownerRecorder;
    Recorder otherRecorder;
    Recorder dialogRecorder;
    WindowSpec ownerSpec;
    ownerSpec.kind = WindowKind::MainWindow;
    ownerSpec.caption = "Owner";
    std::unique_ptr<View> owner = platform.CreateView(ownerSpec, ownerRecorder, nullptr);
    WindowSpec otherSpec;
    otherSpec.caption = "Other";
    std::unique_ptr<View> other = platform.CreateView(otherSpec, otherRecorder, nullptr);
    owner->ShowWindow(true);
    other->ShowWindow(true);
    std::unique_ptr<View> dialog = platform.CreateView(EveryKind(), dialogRecorder, owner.get());
    // Without this the OK press would only be recorded and RunModal below would not return.
    dialogRecorder.endOnOk = dialog.get();
    auto* ownerWindow = dynamic_cast<WxView*>(owner.get())->GetWindow();
    auto* otherWindow = dynamic_cast<WxView*>(other.get())->GetWindow();
    // Both start as the opposite of what is expected, so the checks fail if the queued function
    // never runs.
    bool ownerEnabled = true;
    bool otherEnabled = false;
    // Queued before RunModal, which blocks, and called from inside its loop. The enabled states
    // have to be read there, because the owner is enabled again once the dialog has ended.
    wxTheApp->CallAfter([&] {
        Settle();
        ownerEnabled = ownerWindow->IsEnabled();
        otherEnabled = otherWindow->IsEnabled();
        Press(dynamic_cast<WxView*>(dialog.get())->GetControlWindow(kOkButton), wxEVT_BUTTON);
    });
    // The value handed to EndModal by the recorder comes back as the result of RunModal.
    EXPECT_EQ(dialog->RunModal(), kOkButton);
    EXPECT_FALSE(ownerEnabled);
    EXPECT_TRUE(otherEnabled);
    EXPECT_TRUE(ownerWindow->IsEnabled());
    EXPECT_FALSE(dialog->IsWindowShown());
}

TEST(WindowsGuiTest, MenusMapTheDialogsIdsAndLabelItemsPerPopup) {
    TestHome home;
    WxPlatform platform(home.SettingsPath());
    Recorder recorder;
    WindowSpec spec;
    spec.kind = WindowKind::MainWindow;
    spec.caption = "Menus";
    // Command 32780 appears twice on purpose, in the first menu and in the submenu "Sub", so an id
    // alone cannot say which label is meant.
    spec.menu = {
        {MenuItemKind::Popup,
         0,
         "&File",
         {{MenuItemKind::Command, 32772, "&Convert\tnot a key"},
          {MenuItemKind::Separator},
          {MenuItemKind::Command, 32780, "&Save policies"}}},
        {MenuItemKind::Popup,
         0,
         "&Settings",
         {{MenuItemKind::Popup, 0, "Sub", {{MenuItemKind::Command, 32780, "&Save policies..."}}},
          {MenuItemKind::CheckItem, 32853, "Show tool tips"}}},
    };
    std::unique_ptr<View> view = platform.CreateView(spec, recorder, nullptr);
    view->ShowWindow(true);
    EXPECT_TRUE(view->HasMenu());
    // A path lists positions from the menu bar down: {1, 0} is the first entry of the second menu.
    // {1, 1} exists too, but it is a check item and not a popup.
    EXPECT_TRUE(view->HasPopup({1, 0}));
    EXPECT_FALSE(view->HasPopup({1, 1}));
    // The toolkit takes what follows a tab in a label as a shortcut key, so the tab has to arrive
    // as a space.
    EXPECT_EQ(view->GetMenuItemText({0}, 32772), "&Convert not a key");
    // The two labels of command 32780 are changed by path and read back separately, which shows
    // that neither overwrites the other.
    view->SetMenuItemText({0}, 32780, "&Sauver");
    view->SetMenuItemText({1, 0}, 32780, "Sauver &tout");
    EXPECT_EQ(view->GetMenuItemText({0}, 32780), "&Sauver");
    EXPECT_EQ(view->GetMenuItemText({1, 0}, 32780), "Sauver &tout");
    view->SetPopupText({1}, "&Einstellungen");
    view->SetPopupText({1, 0}, "Unter");
    view->CheckMenuItem(32853, true);
    EXPECT_TRUE(view->IsMenuItemChecked(32853));
    view->CheckMenuItem(32772, true); // not a check item: nothing
    EXPECT_FALSE(view->IsMenuItemChecked(32772));

    auto* frame = dynamic_cast<wxFrame*>(dynamic_cast<WxView*>(view.get())->GetWindow());
    wxMenuBar* bar = frame->GetMenuBar();
    EXPECT_EQ(bar->GetMenuLabel(1), "&Einstellungen");
    // Sends each command of the first menu under the id the toolkit item really has, and expects
    // the program's own ids in the recorder. This covers the mapping in both directions; the
    // separator has no command and is passed over.
    for (wxMenuItem* item : bar->GetMenu(0)->GetMenuItems()) {
        if (!item->IsSeparator()) {
            EXPECT_LT(item->GetId(), 32767); // the toolkit's own ids
            wxCommandEvent event(wxEVT_MENU, item->GetId());
            frame->GetEventHandler()->ProcessEvent(event);
        }
    }
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"menu 32772", "menu 32780"}));
}

TEST(WindowsGuiTest, ASheetHasItsPagesTabsAndButtons) {
    TestHome home;
    WxPlatform platform(home.SettingsPath());
    Recorder sheetRecorder;
    Recorder first;
    Recorder second;
    SheetSpec spec;
    spec.caption = "Program Settings";
    WindowSpec page;
    page.kind = WindowKind::Page;
    page.caption = "Documentation";
    // Id 1128 is an edit field here and a check box on the second page, so ids need to be unique
    // only within a page.
    page.controls = {{1128, ControlKind::Edit, "", 0, 0, 1, 1, 0, kStretch, 40},
                     {1076, ControlKind::PushButton, "Search...", 0, 1}};
    spec.pages.push_back(page);
    // push_back stored a copy, so the same variable can be refilled for the second page; its kind
    // stays Page.
    page.caption = "Drag'n'Drop";
    page.controls = {{1128, ControlKind::CheckBox, "Same id, other page", 0, 0}};
    spec.pages.push_back(page);
    // The page listeners are given in page order, and the sheet has its own for buttons and page
    // changes.
    std::unique_ptr<SheetView> sheet = platform.CreateSheet(spec, sheetRecorder, {&first, &second});
    sheet->ShowWindow(true);
    Settle();
    // Showing the sheet activates the first page, and that is reported exactly once.
    EXPECT_EQ(sheetRecorder.events, std::vector<std::string>{"page 0"});
    EXPECT_EQ(sheet->GetPageCount(), 2);
    sheet->GetPage(0).SetText(1128, "/usr/share/doc");
    sheet->GetPage(1).SetCheck(1128, true);
    EXPECT_EQ(sheet->GetPage(0).GetText(1128), "/usr/share/doc");
    EXPECT_TRUE(sheet->GetPage(1).GetCheck(1128));
    sheet->SetPageTitle(1, "Glisser-d\xc3\xa9poser");
    EXPECT_EQ(sheet->GetPageTitle(1), "Glisser-d\xc3\xa9poser");
    sheet->SetButtonText(kApplyButton, "Appliquer");
    EXPECT_EQ(sheet->GetButtonText(kApplyButton), "Appliquer");
    // Apply is disabled until the logic enables it; setting values on the pages above did not do
    // so.
    EXPECT_FALSE(sheet->IsApplyEnabled());
    sheet->EnableApply(true);
    EXPECT_TRUE(sheet->IsApplyEnabled());
    // A page change made by the program is reported to the listener just like the first
    // activation.
    sheet->SelectPage(1);
    EXPECT_EQ(sheet->GetCurrentPage(), 1);
    EXPECT_EQ(sheetRecorder.events.back(), "page 1");

    auto* dialog = dynamic_cast<WxSheetView*>(sheet.get())->GetDialog();
    EXPECT_TRUE(ClippedControls(dialog).empty());
    ASSERT_TRUE(SaveScreenshot(*sheet, ScreenshotPath("sample-sheet")));
    // The user's tab change can be refused by the logic.
    auto* notebook = dynamic_cast<wxNotebook*>(dialog->GetChildren().front());
    ASSERT_NE(notebook, nullptr);
    // Set only now, after the earlier page change has gone through.
    sheetRecorder.refusePageChange = true;
    // Imitates a click on the first tab while the second is current: the arguments after the id
    // are the new page 0 and the old page 1. The listener's refusal has to come back as a veto on
    // this same event.
    wxBookCtrlEvent changing(wxEVT_NOTEBOOK_PAGE_CHANGING, notebook->GetId(), 0, 1);
    changing.SetEventObject(notebook);
    notebook->GetEventHandler()->ProcessEvent(changing);
    EXPECT_FALSE(changing.IsAllowed());
    // OK, Cancel and the close box reach the logic; the sheet stays.
    Press(dialog->FindWindow(wxID_OK), wxEVT_BUTTON);
    dialog->Close();
    // OK arrives as 1, and the close box as 2. The refused tab change left no entry between them,
    // because OnPageChanging records nothing.
    EXPECT_EQ(sheetRecorder.events.back(), "sheet 2");
    EXPECT_EQ(sheetRecorder.events[sheetRecorder.events.size() - 2], "sheet 1");
    EXPECT_TRUE(sheet->IsWindowShown());
}

} // namespace
} // namespace vpg
