/*
 * Edits two settings, the language file's name and the switch for using it, through working
 * copies. The constructor copies them from the owner's settings, UpdateData moves them between
 * members and controls, and OnOK writes them back, so leaving by Cancel drops the edits. Exporting
 * stands apart from this: it acts at once and reads neither the controls nor the members.
 */
#include "ui/desktop/LanguageFileDialog.h"

#include "texts/DialogTexts.h"
#include "texts/TextsUtf8.h"
#include "ui/desktop/BaseDialog.h"
#include "ui/desktop/LanguageFiles.h"
#include "ui/desktop/ViewTextTargets.h"
#include "ui/platform/Platform.h"
#include "ui/platform/WindowSpec.h"

namespace vpg {

// Controls that name kSkinGroup are placed inside that group, so their rows and columns start
// again at 0: the check box and the export button can both be at 0, 0.
WindowSpec LanguageFileDialogSpec() {
    using D = LanguageFileDialog;
    WindowSpec spec;
    spec.templateId = D::kTemplateId;
    spec.caption = UiTextUtf8(700);
    // OK and Cancel stand on the right, beside the export button and the group.
    spec.controls = {
        {D::kExportButton, ControlKind::PushButton, UiTextUtf8(701), 0, 0},
        {D::kSkinGroup, ControlKind::GroupBox, UiTextUtf8(702), 1, 0, 1, 2, 0, kStretch},
        {D::kUseFileCheck, ControlKind::CheckBox, UiTextUtf8(703), 0, 0, 2, 1, D::kSkinGroup},
        {D::kFileNameField, ControlKind::Edit, "", 1, 0, 1, 1, D::kSkinGroup, kStretch | kFileNames,
         40},
        {D::kBrowseButton, ControlKind::PushButton, UiTextUtf8(40), 1, 1, 1, 1, D::kSkinGroup},
        {kOkButton, ControlKind::PushButton, UiTextUtf8(705), 0, 1, 1, 1, 0, kDefaultButton},
        {kCancelButton, ControlKind::PushButton, UiTextUtf8(704), 1, 1},
    };
    return spec;
}

LanguageFileDialog::LanguageFileDialog(BaseDialog& owner, View* parent)
    : ModalDialog(owner.GetPlatform(), parent), owner_(owner),
      fileName_(owner.Settings.LanguageFile), useFile_(owner.Settings.UseLanguageFile) {}

LanguageFileDialog::~LanguageFileDialog() = default;

WindowSpec LanguageFileDialog::BuildWindowSpec() const {
    return LanguageFileDialogSpec();
}

void LanguageFileDialog::OnInitDialog() {
    UpdateData(false);
    EnableFileControls();
    ViewDialogTarget target(view_.get());
    ApplyDialogTexts(target, kTemplateId);
}

// Copies both values in one direction: true reads the controls, false overwrites them. Text typed
// since the last read is lost when false comes first.
void LanguageFileDialog::UpdateData(bool fromControls) {
    if (fromControls) {
        fileName_.Assign(view_->GetText(kFileNameField).c_str());
        useFile_ = view_->GetCheck(kUseFileCheck) ? 1 : 0;
    } else {
        view_->SetText(kFileNameField, fileName_.GetText());
        view_->SetCheck(kUseFileCheck, useFile_ != 0);
    }
}

// Follows useFile_ and not the check box itself, so after a click UpdateData(true) has to run
// before it.
void LanguageFileDialog::EnableFileControls() {
    view_->EnableControl(kFileNameField, useFile_ != 0);
    view_->EnableControl(kBrowseButton, useFile_ != 0);
}

void LanguageFileDialog::OnBrowse() {
    String chosen;
    if (BrowseLanguageFile(owner_, view_.get(), chosen)) {
        // Reads the controls before the name is replaced, so that writing both values back leaves
        // the check mark as the user set it. On cancel neither members nor controls change.
        UpdateData(true);
        fileName_ = chosen;
        UpdateData(false);
    }
}

void LanguageFileDialog::OnOK() {
    UpdateData(true);
    // The import comes before the settings are written: when it fails, the two assignments below
    // are skipped and the dialog stays open. With the switch off no file is read, but the name is
    // still kept in the settings.
    if (useFile_ != 0 && !ImportChosenLanguageFile(owner_, fileName_, view_.get())) {
        return; // the dialog stays for another name
    }
    owner_.Settings.UseLanguageFile = useFile_;
    owner_.Settings.LanguageFile = fileName_;
    view_->EndModal(kOkButton);
}

void LanguageFileDialog::OnDialogControl(int controlId, ControlEvent event) {
    if (event != ControlEvent::Clicked) {
        return;
    }
    switch (controlId) {
    case kExportButton:
        ExportLanguageFile(owner_, view_.get());
        break;
    case kUseFileCheck:
        UpdateData(true);
        EnableFileControls();
        break;
    case kBrowseButton:
        OnBrowse();
        break;
    default:
        break;
    }
}

} // namespace vpg
