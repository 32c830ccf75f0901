/*
 * Lets the user name one text command file by typing, by picking from the combo box's history or
 * by browsing, and hands that name to a policy set. The routes meet in RecordFile, which marks the
 * combo box as set, updates the history and refreshes the page. StorePolicies writes nothing
 * without that mark, so a name nobody touched leaves the target as it was.
 */
#include "ui/desktop/sheets/TextSubsPage.h"

#include "foundation/PathHelpers.h"
#include "policies/FC.h"
#include "texts/TextsUtf8.h"
#include "ui/desktop/BaseDialog.h"
#include "ui/desktop/ComboHistory.h"
#include "ui/desktop/sheets/TextSubstitutionControls.h"
#include "ui/platform/Platform.h"

namespace vpg {

namespace {

constexpr int kIncludeFilesFilter = 109;

} // namespace

TextSubsPage::TextSubsPage() : PropertyPage(kTextSubstitutionDialog, kPageCode) {
    // Ties the combo box to fileName, so TakeValues and the refresh calls move the text between
    // the two.
    exchange.FileName(kTextCommandFileCombo, fileName);
}

std::vector<ControlSpec> TextSubsPage::BuildControls() const {
    return TextSubstitutionControls();
}

void TextSubsPage::LoadPolicies(const FC& shown, const FC* /*secondary*/) {
    fileName = shown.textCommandFile.GetText();
}

int TextSubsPage::StorePolicies(FC& target) {
    // Fetches text still standing in the field, since a typed name reaches fileName only when it
    // is taken.
    TakeValues();
    if (!marks.IsSet(kTextCommandFileCombo)) {
        return 0;
    }
    // The name as typed; the set's support files are read again, names
    // without a folder in the folder of the text command file.
    target.textCommandFile.SetText(fileName);
    target.textCommandFile.SetSetFlag(1);
    String folder;
    GetFolderPartOf(fileName, folder);
    target.LoadSupportFiles(folder, nullptr);
    RecordFile();
    return 1;
}

void TextSubsPage::OnSetActive() {
    PropertyPage::OnSetActive();
    FillComboHistory(GetView(), kTextCommandFileCombo, kHistoryEntries,
                     Owner().Settings.SubstitutionFileHistory.data());
    RefreshControls();
}

bool TextSubsPage::OnKillActive() {
    // Takes the typed name before the base class handles the leaving, without relying on a focus
    // event having come first.
    OnNameLeft();
    return PropertyPage::OnKillActive();
}

void TextSubsPage::OnControl(int controlId, ControlEvent event) {
    if (controlId == kTextCommandBrowseButton && event == ControlEvent::Clicked) {
        OnBrowse();
    } else if (controlId != kTextCommandFileCombo) {
        return;
    } else if (event == ControlEvent::TextChanged) {
        // Taken when the user leaves the field, which records the name.
        marks.Set(kTextCommandFileCombo);
        MarkModified(true);
    } else if (event == ControlEvent::Selected) {
        OnItemChosen();
    } else if (event == ControlEvent::FocusLost) {
        OnNameLeft();
    }
}

void TextSubsPage::OnNameLeft() {
    // TakeValues overwrites fileName, so the old name is kept for comparison; merely passing
    // through the field then changes no mark.
    const String before = fileName;
    TakeValues();
    if (!(fileName == before)) {
        marks.Set(kTextCommandFileCombo);
        MarkModified(true);
        RecordFile();
    }
}

void TextSubsPage::OnItemChosen() {
    View* view = GetView();
    // No window and no selection both give a negative index and leave the name alone.
    const int item = view != nullptr ? view->GetSelection(kTextCommandFileCombo) : -1;
    if (item < 0) {
        return;
    }
    const std::string chosen = view->GetItemText(kTextCommandFileCombo, item);
    fileName.AssignBytes(chosen.data(), static_cast<int>(chosen.size()));
    RecordFile();
}

void TextSubsPage::OnBrowse() {
    FileDialogRequest request;
    request.filter = MessageUtf8(kIncludeFilesFilter);
    const std::vector<std::string> chosen = GetPlatform().ChooseFilesToOpen(GetView(), request);
    // Cancelling returns no files, and fileName then keeps its value.
    if (!chosen.empty() && !chosen.front().empty()) {
        fileName.AssignBytes(chosen.front().data(), static_cast<int>(chosen.front().size()));
        RefreshControls();
    }
    RecordFile();
}

void TextSubsPage::RecordFile() {
    marks.Set(kTextCommandFileCombo);
    View* view = GetView();
    if (view != nullptr) {
        // An empty name is no entry of the history.
        AddToComboHistory(view, kTextCommandFileCombo, kHistoryEntries,
                          Owner().Settings.SubstitutionFileHistory.data(), fileName);
        RefreshControls();
        Owner().UpdateData(false);
    }
    MarkModified(true);
    // Reads the controls back, so it must follow the refresh above, or the field's older text
    // could replace a name just chosen.
    TakeValues();
}

} // namespace vpg
