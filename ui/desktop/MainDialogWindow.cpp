// The main window's life: shown, run under the program's event loop, and
// closed, which ends the program.

#include "engine/context/ProductConstants.h"
#include "ui/desktop/MainDialog.h"
#include "ui/platform/Platform.h"
#include "ui/platform/WindowSpec.h"

namespace vpg {

namespace {

WindowSpec MainDialogSpec() {
    WindowSpec spec;
    spec.templateId = MainDialog::kTemplateId;
    spec.kind = WindowKind::MainWindow;
    spec.caption = GetProductName().GetText();
    return spec;
}

} // namespace

int MainDialog::DoModal() {
    view_ = GetPlatform().CreateView(MainDialogSpec(), *this, nullptr);
    UpdateTitle();
    view_->ShowWindow(true);
    GetPlatform().RunEventLoop();
    view_.reset();
    return kCancelButton;
}

void MainDialog::OnClose() {
    view_->ShowWindow(false);
    GetPlatform().EndProgram();
}

} // namespace vpg
