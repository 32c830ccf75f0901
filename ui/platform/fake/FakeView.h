/*
 * Declares the fake window and the records it keeps for its controls and menu items. The test and
 * the logic share one set of members, so a value set through a View override can be read back
 * directly, and a simulated user action is visible to the logic before its event arrives. The view
 * works on its own copy of the spec's table, and it holds the platform, listener and parent as
 * plain pointers without owning them. Tests can check either the resulting state or the order of
 * the logged calls; not every setter logs.
 */
#pragma once

#include "ui/platform/View.h"
#include "ui/platform/WindowSpec.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace vpg {

class FakePlatform;

// One control of a FakeView with everything the logic can set.
struct FakeControl {
    // The control's table entry. Its kind and style decide how clicks, texts and radio groups
    // behave, and its width and height size the painter.
    ControlSpec spec;
    // Starts as the spec's text. For a drop-down list GetText ignores it and returns the selected
    // item.
    std::string text;
    bool checked = false;
    std::vector<std::string> items;
    // Index into items, or -1 when nothing is selected.
    int selection = -1;
    // MoveSlider keeps the position between these two bounds; SetSliderPosition does not check
    // them.
    int sliderMinimum = 0;
    int sliderMaximum = 100;
    int sliderPosition = 0;
    // Click needs the control both enabled and shown, Type needs it enabled, and ChooseItem and
    // MoveSlider look at neither flag.
    bool enabled = true;
    bool shown = true;
    std::string toolTip;
    std::string hint;
    int scrolledToEnd = 0; // ScrollToEnd calls
    int invalidated = 0;   // InvalidateSurface calls
};

// One menu item of a FakeView, with the path of the popup that holds it.
struct FakeMenuItem {
    // Positions from the menu bar down: 0, 2 is the popup at index 2 inside the first popup.
    std::vector<int> popupPath;
    MenuItemSpec spec;
    bool checked = false;
    // ChooseMenuCommand skips the item while this is false.
    bool enabled = true;
};

// A recording window for headless tests. It keeps every value the logic sets
// and logs each call as a line ("SetText 1044 ...", "Move 10 20"); the
// test's side acts as the user would (Click, Type, ChooseItem, ...), which
// changes the value and fires the notification.
class FakeView : public View {
public:
    FakeView(FakePlatform* platform, const WindowSpec& spec, ViewListener& listener, View* parent);
    ~FakeView() override;

    // The user's side.
    void Click(int id);
    // Types the text over the edit's (cut at its length limit).
    void Type(int id, std::string_view text);
    // Sends FocusLost even if the control did not have the focus.
    void LeaveControl(int id);
    // An index outside the items does nothing. The listener may destroy the view during this call.
    void ChooseItem(int id, int index);
    void MoveSlider(int id, int position);
    void PressCloseBox();
    void ChooseMenuCommand(int commandId);
    void DropFiles(const std::vector<std::string>& paths);
    // Does nothing unless the timer has been started and not stopped.
    void FireTimer(int timerId);
    void PressHelp();
    // Runs OnPaint of a paint surface and returns the drawing calls.
    std::vector<std::string> Paint(int id);

    const WindowSpec& GetSpec() const { return spec_; }
    int GetTemplateId() const { return spec_.templateId; }
    View* GetParent() const { return parent_; }
    // The pointer leads into controls_, which does not grow or shrink after construction, so it
    // holds for the life of the view. It is null for an unknown id.
    FakeControl* FindControl(int id);
    const FakeControl* FindControl(int id) const;
    const std::vector<std::string>& GetCalls() const { return calls_; }
    // Lets a test drop the lines of its setup and check what follows.
    void ClearCalls() { calls_.clear(); }
    int GetFocus() const { return focus_; }
    // True while RunModal is running, that is during its OnShown call and its script.
    bool IsModal() const { return modal_; }
    const std::map<int, int>& GetTimers() const { return timers_; }
    const FakeMenuItem* FindMenuItem(const std::vector<int>& popupPath, int itemId) const;
    std::string GetPopupText(const std::vector<int>& popupPath) const;
    // The size the window reports; tests set it.
    void SetSize(Size size) { size_ = size; }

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
    std::string GetCaption() const override { return caption_; }
    void ShowWindow(bool shown) override;
    bool IsWindowShown() const override { return shown_; }
    void BringToTop() override;
    Point GetPosition() const override { return position_; }
    Size GetSize() const override { return size_; }
    void Move(Point topLeft) override;
    void RepaintNow() override;
    int RunModal() override;
    void EndModal(int code) override;
    void StartTimer(int timerId, int milliseconds) override;
    void StopTimer(int timerId) override;
    // A menu exists once the spec has a popup; plain items directly on the bar do not count.
    bool HasMenu() const override { return !popupTexts_.empty(); }
    bool HasPopup(const std::vector<int>& popupPath) const override;
    void SetPopupText(const std::vector<int>& popupPath, std::string_view text) override;
    void SetMenuItemText(const std::vector<int>& popupPath, int itemId,
                         std::string_view text) override;
    std::string GetMenuItemText(const std::vector<int>& popupPath, int itemId) const override;
    void CheckMenuItem(int itemId, bool checked) override;
    bool IsMenuItemChecked(int itemId) const override;
    void EnableMenuItem(int itemId, bool enabled) override;

private:
    void Log(std::string line) { calls_.push_back(std::move(line)); }
    void AddMenuItems(const std::vector<MenuItemSpec>& items, const std::vector<int>& path);
    void CheckRadioInGroup(int id);
    FakeMenuItem* FindMenuItem(const std::vector<int>& popupPath, int itemId);

    FakePlatform* platform_;
    WindowSpec spec_;
    // Called by the user's side and also by ShowWindow, RunModal and Paint, so it has to be alive
    // during those calls.
    ViewListener* listener_;
    // Null for the pages of a FakeSheetView.
    View* parent_;
    std::vector<FakeControl> controls_;
    // The items inside popups, in menu order; the popups themselves are in popupTexts_.
    std::vector<FakeMenuItem> menu_;
    // Popup texts by path. The constructor creates the entries, and later calls change just their
    // texts.
    std::map<std::vector<int>, std::string> popupTexts_;
    // Interval in milliseconds by timer id; an entry means that the timer is running.
    std::map<int, int> timers_;
    std::vector<std::string> calls_;
    std::string caption_;
    bool shown_ = false;
    bool modal_ = false;
    // Tells a run ended by EndModal from one that merely finished; modalCode_ counts for the
    // result when this is set.
    bool modalEnded_ = false;
    int modalCode_ = 0;
    // Id of the focused control, 0 for none.
    int focus_ = 0;
    Point position_;
    // The window's size until a test calls SetSize; Paint takes the control's size instead.
    Size size_{400, 300};
};

} // namespace vpg
