// The main window's life: built from its table, started in OnInitDialog's
// steps, shown, run under the program's event loop, and closed (File > Exit
// or the close box), which keeps the last choices and ends the program.

#include "engine/context/Context.h"
#include "engine/context/ProductConstants.h"
#include "texts/TextTables.h"
#include "texts/TextsUtf8.h"
#include "ui/desktop/ComboHistory.h"
#include "ui/desktop/LanguageDialog.h"
#include "ui/desktop/LanguageFiles.h"
#include "ui/desktop/MainDialog.h"
#include "ui/desktop/MainDialogLayout.h"
#include "ui/desktop/SettingsRegistry.h"
#include "ui/desktop/sheets/BaseSheet.h"
#include "ui/platform/Platform.h"
#include "ui/platform/SettingsStore.h"
#include "ui/platform/WindowSpec.h"

namespace vpg {

namespace {

// The saved language names and their codes; "Other" is the language file.
struct LanguageName {
    const char* name;
    int code;
};
constexpr LanguageName kLanguageNames[] = {
    {"Dutch", 9},   {"English", 1}, {"French", 4},     {"German", 2},  {"Italian", 6},
    {"Spanish", 3}, {"Swedish", 7}, {"Portuguese", 5}, {"Russian", 8}, {"Other", -1},
};

const char* YesNo(int value) {
    return value != 0 ? "Yes" : "No";
}

// A remembered switch: "Yes" 1, "No" or a missing key 0, any other text
// leaves the value as it was.
void ReadRememberedSwitch(const SettingsStore& store, const char* key, int& value) {
    String text;
    if (!RegReadString(store, key, text) || text == "No") {
        value = 0;
    } else if (text == "Yes") {
        value = 1;
    }
}

// The code of a saved language name (compared exactly): 1 for a name it
// does not know, -1 for "Other".
int LanguageCodeOfName(const String& name) {
    for (const LanguageName& language : kLanguageNames) {
        if (name == language.name) {
            return language.code;
        }
    }
    return 1;
}

} // namespace

int MainDialog::DoModal() {
    // Built in English, as its start begins; every menu item has a label then.
    SetTextLanguage(kLanguageEnglish);
    WindowSpec spec = MainDialogSpec();
    spec.caption = GetProductName().GetText();
    view_ = GetPlatform().CreateView(spec, *this, nullptr);
    OnInitDialog();
    view_->ShowWindow(true);
    GetPlatform().RunEventLoop();
    view_.reset();
    return kCancelButton;
}

void MainDialog::OnInitDialog() {
    if (StartedFromCommandLine) {
        if (PolicyFileText.GetLength() == 0) {
            PolicyFileText = CurrentPolicyFile;
        }
    } else {
        PolicyFileLoaded = false;
        AnalysisAvailable = false;
        HasUserChanges = false;
    }
    const int code = LanguageCodeOfName(Settings.LanguageName);
    OutputToSourceFolder = Settings.OutputToSource;
    ReplicateFolderTree = Settings.OutputToTree;
    Context->options.tree = ReplicateFolderTree;
    FillComboHistory(view_.get(), kInputCombo, kHistoryEntries, Settings.FileHistory.data());
    FillComboHistory(view_.get(), kOutputDirectoryCombo, kHistoryEntries,
                     Settings.OutDirHistory.data());
    FillComboHistory(view_.get(), kPolicyCombo, kHistoryEntries, Settings.PolicyHistory.data());
    if (Settings.UseDefaultPolicy) {
        PolicyFileText = Settings.DefaultPolicyFile;
    }
    // The menu is built without the other editions' commands; the
    // extension buttons are for them too.
    view_->ShowControl(kLongExtensionRadio, false);
    view_->ShowControl(kShortExtensionRadio, false);

    // English first. A saved language without a menu item keeps its name.
    const String savedName(Settings.LanguageName);
    SetLanguage(kLanguageEnglish);
    if (code == kLanguageRussian) {
        Settings.LanguageName = savedName;
    }
    Settings.UseLanguageFile = code == kLanguageOther ? 1 : 0;
    bool chooserShown = false;
    if (!Settings.LanguageChosen) {
        LanguageDialog chooser(*this, view_.get());
        chooser.DoModal();
        Settings.LanguageChosen = 1;
        chooserShown = true;
    }
    if (Settings.UseLanguageFile) {
        // Reported once: the status window is not shown yet. "Other" and
        // the file stay, so that the next start tries again.
        ImportLanguageFile(*this, Settings.LanguageFile, view_.get(), true);
    } else if (!chooserShown) {
        SetLanguage(code);
    }
    CheckSettingsMenuItems();

    if (Settings.RememberSettings) {
        RestorePreviousSettings();
        CurrentPolicyFile = PolicyFileText;
        if (LoadPolicyFile(1)) {
            AddPolicyFileToHistory(PolicyFileText);
        } else {
            PolicyFileText.Clear();
        }
        CurrentPolicyFile = PolicyFileText;
        UpdateData(false);
    }
    if (FilePolicies.pGetContext() != nullptr && FilePolicies.pGetContext()->options.overwrite) {
        MayOverwriteFiles = 1;
    }
    StartedFromCommandLine = 0;
    UpdateTitle();
    Context->analysisPass = 1;
    UpdateControlStates();
}

void MainDialog::OnShowWindow() {
    if (CurrentPolicyFile.GetLength() > 0) {
        LoadPolicyFile(1);
    }
    ToolTip.Create();
    if (Settings.ToolTipsOn) {
        SetupDialogToolTips(kAddToolTips, view_.get(), kTemplateId, ToolTip);
        SetupDialogToolTips(kUpdateToolTips, view_.get(), kTemplateId, ToolTip);
    }
    ConversionType = 0;
    UpdateData(false);
}

void MainDialog::OnShown(bool shown) {
    if (shown) {
        OnShowWindow();
    }
}

void MainDialog::ShowToolTips(bool on) {
    if (view_ == nullptr) {
        return;
    }
    SetupDialogToolTips(ToolTipSwitchMode(on), view_.get(), kTemplateId, ToolTip);
    for (BaseSheet* sheet : ExistingSheets()) {
        sheet->SwitchToolTips(on);
    }
}

void MainDialog::RestorePreviousSettings() {
    const SettingsStore& store = GetPlatform().GetSettingsStore();
    if (!StartedFromCommandLine) {
        RegReadString(store, kPreviousInputFileKey, InputFileSpec);
        RegReadString(store, kPreviousOutputFileKey, OutputFileName);
        DerivedOutputName = OutputFileName;
        OutputNameRestored = true;
        RegReadString(store, kPreviousOutputDirectoryKey, OutputDirectory);
        OutputDirectoryRestored = true;
        RegReadString(store, kPreviousPolicyFileKey, PolicyFileText);
        ReadRememberedSwitch(store, kPreviousOverwriteFilesKey, MayOverwriteFiles);
    }
    ReadRememberedSwitch(store, kPreviousSearchFoldersKey, IncludeSubFolders);
    UpdateData(false);
}

void MainDialog::SavePreviousSettings() {
    ReadComboHistory(view_.get(), kInputCombo, kHistoryEntries, Settings.FileHistory.data());
    ReadComboHistory(view_.get(), kOutputDirectoryCombo, kHistoryEntries,
                     Settings.OutDirHistory.data());
    if (HasUserChanges &&
        GetPlatform().ShowMessageBox(view_.get(), MessageUtf8(11), MessageUtf8(51),
                                     MessageBoxKind::Question) == MessageBoxAnswer::Yes) {
        RunSavePoliciesDialog();
    }
    if (Settings.RememberSettings) {
        UpdateData(true);
        SettingsStore& store = GetPlatform().GetSettingsStore();
        RegWriteString(store, kPreviousInputFileKey, InputFileSpec);
        RegWriteString(store, kPreviousOutputFileKey, OutputFileName);
        RegWriteString(store, kPreviousOutputDirectoryKey, OutputDirectory);
        RegWriteString(store, kPreviousPolicyFileKey, PolicyFileText);
        RegWriteString(store, kPreviousSearchFoldersKey, String(YesNo(IncludeSubFolders)));
        RegWriteString(store, kPreviousOverwriteFilesKey, String(YesNo(MayOverwriteFiles)));
    }
}

void MainDialog::CloseWindow() {
    SavePreviousSettings();
    UpdateData(true);
    DestroySheets();
    view_->ShowWindow(false);
    GetPlatform().EndProgram();
}

void MainDialog::OnClose() {
    CloseWindow();
}

} // namespace vpg
