/*
 * Passes label texts on to platform windows: a dialog, a property sheet and a menu bar each get a
 * thin adapter. An adapter holds a plain pointer that it never deletes. Calls that reach for the
 * window test that pointer first, so labelling a window that does not exist does nothing and
 * reports nothing.
 */
#include "ui/desktop/ViewTextTargets.h"

#include "ui/platform/SheetView.h"
#include "ui/platform/View.h"
#include "ui/platform/WindowSpec.h"

#include <vector>

namespace vpg {

namespace {

// Copies the path, so the vector handed to the view does not depend on the caller's storage.
std::vector<int> PathOf(std::span<const int> path) {
    return {path.begin(), path.end()};
}

} // namespace

void ViewDialogTarget::SetCaption(const std::string& text) {
    if (view_ != nullptr) {
        view_->SetCaption(text);
    }
}

void ViewDialogTarget::SetControlText(int controlId, const std::string& text) {
    if (view_ != nullptr) {
        view_->SetText(controlId, text);
    }
}

void SheetViewTarget::SetCaption(const std::string& text) {
    if (sheet_ != nullptr) {
        sheet_->SetCaption(text);
    }
}

void SheetViewTarget::SetControlText(int controlId, const std::string& text) {
    // Ids other than these four buttons are dropped silently, so a text meant for some other
    // control never reaches the sheet.
    if (sheet_ != nullptr && (controlId == kOkButton || controlId == kCancelButton ||
                              controlId == kHelpButton || controlId == kApplyButton)) {
        sheet_->SetButtonText(controlId, text);
    }
}

void SheetViewTarget::SetTabTitle(int tab, const std::string& text) {
    if (sheet_ != nullptr) {
        sheet_->SetPageTitle(tab, text);
    }
}

bool ViewMenuTarget::HasPopup(std::span<const int> path) const {
    return view_ != nullptr && view_->HasPopup(PathOf(path));
}

// A menu item without a label cannot be shown: an empty text (one a
// language file emptied) leaves the item as it was.
void ViewMenuTarget::SetPopupLabel(std::span<const int> path, const std::string& label) {
    if (view_ != nullptr && !label.empty()) {
        view_->SetPopupText(PathOf(path), label);
    }
}

void ViewMenuTarget::SetCommandLabel(std::span<const int> path, int commandId,
                                     const std::string& label) {
    if (view_ != nullptr && !label.empty()) {
        view_->SetMenuItemText(PathOf(path), commandId, label);
    }
}

void ViewMenuTarget::RightJustify(int) {}

} // namespace vpg
