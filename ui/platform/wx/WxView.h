#pragma once

#include "ui/platform/View.h"
#include "ui/platform/WindowSpec.h"
#include "ui/platform/wx/WxControlSet.h"
#include "ui/platform/wx/WxMenuSet.h"

#include <wx/weakref.h>
#include <wx/window.h>

#include <map>
#include <memory>

class wxCommandEvent;
class wxGUIEventLoop;
class wxTextEntry;
class wxTimer;
class wxTopLevelWindow;

namespace vpg {

// A window of the real toolkit: a dialog, the main window (a frame holding
// a panel and the menu bar, taking dropped files) or a page of a sheet,
// built from its table. The toolkit's events reach the listener only while
// this object lives; a window closes when this object is destroyed.
class WxView : public View {
public:
    // A dialog or the main window, with parent null or a window of its own;
    // a page (spec.kind Page) on the sheet's panel, which the sheet owns.
    WxView(const WindowSpec& spec, ViewListener& listener, wxWindow* parentOrPage);
    ~WxView() override;

    // The top-level window, or the page.
    wxWindow* GetWindow() const { return window_.get(); }
    // The toolkit control of an id, for tests; null when there is none.
    wxWindow* GetControlWindow(int id) const;

    // View
    bool HasControl(int id) const override;
    void SetText(int id, std::string_view text) override;
    std::string GetText(int id) const override;
    void SetCheck(int id, bool checked) override;
    bool GetCheck(int id) const override;
    void ClearItems(int id) override;
    void AddItem(int id, std::string_view text) override;
    void InsertItem(int id, int index, std::string_view text) override;
    void DeleteItem(int id, int index) override;
    int GetItemCount(int id) const override;
    std::string GetItemText(int id, int index) const override;
    void SetSelection(int id, int index) override;
    int GetSelection(int id) const override;
    void SetSliderRange(int id, int minimum, int maximum) override;
    void SetSliderPosition(int id, int position) override;
    int GetSliderPosition(int id) const override;
    void EnableControl(int id, bool enabled) override;
    bool IsControlEnabled(int id) const override;
    void ShowControl(int id, bool shown) override;
    bool IsControlShown(int id) const override;
    void FocusControl(int id) override;
    void SetToolTip(int id, std::string_view text) override;
    std::string GetToolTip(int id) const override;
    void SetHint(int id, std::string_view text) override;
    std::string GetHint(int id) const override;
    void ScrollToEnd(int id) override;
    void InvalidateSurface(int id) override;
    void SetCaption(std::string_view text) override;
    std::string GetCaption() const override;
    void ShowWindow(bool shown) override;
    bool IsWindowShown() const override;
    void BringToTop() override;
    Point GetPosition() const override;
    Size GetSize() const override;
    void Move(Point topLeft) override;
    void RepaintNow() override;
    int RunModal() override;
    void EndModal(int code) override;
    void StartTimer(int timerId, int milliseconds) override;
    void StopTimer(int timerId) override;
    bool HasMenu() const override { return hasMenu_; }
    bool HasPopup(const std::vector<int>& popupPath) const override;
    void SetPopupText(const std::vector<int>& popupPath, std::string_view text) override;
    void SetMenuItemText(const std::vector<int>& popupPath, int itemId,
                         std::string_view text) override;
    std::string GetMenuItemText(const std::vector<int>& popupPath, int itemId) const override;
    void CheckMenuItem(int itemId, bool checked) override;
    bool IsMenuItemChecked(int itemId) const override;
    void EnableMenuItem(int itemId, bool enabled) override;

    // What the toolkit's handlers reach while the view lives.
    struct Relay {
        WxView* view = nullptr;
        ViewListener* listener = nullptr;
    };

private:
    void BuildControls(const WindowSpec& spec);
    void BindEvents();
    void OnCommandEvent(wxCommandEvent& event, ControlEvent kind);
    wxTopLevelWindow* TopLevel() const;
    // Lets the window grow when a new text needs more room.
    void FitToTexts();
    // The same after a drop-down list's items changed.
    void FitToChoices(const WxControl& control);
    bool IsFileNames(const WxControl& control) const {
        return (control.spec.style & kFileNames) != 0;
    }
    wxString ToToolkit(const WxControl& control, std::string_view text) const;
    std::string FromToolkit(const WxControl& control, const wxString& text) const;
    wxTextEntry* TextEntryOf(int id) const;

    std::shared_ptr<Relay> relay_;
    wxWeakRef<wxWindow> window_;
    wxWindow* controlParent_ = nullptr; // where the controls live
    bool isPage_ = false;
    bool hasMenu_ = false;
    WxControlSet controls_;
    WxMenuSet menus_;
    std::map<int, std::unique_ptr<wxTimer>> timers_;
    wxGUIEventLoop* modalLoop_ = nullptr;
    int modalCode_ = kCancelButton;
    // Changes made by the logic fire no events; the toolkit sometimes sends
    // them anyway while a value is set.
    int quiet_ = 0;
};

} // namespace vpg
