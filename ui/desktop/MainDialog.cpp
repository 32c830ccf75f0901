/*
 * Keeps the main window's values in members and mirrors them in the controls. UpdateData(true)
 * reads the controls into the members and UpdateData(false) writes them back; most operations here
 * change a member and end with the second form. While there is no view the control work is
 * skipped, so the members can be set before the window exists. The constructor creates the
 * engine's context and loads the settings, and the destructor saves the settings and takes the
 * context down in a fixed order.
 */
#include "ui/desktop/MainDialog.h"

#include "engine/context/Context.h"
#include "engine/context/ProductConstants.h"
#include "texts/TextsUtf8.h"
#include "ui/desktop/ComboHistory.h"
#include "ui/desktop/sheets/BaseSheet.h"
#include "ui/platform/Platform.h"

namespace vpg {

namespace {

// The items of the input-type list (message texts), in index order.
constexpr int kInputTypeTexts[] = {95, 115, 96, 97, 98};
constexpr int kOutputPdfToFileText = 107;

// Input type 4: a table delimited by the character the user types.
constexpr int kOtherDelimitedInput = 4;
constexpr int kClipboardConversion = 2;

std::string Bytes(const String& text) {
    return std::string(text.GetText(), static_cast<std::size_t>(text.GetLength()));
}

void TakeText(const View& view, int id, String& text) {
    text.Assign(view.GetText(id).c_str());
}

void TakeCheck(const View& view, int id, int& value) {
    value = view.GetCheck(id) ? 1 : 0;
}

} // namespace

MainDialog::MainDialog(Platform& platform) : BaseDialog(platform) {
    ownedContext_ = std::make_unique<vpg::Context>(3, 3);
    // The base class gets a plain pointer; ownedContext_ keeps the ownership, and the destructor
    // ends both.
    AttachContext(ownedContext_.get());
    Context->fileLists.subFolders = 0;
    ExtensionChoice = 0;
    LoadProgramSettings();
    // Working copies, taken after LoadProgramSettings has filled Settings; the destructor writes
    // them back before saving.
    InputType = Settings.InputFileType;
    Delimiter = Settings.Delimiter;
    PolicyFileText = CurrentPolicyFile;
    ConversionType = 0;
}

// The order matters. The view and the sheets go first, while the state they show still exists. The
// input type and delimiter have to be in Settings before SaveProgramSettings. The policy sets drop
// their owned data while the context is still alive, and Context is nulled before the object is
// deleted, so that the base part, destroyed after this body, holds no dangling pointer.
MainDialog::~MainDialog() {
    view_.reset();
    DestroySheets();
    Settings.InputFileType = InputType;
    Settings.Delimiter = Delimiter;
    SaveProgramSettings();
    for (FC* policies : {&AnalysisPassPolicies, &ContentsPassPolicies, &OutputPassPolicies,
                         &UserPolicies, &FilePolicies, &SheetPolicies}) {
        policies->ClearOwnedData();
    }
    Context = nullptr;
    ownedContext_.reset();
}

// Moves all the values at once. A caller that changes one member and then writes back also
// overwrites whatever the user has typed since the last UpdateData(true), so read first where that
// text matters.
void MainDialog::UpdateData(bool fromControls) {
    if (view_ == nullptr) {
        return;
    }
    View& view = *view_;
    if (fromControls) {
        TakeText(view, kOutputDirectoryCombo, OutputDirectory);
        TakeText(view, kOutputFileEdit, OutputFileName);
        // The radio buttons stand for the first two choices only; a choice
        // taken from a policy file has none and is kept.
        if (ExtensionChoice == 0 || ExtensionChoice == 1) {
            ExtensionChoice = view.GetCheck(kShortExtensionRadio) ? 1 : 0;
        }
        TakeText(view, kInputCombo, InputFileSpec);
        TakeCheck(view, kSimpleConversionCheck, SimpleConversion);
        TakeText(view, kPolicyCombo, PolicyFileText);
        ConversionType = view.GetSelection(kConversionTypeList);
        TakeText(view, kDelimiterEdit, Delimiter);
        InputType = view.GetSelection(kInputTypeList);
        TakeCheck(view, kSubFoldersCheck, IncludeSubFolders);
        TakeCheck(view, kTreeCheck, ReplicateFolderTree);
        TakeCheck(view, kOutputToSourceCheck, OutputToSourceFolder);
        TakeCheck(view, kMayOverwriteCheck, MayOverwriteFiles);
        return;
    }
    view.SetText(kOutputDirectoryCombo, Bytes(OutputDirectory));
    view.SetText(kOutputFileEdit, Bytes(OutputFileName));
    if (ExtensionChoice == 0 || ExtensionChoice == 1) {
        view.SetCheck(ExtensionChoice == 0 ? kLongExtensionRadio : kShortExtensionRadio, true);
    }
    view.SetText(kInputCombo, Bytes(InputFileSpec));
    view.SetCheck(kSimpleConversionCheck, SimpleConversion != 0);
    view.SetText(kPolicyCombo, Bytes(PolicyFileText));
    view.SetSelection(kConversionTypeList, ConversionType);
    view.SetText(kDelimiterEdit, Bytes(Delimiter));
    view.SetSelection(kInputTypeList, InputType);
    view.SetCheck(kSubFoldersCheck, IncludeSubFolders != 0);
    view.SetCheck(kTreeCheck, ReplicateFolderTree != 0);
    view.SetCheck(kOutputToSourceCheck, OutputToSourceFolder != 0);
    view.SetCheck(kMayOverwriteCheck, MayOverwriteFiles != 0);
}

void MainDialog::UpdateTitle() {
    std::string caption = GetProductName().GetText();
    if (InputFileSpec.GetLength() > 0) {
        String folder;
        String name;
        SplitDialogPath(InputFileSpec, folder, name);
        std::string shown = Bytes(name);
        // A leading quote marks a list of names, which is cut at its first blank: "a.txt" "b.txt"
        // is shown as "a.txt"... with its quotes. Without a blank just the three dots remain.
        if (!shown.empty() && shown.front() == '"') {
            const std::size_t blank = shown.find(' ');
            shown = (blank == std::string::npos ? std::string() : shown.substr(0, blank)) + "...";
        }
        caption = FileNameUtf8(shown) + " - " + caption;
    }
    if (view_ != nullptr) {
        view_->SetCaption(caption);
    }
}

// Decides from the members, not the controls, so after a user's change UpdateData(true) has to
// come first.
void MainDialog::UpdateControlStates() {
    if (view_ == nullptr) {
        return;
    }
    const bool toFile = ConversionType != kClipboardConversion;
    for (int id : {kOutputFileEdit, kOutputDirectoryCombo, kBrowseOutputButton, kLongExtensionRadio,
                   kShortExtensionRadio}) {
        view_->EnableControl(id, toFile);
    }
    // The delimiter field belongs to input type 4 and is hidden, not just disabled, for the
    // others.
    const bool delimited = InputType == kOtherDelimitedInput;
    view_->ShowControl(kDelimiterLabel, delimited);
    view_->ShowControl(kDelimiterEdit, delimited);
    for (int id : {kOutputDirectoryCombo, kBrowseOutputButton, kTreeCheck}) {
        view_->EnableControl(id, OutputToSourceFolder == 0);
    }
    view_->EnableControl(kMayOverwriteCheck, toFile);
}

// The items are added before UpdateData(false), which selects index InputType and needs the entry
// to be there. Refilling also makes the list show the texts of the current language.
void MainDialog::FillInputTypeList() {
    if (view_ != nullptr) {
        view_->ClearItems(kInputTypeList);
        for (int text : kInputTypeTexts) {
            view_->AddItem(kInputTypeList, MessageUtf8(text));
        }
    }
    UpdateData(false);
}

void MainDialog::FillConversionTypeList() {
    if (view_ != nullptr) {
        view_->ClearItems(kConversionTypeList);
        // The single item has index 0, the value the constructor gives ConversionType.
        view_->AddItem(kConversionTypeList, MessageUtf8(kOutputPdfToFileText));
    }
    UpdateData(false);
}

void MainDialog::SetOutputFileName(const String& name) {
    OutputFileName = name;
    UpdateData(false);
}

String MainDialog::GetOutputDirectory() const {
    // The switch is taken from Settings, not from OutputToSourceFolder, the member that UpdateData
    // fills from the check box.
    return Settings.OutputToSource ? GetInputFolder() : OutputDirectory;
}

void MainDialog::ResetToDefaults() {
    // Copied because CurrentPolicyFile is cleared below; its length decides at the end whether the
    // user gets the message.
    const String policyFile(CurrentPolicyFile);
    for (FC* policies : {&FilePolicies, &UserPolicies, &OutputPassPolicies}) {
        policies->ResetPolicies(0);
    }
    AnalysisAvailable = false;
    PolicyFileLoaded = false;
    HasUserChanges = false;
    CurrentPolicyFile.Clear();
    PolicyFileText.Clear();
    UpdateData(false);
    // The sheets reload after UserPolicies has been reset, otherwise they would go on showing the
    // old policies. Their change marks are cleared first.
    for (BaseSheet* sheet : ExistingSheets()) {
        sheet->ClearChanges();
        sheet->LoadPolicies(UserPolicies, &OverridePolicies);
    }
    if (policyFile.GetLength() > 0) {
        GetPlatform().ShowMessageBox(view_.get(), MessageUtf8(14), MessageUtf8(53),
                                     MessageBoxKind::Warning);
    }
}

// Stores the choice before deriving the name, so that GetExtensionChoice and IsDefaultExtension
// already answer with the new value. The derived name, made from the input's name without its
// folder, replaces whatever OutputFileName held.
void MainDialog::SetExtensionChoice(int choice) {
    ExtensionChoice = choice;
    String folder;
    String name;
    SplitDialogPath(InputFileSpec, folder, name);
    DeriveOutputName(name, OutputFileName);
    UpdateData(false);
}

void MainDialog::AddInputToHistory(const String& specification) {
    if (view_ != nullptr) {
        // The history is passed as a bare pointer with kHistoryEntries as its length, so
        // Settings.FileHistory must hold at least that many entries. Without a window the history
        // stays as it is.
        AddToComboHistory(view_.get(), kInputCombo, kHistoryEntries, Settings.FileHistory.data(),
                          specification);
    }
    UpdateData(false);
}

void MainDialog::AddPolicyFileToHistory(const String& name) {
    if (view_ != nullptr) {
        AddToComboHistory(view_.get(), kPolicyCombo, kHistoryEntries, Settings.PolicyHistory.data(),
                          name);
    }
    // Writes PolicyFileText back into the combo's text field after the list has changed; name
    // itself is not stored in that member here.
    UpdateData(false);
}

} // namespace vpg
