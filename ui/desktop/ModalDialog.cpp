/*
 * Runs a modal dialog from the creation of its window to the id of the button that ended it, with
 * OK and Cancel routed through virtual methods that derived dialogs can override.
 */
#include "ui/desktop/ModalDialog.h"

#include "ui/platform/Platform.h"
#include "ui/platform/WindowSpec.h"

namespace vpg {

ModalDialog::~ModalDialog() = default;

int ModalDialog::DoModal() {
    view_ = platform_.CreateView(BuildWindowSpec(), *this, parent_);
    // The view must exist by now, because derived dialogs fill its controls in this call.
    OnInitDialog();
    const int result = view_->RunModal();
    view_.reset();
    return result;
}

void ModalDialog::OnControlEvent(int controlId, ControlEvent event) {
    if (event == ControlEvent::Clicked && controlId == kOkButton) {
        OnOK();
    } else if (event == ControlEvent::Clicked && controlId == kCancelButton) {
        OnClose();
    } else {
        OnDialogControl(controlId, event);
    }
}

void ModalDialog::OnOK() {
    view_->EndModal(kOkButton);
}

void ModalDialog::OnClose() {
    view_->EndModal(kCancelButton);
}

} // namespace vpg
