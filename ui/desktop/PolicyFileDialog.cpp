/*
 * Lets the user name a policy file by typing, browsing or picking from the history, and loads it
 * into the owner at once instead of waiting for OK. All three ways set policyFileText and then go
 * through LoadChosenFile, which brings back the previous name if loading fails. The name is held
 * in the combo box, in policyFileText and in the owner's CurrentPolicyFile, and these are brought
 * into step after each load. Cancel only ends the dialog, so a file loaded before it stays loaded.
 */
#include "ui/desktop/PolicyFileDialog.h"

#include "engine/context/ProductConstants.h"
#include "foundation/PathHelpers.h"
#include "texts/DialogTexts.h"
#include "texts/TextsUtf8.h"
#include "ui/desktop/BaseDialog.h"
#include "ui/desktop/ComboHistory.h"
#include "ui/desktop/ViewTextTargets.h"
#include "ui/desktop/WindowPlacement.h"
#include "ui/platform/DesktopFolders.h"
#include "ui/platform/Platform.h"
#include "ui/platform/WindowSpec.h"

namespace vpg {

namespace {

constexpr int kControlsWithTips[] = {PolicyFileDialog::kPolicyCombo,
                                     PolicyFileDialog::kBrowseButton};

} // namespace

WindowSpec PolicyFileDialog::BuildWindowSpec() const {
    using D = PolicyFileDialog;
    WindowSpec spec;
    spec.templateId = D::kTemplateId;
    spec.caption = UiTextUtf8(300);
    spec.controls = {
        {D::kGroup, ControlKind::GroupBox, UiTextUtf8(306), 0, 0, 3, 1, 0, kStretch},
        {D::kLabel, ControlKind::Label, UiTextUtf8(301), 0, 0, 2, 1, D::kGroup},
        {D::kPolicyCombo, ControlKind::ComboBox, "", 1, 0, 1, 1, D::kGroup, kStretch | kFileNames,
         50},
        {D::kBrowseButton, ControlKind::PushButton, UiTextUtf8(302), 1, 1, 1, 1, D::kGroup},
        {kOkButton, ControlKind::PushButton, UiTextUtf8(307), 1, 1, 1, 1, 0,
         kDefaultButton | kAlignRight},
        {kCancelButton, ControlKind::PushButton, UiTextUtf8(315), 1, 2},
    };
    return spec;
}

PolicyFileDialog::PolicyFileDialog(BaseDialog& owner, View* parent)
    : ModalDialog(owner.GetPlatform(), parent), policyFileText(owner.CurrentPolicyFile),
      owner_(owner) {}

PolicyFileDialog::~PolicyFileDialog() = default;

void PolicyFileDialog::UpdateData(bool fromControls) {
    if (view_ == nullptr) {
        return;
    }
    if (fromControls) {
        policyFileText.Assign(view_->GetText(kPolicyCombo).c_str());
    } else {
        view_->SetText(kPolicyCombo, policyFileText.GetText());
    }
}

void PolicyFileDialog::OnInitDialog() {
    if (owner_.CurrentLanguage != language_) {
        ViewDialogTarget target(view_.get());
        ApplyDialogTexts(target, kTemplateId);
    }
    Platform& platform = platform_;
    if (platform.KnowsWindowPositions()) {
        // Moved only where the platform knows window positions, since the offset is worked out
        // from the current one.
        view_->Move(
            QuarterOffset(platform.GetDesktopArea(), view_->GetPosition(), view_->GetSize()));
    }
    FillComboHistory(view_.get(), kPolicyCombo, kHistoryEntries,
                     owner_.Settings.PolicyHistory.data());
    UpdateData(false);
}

void PolicyFileDialog::OnShown(bool shown) {
    if (shown && owner_.Settings.ToolTipsOn) {
        for (int id : kControlsWithTips) {
            view_->SetToolTip(id, ToolTipUtf8(id));
        }
    }
    // The window was built with the placeholder still in its caption; the product name replaces it
    // here.
    view_->SetCaption(FillPlaceholder(UiTextUtf8(300), "ZZPRODZZ", GetProductName().GetText()));
}

void PolicyFileDialog::SetPolicyFileText(const String& text) {
    if (view_ != nullptr) {
        // The combo is reordered first and then read back, so the owner's history takes the same
        // order as the list on screen.
        MoveComboTextToTop(*view_, kPolicyCombo, text);
        ReadComboHistory(view_.get(), kPolicyCombo, kHistoryEntries,
                         owner_.Settings.PolicyHistory.data());
    }
    policyFileText = text;
    owner_.CurrentPolicyFile = text;
}

// Expects policyFileText to hold the new name already and previous the one to fall back on. If
// a.pol is loaded and loading b.pol fails, the field, the owner and the combo box all end up with
// a.pol again.
void PolicyFileDialog::LoadChosenFile(const String& previous) {
    // LoadPolicyFile is given no name, so the owner's current file has to be set before the call.
    owner_.CurrentPolicyFile = policyFileText;
    if (owner_.LoadPolicyFile(0)) {
        SetPolicyFileText(policyFileText);
    } else {
        policyFileText = previous;
    }
    owner_.CurrentPolicyFile = policyFileText;
    UpdateData(false);
}

void PolicyFileDialog::OnBrowse() {
    FileDialogRequest request;
    String folder;
    GetFolderPartOf(policyFileText, folder);
    // With no folder in the current name, browsing starts in the program's data folder.
    request.folder = folder.GetLength() > 0 ? folder.GetText() : ProgramDataFolder();
    request.filter = MessageUtf8(87);
    const std::vector<std::string> chosen = platform_.ChooseFilesToOpen(view_.get(), request);
    // An empty list means nothing was chosen, and the current file stays as it is.
    if (chosen.empty()) {
        return;
    }
    const String previous(policyFileText);
    policyFileText.Assign(chosen.front().c_str());
    LoadChosenFile(previous);
}

void PolicyFileDialog::OnPolicyKillFocus() {
    // A focus loss that arrives while a picked entry is being loaded must not start a second load
    // inside the first.
    if (selecting_) {
        return;
    }
    const String previous(policyFileText);
    UpdateData(true);
    // Leaving the field with its text unchanged does not load the file again.
    if (!(policyFileText == previous)) {
        LoadChosenFile(previous);
    }
}

void PolicyFileDialog::OnPolicySelected() {
    const int selected = view_->GetSelection(kPolicyCombo);
    if (selected < 0) {
        return;
    }
    const String previous(policyFileText);
    // The text is taken from the list by index, so it does not depend on what the edit field shows
    // at this moment.
    policyFileText.Assign(view_->GetItemText(kPolicyCombo, selected).c_str());
    selecting_ = 1;
    LoadChosenFile(previous);
    selecting_ = 0;
    // The owner's window has a policy field of its own, which is refreshed to show the new file.
    owner_.UpdateData(false);
}

void PolicyFileDialog::OnOK() {
    // A name typed and confirmed at once is loaded as one that was left.
    OnPolicyKillFocus();
    // Read after the load above, which may have moved the name to the top of the list. The dialog
    // closes even if that load failed, with the previous name back in place.
    ReadComboHistory(view_.get(), kPolicyCombo, kHistoryEntries,
                     owner_.Settings.PolicyHistory.data());
    view_->EndModal(kOkButton);
}

void PolicyFileDialog::OnDialogControl(int controlId, ControlEvent event) {
    if (controlId == kPolicyCombo) {
        if (event == ControlEvent::FocusLost) {
            OnPolicyKillFocus();
        } else if (event == ControlEvent::Selected) {
            OnPolicySelected();
        }
        return;
    }
    if (event == ControlEvent::Clicked && controlId == kBrowseButton) {
        OnBrowse();
    }
}

} // namespace vpg
