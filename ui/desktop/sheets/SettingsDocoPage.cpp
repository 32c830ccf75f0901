/*
 * Edits one program setting, the path of the documentation, rather than a policy. The path reaches
 * the location member from the settings, from the edit through the exchange, or from a file
 * dialog, and storing puts it back into the settings.
 */
#include "ui/desktop/sheets/SettingsDocoPage.h"

#include "texts/TextsUtf8.h"
#include "ui/desktop/BaseDialog.h"
#include "ui/desktop/sheets/ProgramSettingsControls.h"
#include "ui/platform/Platform.h"

namespace vpg {

namespace {

constexpr int kHtmlFilesFilter = 88;

} // namespace

SettingsDocoPage::SettingsDocoPage() : PropertyPage(kDocumentationDialog, kPageCode) {
    exchange.FileName(kDocumentationEdit, location);
}

std::vector<ControlSpec> SettingsDocoPage::BuildControls() const {
    return DocumentationControls();
}

void SettingsDocoPage::LoadPolicies(const FC& /*shown*/, const FC* /*secondary*/) {
    // Loads without looking at the marks.
    location = Owner().Settings.HtmlDocumentation;
    if (location.GetLength() == 0) {
        Owner().DefaultDocumentationPath(location);
    }
}

int SettingsDocoPage::StorePolicies(FC& /*target*/) {
    Owner().Settings.HtmlDocumentation = location;
    // Counts policy values written to the target, and this page writes none.
    return 0;
}

void SettingsDocoPage::OnControl(int controlId, ControlEvent event) {
    if (controlId == kDocumentationEdit && event == ControlEvent::FocusLost) {
        // Compares texts here, since TakeChangedNumber handles int members only.
        const String before = location;
        TakeValues();
        if (!(location == before)) {
            marks.Set(kDocumentationEdit);
            MarkModified(true);
        }
    } else if (controlId == kDocumentationSearchButton && event == ControlEvent::Clicked) {
        FileDialogRequest request;
        request.filter = MessageUtf8(kHtmlFilesFilter);
        const std::vector<std::string> chosen = GetPlatform().ChooseFilesToOpen(GetView(), request);
        // With no file chosen, the path and the marks stay as they were.
        if (!chosen.empty()) {
            marks.Set(kDocumentationEdit);
            MarkModified(true);
            location.AssignBytes(chosen.front().data(), static_cast<int>(chosen.front().size()));
            // Shows the path in the edit, as the member was set directly.
            RefreshControls();
        }
    }
}

} // namespace vpg
