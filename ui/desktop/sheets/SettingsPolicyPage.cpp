/*
 * Edits which policy file is the default and whether the current one is read again, keeping the
 * result in the owner's program settings rather than in a policy set. Control events take values
 * into the members and mark what changed; StoreSettings, reached from both OnApply and
 * StorePolicies, writes the marked values and clears the marks. A new default name is tried by
 * loading it through LoadAsDefault, either when the field loses focus or, for a browsed file, at
 * the store.
 */
#include "ui/desktop/sheets/SettingsPolicyPage.h"

#include "texts/TextsUtf8.h"
#include "ui/desktop/BaseDialog.h"
#include "ui/desktop/sheets/ProgramSettingsControls.h"
#include "ui/platform/Platform.h"

namespace vpg {

namespace {

constexpr int kPolicyFilesFilter = 87;

} // namespace

SettingsPolicyPage::SettingsPolicyPage() : PropertyPage(kPolicyFilesDialog, kPageCode) {
    exchange.Check(kUseDefaultPolicyCheck, useDefault);
    exchange.FileName(kDefaultPolicyEdit, file);
    exchange.Check(kAlwaysReloadCheck, alwaysReload);
}

std::vector<ControlSpec> SettingsPolicyPage::BuildControls() const {
    return PolicyFilesControls();
}

void SettingsPolicyPage::UpdateControls() {
    if (View* view = GetView()) {
        view->EnableControl(kDefaultPolicyEdit, useDefault != 0);
        view->EnableControl(kDefaultPolicyBrowseButton, useDefault != 0);
    }
}

void SettingsPolicyPage::LoadPolicies(const FC& /*shown*/, const FC* /*secondary*/) {
    const ProgramSettings& settings = Owner().Settings;
    alwaysReload = settings.AlwaysReload;
    useDefault = settings.UseDefaultPolicy;
    // With the default switched off the field starts empty, whatever name the settings hold.
    file = useDefault ? settings.DefaultPolicyFile : String();
}

int SettingsPolicyPage::StorePolicies(FC& /*target*/) {
    StoreSettings();
    return 0;
}

void SettingsPolicyPage::OnApply() {
    TakeValues();
    StoreSettings();
}

void SettingsPolicyPage::StoreSettings() {
    BaseDialog& owner = Owner();
    ProgramSettings& settings = owner.Settings;
    // Either mark runs the whole block, since the check box and the name decide together what the
    // default is.
    if (marks.IsSet(kDefaultPolicyEdit) || marks.IsSet(kUseDefaultPolicyCheck)) {
        settings.UseDefaultPolicy = useDefault;
        if (!useDefault || file.GetLength() == 0) {
            // Start-up loads no default then.
            settings.DefaultPolicyFile.Clear();
        } else if (file == owner.CurrentPolicyFile) {
            // The name is already the current file, as after a successful load in OnFileLeft, so
            // it is recorded without loading again.
            settings.DefaultPolicyFile = file;
        } else if (!LoadAsDefault(file)) {
            file = owner.CurrentPolicyFile;
        }
    }
    if (marks.IsSet(kAlwaysReloadCheck)) {
        settings.AlwaysReload = alwaysReload;
    }
    // Cleared so that a second store without new edits changes nothing and loads no file again.
    marks.Clear();
}

bool SettingsPolicyPage::LoadAsDefault(const String& name) {
    BaseDialog& owner = Owner();
    const String earlierCurrent = owner.CurrentPolicyFile;
    const String earlierDefault = owner.Settings.DefaultPolicyFile;
    // LoadPolicyFile is given no name, so both fields must hold the new one before the call; the
    // copies above bring them back on failure.
    owner.CurrentPolicyFile = name;
    owner.Settings.DefaultPolicyFile = name;
    if (owner.LoadPolicyFile(0)) {
        return true;
    }
    owner.CurrentPolicyFile = earlierCurrent;
    owner.Settings.DefaultPolicyFile = earlierDefault;
    return false;
}

void SettingsPolicyPage::OnControl(int controlId, ControlEvent event) {
    switch (controlId) {
    case kUseDefaultPolicyCheck:
    case kAlwaysReloadCheck:
        if (event == ControlEvent::Clicked) {
            marks.Set(controlId);
            MarkModified(true);
            TakeValues();
            UpdateControls();
            RefreshControls();
        }
        break;
    case kDefaultPolicyBrowseButton:
        if (event == ControlEvent::Clicked) {
            OnBrowse();
        }
        break;
    case kDefaultPolicyEdit:
        if (event == ControlEvent::FocusLost) {
            OnFileLeft();
        }
        break;
    default:
        break;
    }
}

void SettingsPolicyPage::OnBrowse() {
    FileDialogRequest request;
    request.filter = MessageUtf8(kPolicyFilesFilter);
    const std::vector<std::string> chosen = GetPlatform().ChooseFilesToOpen(GetView(), request);
    if (!chosen.empty() && !(file == String(chosen.front().c_str()))) {
        file.AssignBytes(chosen.front().data(), static_cast<int>(chosen.front().size()));
        // Only marked here: the chosen file is not loaded until StoreSettings runs.
        marks.Set(kDefaultPolicyEdit);
        MarkModified(true);
        UpdateControls();
        RefreshControls();
    }
    UpdateControls();
}

void SettingsPolicyPage::OnFileLeft() {
    // TakeValues overwrites the member, so the old name is kept for the comparison and for going
    // back when the load fails.
    const String before = file;
    TakeValues();
    if (file == before) {
        return;
    }
    // Marked whatever follows, so that the store keeps the name typed.
    marks.Set(kDefaultPolicyEdit);
    MarkModified(true);
    if (!useDefault || file.GetLength() == 0 || file == Owner().CurrentPolicyFile) {
        return;
    }
    if (!LoadAsDefault(file)) {
        file = before;
        RefreshControls();
        UpdateControls();
    }
}

} // namespace vpg
