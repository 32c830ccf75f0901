/*
 * Lets the user name a policy file and writes the policies in force to it. The dialog starts from
 * the owner's current policy file; browsing or typing changes the name, and OnOK completes it,
 * asks before replacing a file and has WritePolicyFile merge the owner's policy sets into one and
 * write it. Only after a successful write does the owner take over the new name and the dialog
 * close; every earlier way out of OnOK leaves the dialog open.
 */
#include "ui/desktop/SavePoliciesDialog.h"

#include "engine/context/OutputSafety.h"
#include "foundation/PathHelpers.h"
#include "foundation/TextFile.h"
#include "policies/FC.h"
#include "texts/DialogTexts.h"
#include "texts/TextsUtf8.h"
#include "ui/desktop/BaseDialog.h"
#include "ui/desktop/SaveFileChoice.h"
#include "ui/desktop/ViewTextTargets.h"
#include "ui/platform/Platform.h"
#include "ui/platform/WindowSpec.h"

namespace vpg {

namespace {

constexpr const char* kPolicyExtension = ".pol";

} // namespace

WindowSpec SavePoliciesDialog::BuildWindowSpec() const {
    using D = SavePoliciesDialog;
    WindowSpec spec;
    spec.templateId = D::kTemplateId;
    spec.caption = UiTextUtf8(310);
    spec.controls = {
        {D::kFileNameLabel, ControlKind::Label, UiTextUtf8(311), 0, 0},
        {D::kFileNameEdit, ControlKind::Edit, "", 0, 1, 1, 1, 0, kStretch | kFileNames, 50},
        {D::kBrowseButton, ControlKind::PushButton, UiTextUtf8(312), 0, 2},
        {D::kChangedOnlyRadio, ControlKind::RadioButton, UiTextUtf8(313), 1, 0, 3, 1, 0,
         kGroupStart},
        {D::kAllRadio, ControlKind::RadioButton, UiTextUtf8(314), 2, 0, 3},
        {kOkButton, ControlKind::PushButton, UiTextUtf8(316), 3, 1, 1, 1, 0,
         kDefaultButton | kAlignRight},
        {kCancelButton, ControlKind::PushButton, UiTextUtf8(315), 3, 2},
    };
    return spec;
}

// The modal result is not needed, because OnOK has already updated the owner by the time the
// dialog closes.
void BaseDialog::RunSavePoliciesDialog() {
    SavePoliciesDialog dialog(*this, nullptr);
    dialog.DoModal();
}

// confirmedName_ starts empty, so pressing OK on the unchanged current name still asks before an
// existing file is replaced.
SavePoliciesDialog::SavePoliciesDialog(BaseDialog& owner, View* parent)
    : ModalDialog(owner.GetPlatform(), parent), fileName(owner.CurrentPolicyFile), owner_(owner) {}

SavePoliciesDialog::~SavePoliciesDialog() = default;

void SavePoliciesDialog::UpdateData(bool fromControls) {
    // Without a window there is nothing to exchange, and the fields keep their values.
    if (view_ == nullptr) {
        return;
    }
    if (fromControls) {
        fileName.Assign(view_->GetText(kFileNameEdit).c_str());
        choice = view_->GetCheck(kAllRadio) ? 1 : 0;
    } else {
        view_->SetText(kFileNameEdit, fileName.GetText());
        view_->SetCheck(choice == 1 ? kAllRadio : kChangedOnlyRadio, true);
    }
}

void SavePoliciesDialog::OnInitDialog() {
    // language_ remembers which language the controls were last given and starts at -1, so the
    // texts are applied again only after a change of language.
    if (owner_.CurrentLanguage != language_) {
        language_ = owner_.CurrentLanguage;
        ViewDialogTarget target(view_.get());
        ApplyDialogTexts(target, kTemplateId);
    }
    UpdateData(false);
}

void SavePoliciesDialog::ShowMessage(int captionIndex, int textIndex) {
    platform_.ShowMessageBox(view_.get(), MessageUtf8(captionIndex), MessageUtf8(textIndex),
                             MessageBoxKind::Warning);
}

void SavePoliciesDialog::OnBrowse() {
    // Takes over a name typed but not yet read, so that the file dialog opens there.
    UpdateData(true);
    const FileDialogRequest request = SaveFileRequest(fileName, MessageUtf8(87));
    // The extension is added before the user is asked about replacing a file.
    const std::string chosen =
        ChooseSaveFileName(platform_, view_.get(), request, kPolicyExtension);
    if (!chosen.empty()) {
        fileName.Assign(chosen.c_str());
        // Remembered so that OnOK does not ask a second time about the same file; editing the name
        // afterwards makes the two differ and brings the question back.
        confirmedName_ = fileName;
        UpdateData(false);
    }
}

void SavePoliciesDialog::OnOK() {
    UpdateData(true);
    if (fileName.GetLength() == 0) {
        ShowMessage(10, 50);
        OnBrowse();
        // Still empty means that the user cancelled the browsing, so the dialog stays open and
        // nothing is written.
        if (fileName.GetLength() == 0) {
            return;
        }
    }
    String folder;
    String name;
    String extension;
    SplitPath(fileName, folder, name, extension);
    if (folder.GetLength() == 0) {
        // The folder variable is updated as well, because the extension step below builds the name
        // from it again: a typed "my" becomes the input folder plus "my.pol".
        folder = owner_.GetInputFolder();
        fileName = folder + name + extension;
        UpdateData(false);
    }
    if (extension.GetLength() == 0) {
        fileName = folder + name + kPolicyExtension;
        UpdateData(false);
    }
    // A file typed over is replaced only when the user says so.
    if (!(fileName == confirmedName_) && FileExists(fileName) &&
        !platform_.ConfirmReplace(view_.get(), fileName.GetText())) {
        return;
    }
    // The owner is changed only below this point, so after a failed write it keeps its current
    // policy file and history.
    if (!WritePolicyFile()) {
        return;
    }
    owner_.CurrentPolicyFile = fileName;
    owner_.AddPolicyFileToHistory(fileName);
    owner_.UpdateData(false);
    view_->EndModal(kOkButton);
}

bool SavePoliciesDialog::WritePolicyFile() {
    // Written under a temporary name and renamed once complete.
    TextFile file;
    // Both tests are needed: a name that does not exist yet is no regular file either but may be
    // written, while an existing folder or pipe is refused.
    if (!IsRegularFile(fileName) && FileExists(fileName)) {
        ShowMessage(10, 29);
        return false;
    }
    if (!file.OpenWrite(fileName.GetText(), 0, 0)) {
        ShowMessage(10, 29);
        return false;
    }
    FC policies;
    // Results of the analysis go in only when every policy is wanted, and they form the base to
    // which the sets below are added: file, user changes, then overrides.
    if (choice == 1 && owner_.AnalysisAvailable) {
        policies.AssignPolicies(owner_.AnalysisPassPolicies);
    }
    if (owner_.PolicyFileLoaded) {
        policies.CopyPolicies(owner_.FilePolicies, 1);
    }
    if (owner_.HasUserChanges) {
        policies.CopyPolicies(owner_.UserPolicies, 1);
    }
    policies.CopyPolicies(owner_.OverridePolicies, 1);
    policies.AttachContext(owner_.Context);
    policies.WritePolicies(file, choice);
    // Closing can fail as well, so success is reported only after it.
    if (!file.CloseAll()) {
        ShowMessage(10, 29);
        return false;
    }
    return true;
}

void SavePoliciesDialog::OnDialogControl(int controlId, ControlEvent event) {
    if (event == ControlEvent::Clicked && controlId == kBrowseButton) {
        OnBrowse();
    }
}

} // namespace vpg
