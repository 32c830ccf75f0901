#pragma once

#include "ui/platform/Geometry.h"

#include <string>
#include <string_view>
#include <vector>

namespace vpg {

class Painter;

// What the user did to a control.
enum class ControlEvent {
    Clicked,     // a push button, check box or radio button
    TextChanged, // the user typed into an edit or a combo box's field
    FocusLost,   // the focus left an edit or a combo box
    Selected,    // the user chose an item of a combo box or drop-down list
    ListClosed,  // a combo box's list closed (after Selected when an item was chosen)
    Scrolled,    // a slider moved
};

// Receives what happens in a window. Every handler runs in the interface
// thread; a change the logic makes through View never calls back here.
class ViewListener {
public:
    virtual ~ViewListener() = default;

    virtual void OnControlEvent(int /*controlId*/, ControlEvent /*event*/) {}
    virtual void OnMenuCommand(int /*commandId*/) {}
    // The close box (or, in a dialog without a Cancel button, Escape). The
    // window stays until the logic hides, ends or destroys it.
    virtual void OnClose() {}
    // The window was shown or hidden (ShowWindow, or the toolkit).
    virtual void OnShown(bool /*shown*/) {}
    // Files dropped on the main window; paths are file-system bytes.
    virtual void OnFilesDropped(const std::vector<std::string>& /*paths*/) {}
    virtual void OnTimer(int /*timerId*/) {}
    // A paint surface needs painting.
    virtual void OnPaint(int /*controlId*/, Painter& /*painter*/) {}
    // F1 was pressed.
    virtual void OnHelp() {}
};

// A window as the dialogs' logic sees it: controls addressed by their
// numeric ids, as in the window's control table. Texts are UTF-8, except in
// controls styled kFileNames, whose texts are file-system bytes. Setting a
// value never fires a ControlEvent. An id that names no control of the
// window is ignored by the setters and reads as empty, 0 or -1.
class View {
public:
    virtual ~View() = default;

    virtual bool HasControl(int id) const = 0;

    // Labels, edits and combo boxes' fields. "\r\r\n", "\r\n", "\n\r" and a
    // lone "\r" each show as one line break.
    virtual void SetText(int id, std::string_view text) = 0;
    virtual std::string GetText(int id) const = 0;

    // Check boxes and radio buttons.
    virtual void SetCheck(int id, bool checked) = 0;
    virtual bool GetCheck(int id) const = 0;

    // The lists of combo boxes and drop-down lists; indexes from 0.
    virtual void ClearItems(int id) = 0;
    virtual void AddItem(int id, std::string_view text) = 0;
    virtual void InsertItem(int id, int index, std::string_view text) = 0;
    virtual void DeleteItem(int id, int index) = 0;
    virtual int GetItemCount(int id) const = 0;
    virtual std::string GetItemText(int id, int index) const = 0;
    // -1 selects nothing.
    virtual void SetSelection(int id, int index) = 0;
    virtual int GetSelection(int id) const = 0;

    // Sliders.
    virtual void SetSliderRange(int id, int minimum, int maximum) = 0;
    virtual void SetSliderPosition(int id, int position) = 0;
    virtual int GetSliderPosition(int id) const = 0;

    virtual void EnableControl(int id, bool enabled) = 0;
    virtual bool IsControlEnabled(int id) const = 0;
    virtual void ShowControl(int id, bool shown) = 0;
    virtual bool IsControlShown(int id) const = 0;
    virtual void FocusControl(int id) = 0;

    // An empty text removes the tip.
    virtual void SetToolTip(int id, std::string_view text) = 0;
    virtual std::string GetToolTip(int id) const = 0;
    // Edits and combo boxes: a grey text shown while the field is empty
    // (file-system bytes in controls of file names); empty for none.
    virtual void SetHint(int id, std::string_view text) = 0;
    virtual std::string GetHint(int id) const = 0;

    // Multi-line edits: scrolls the end of the text into view.
    virtual void ScrollToEnd(int id) = 0;
    // Paint surfaces: asks for OnPaint.
    virtual void InvalidateSurface(int id) = 0;

    // The window. A page of a property sheet ignores the calls that place,
    // show or run it; its sheet does that.
    virtual void SetCaption(std::string_view text) = 0;
    virtual std::string GetCaption() const = 0;
    virtual void ShowWindow(bool shown) = 0;
    virtual bool IsWindowShown() const = 0;
    virtual void BringToTop() = 0;
    // Screen position of the window's top left corner, frame included.
    virtual Point GetPosition() const = 0;
    virtual Size GetSize() const = 0;
    virtual void Move(Point topLeft) = 0;
    // Paints pending changes at once and handles waiting interface events
    // (repaints, clicks on this window), but starts no other command: a
    // conversion calls it after each status line.
    virtual void RepaintNow() = 0;
    // Shows a dialog modally until EndModal; returns EndModal's code.
    virtual int RunModal() = 0;
    virtual void EndModal(int code) = 0;
    // OnTimer(timerId) every interval until stopped.
    virtual void StartTimer(int timerId, int milliseconds) = 0;
    virtual void StopTimer(int timerId) = 0;

    // The main window's menu bar. A popup is addressed by its path of
    // positions: {0} is the bar's first popup, {1, 2} the submenu at
    // position 2 of the second. A tab in a text shows as a blank.
    virtual bool HasMenu() const = 0;
    // Whether the popup exists; the empty path is the menu bar itself.
    virtual bool HasPopup(const std::vector<int>& popupPath) const = 0;
    virtual void SetPopupText(const std::vector<int>& popupPath, std::string_view text) = 0;
    // The item of that id within that popup; the same id may stand in
    // several popups.
    virtual void SetMenuItemText(const std::vector<int>& popupPath, int itemId,
                                 std::string_view text) = 0;
    virtual std::string GetMenuItemText(const std::vector<int>& popupPath, int itemId) const = 0;
    // Every item of that id.
    virtual void CheckMenuItem(int itemId, bool checked) = 0;
    virtual bool IsMenuItemChecked(int itemId) const = 0;
    virtual void EnableMenuItem(int itemId, bool enabled) = 0;
};

} // namespace vpg
