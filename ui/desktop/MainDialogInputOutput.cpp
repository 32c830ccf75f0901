// The main window's input and output choices: the input files (browsed,
// typed, chosen from the history or dropped), the output folder and name,
// the policy file, and what the Convert button prepares.

#include "engine/context/Context.h"
#include "texts/TextsUtf8.h"
#include "ui/desktop/ComboHistory.h"
#include "ui/desktop/MainDialog.h"
#include "ui/platform/Platform.h"

#include <sys/stat.h>

namespace vpg {

namespace {

// Has to equal kOtherDelimited of the InputType enumeration in MainDialogChoices.cpp, the type
// whose delimiter the user types.
constexpr int kOtherDelimitedInput = 4;
// This and the next are message numbers: the filters of the file dialogs are looked up with
// MessageUtf8.
constexpr int kInputFileFilter = 86;
constexpr int kPolicyFileFilter = 87;

std::string Bytes(const String& text) {
    return std::string(text.GetText(), static_cast<std::size_t>(text.GetLength()));
}

// False for an empty text, so a caller that must keep an empty folder empty has to test the length
// as well.
bool EndsWithSlash(const String& text) {
    return text.GetLength() > 0 && text.GetText()[text.GetLength() - 1] == '/';
}

// True for folders as well as files. Any failure of stat counts as absent, including a path that
// may not be searched.
bool Exists(const std::string& path) {
    struct stat status;
    return stat(path.c_str(), &status) == 0;
}

// The folder of a path, with its final '/'.
std::string FolderOf(const std::string& path) {
    // "/a/b.pdf" gives "/a/", and a bare name gives an empty text. The slash is kept so that a
    // name can be appended directly and the folder's size is where the name starts.
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// One file by its name; several as a list of quoted names.
std::string ChosenNames(const std::vector<std::string>& chosen) {
    const auto nameOf = [](const std::string& path) { return path.substr(FolderOf(path).size()); };
    if (chosen.size() == 1) {
        return nameOf(chosen.front());
    }
    std::string names;
    for (const std::string& path : chosen) {
        if (!names.empty()) {
            names += ' ';
        }
        // Each name is quoted with a slash in front: "/a/x.pdf" and "/a/y.pdf" become "/x.pdf"
        // "/y.pdf", quotes included. OnDropFiles builds its list in the same form, and both are
        // put behind the folder.
        names += "\"/" + nameOf(path) + "\"";
    }
    return names;
}

} // namespace

// Leaves OutputDirectoryChosen alone, because it serves folders that merely follow the input as
// well as those the user picked. The history is skipped while there is no window.
void MainDialog::SetOutputDirectoryWithHistory(const String& folder) {
    OutputDirectory = folder;
    if (view_ != nullptr) {
        AddToComboHistory(view_.get(), kOutputDirectoryCombo, kHistoryEntries,
                          Settings.OutDirHistory.data(), OutputDirectory);
    }
    UpdateData(false);
}

// Returns false when the dialog is cancelled, before any field has changed. OnMenuCommand relies
// on the result to decide whether to convert.
bool MainDialog::BrowseForInput() {
    FileDialogRequest request;
    request.folder = Bytes(InputFolder.GetLength() > 0 ? InputFolder : Settings.CurrentDir);
    if (!request.folder.empty() && request.folder.back() != '/') {
        request.folder += '/';
    }
    request.filter = MessageUtf8(kInputFileFilter);
    request.multiple = true;
    const std::vector<std::string> chosen = GetPlatform().ChooseFilesToOpen(view_.get(), request);
    if (chosen.empty()) {
        return false;
    }
    InputFolder.Assign(FolderOf(chosen.front()).c_str());
    if (InputFolder.GetLength() > 0) {
        Settings.CurrentDir = InputFolder;
    }
    // A folder or name restored earlier belongs to the former input. CopyStateToContext would
    // otherwise still mark the output folder as set on the strength of this flag.
    OutputDirectoryRestored = false;
    OutputNameRestored = false;
    // The output folder follows the input until the user picks one, and from then on it stays.
    if (!OutputDirectoryChosen) {
        SetOutputDirectoryWithHistory(InputFolder);
    }
    const std::string names = ChosenNames(chosen);
    DeriveOutputName(String(names.c_str()), OutputFileName);
    InputFileSpec = InputFolder + names.c_str();
    AddInputToHistory(InputFileSpec);
    // Defaults return with a new input only if there is nothing to lose: a loaded policy file or a
    // change by the user is kept.
    if (!PolicyFileLoaded && !HasUserChanges) {
        AnalysisAvailable = false;
        ResetToDefaults();
    }
    UpdateData(false);
    UpdateTitle();
    Context->analysisPass = 1;
    return true;
}

void MainDialog::OnConvert() {
    // Reads the controls first, so that edits not yet taken over count for this conversion.
    UpdateData(true);
    if (InputFileSpec.GetLength() == 0) {
        BrowseForInput();
        // Still empty means the file choice was cancelled, so the conversion is dropped without a
        // message.
        if (InputFileSpec.GetLength() == 0) {
            return;
        }
    }
    if (InputType == kOtherDelimitedInput) {
        const char first = Delimiter.GetLength() > 0 ? Delimiter.GetText()[0] : '\0';
        // An empty delimiter, a space or a tab is refused for this type, and the focus goes to the
        // field to be corrected. Only the first character is tested: ";" passes, and so does "; ".
        if (first == '\0' || first == ' ' || first == '\t') {
            GetPlatform().ShowMessageBox(view_.get(), MessageUtf8(108), MessageUtf8(59),
                                         MessageBoxKind::Warning);
            if (view_ != nullptr) {
                view_->FocusControl(kDelimiterEdit);
            }
            return;
        }
        if (DelimiterChanged) {
            UserPolicies.SetTableDelimiter(Delimiter, 1);
        }
    } else {
        // For the other input types the typed delimiter is not passed on. FillConversionContext
        // takes theirs from kInputTypePolicies.
        UserPolicies.SetTableDelimiter(String(), 1);
    }
    if (!EndsWithSlash(InputFolder)) {
        InputFolder.Append("/");
        Settings.CurrentDir = InputFolder;
        UpdateData(false);
    }
    // An empty output folder stays empty (the results go beside their
    // sources) rather than becoming the root folder.
    if (OutputDirectory.GetLength() > 0 && !EndsWithSlash(OutputDirectory)) {
        OutputDirectory.Append("/");
        UpdateData(false);
    }
    if (view_ != nullptr) {
        AddToComboHistory(view_.get(), kOutputDirectoryCombo, kHistoryEntries,
                          Settings.OutDirHistory.data(), OutputDirectory);
    }
    UpdateData(false);
    // Comes last, when the folders end in a slash and file names can be appended to them.
    StartConversion(0);
}

void MainDialog::OnDropFiles(const std::vector<std::string>& paths) {
    // A file gone since it was dropped is named, and the others converted.
    std::vector<std::string> present;
    for (const std::string& path : paths) {
        if (Exists(path)) {
            present.push_back(path);
        } else {
            GetPlatform().ShowMessageBox(
                view_.get(), MessageUtf8(12),
                FillPlaceholder(MessageUtf8(49), "ffffff", FileNameUtf8(path)),
                MessageBoxKind::Warning);
        }
    }
    if (present.empty()) {
        return;
    }
    // One file by its path; several as the first file's folder and a list
    // of quoted names, where a file from another folder keeps its whole path.
    const std::string folder = FolderOf(present.front());
    std::string specification = present.front();
    if (present.size() > 1) {
        specification = folder;
        for (std::size_t i = 0; i < present.size(); ++i) {
            const std::string& path = present[i];
            const std::string name = FolderOf(path) == folder ? path.substr(folder.size()) : path;
            // Dropping "/a/x.pdf", "/a/y.pdf" and "/b/z.pdf" gives /a/"/x.pdf" "/y.pdf"
            // "//b/z.pdf". The added slash stands before a whole path too, which is why the last
            // one has two.
            specification += (i == 0 ? "\"/" : " \"/") + name + "\"";
        }
    }
    InputFileSpec.Assign(specification.c_str());
    String folderPart;
    String namePart;
    SplitDialogPath(InputFileSpec, folderPart, namePart);
    InputFolder.Assign(folder.c_str());
    OutputNameRestored = false;
    OutputDirectoryRestored = false;
    if (!OutputDirectoryChosen) {
        // Assigned without the history, because OnConvert below enters the output folder there.
        OutputDirectory = InputFolder;
    }
    DeriveOutputName(namePart, OutputFileName);
    UpdateData(false);
    UpdateTitle();
    Context->analysisPass = 1;
    OnConvert();
}

void MainDialog::OnInputFocusLost() {
    // Copied before the controls are read, since that overwrites InputFileSpec. Leaving the field
    // without an edit must not discard a restored output folder or name, or derive the output name
    // anew.
    const String old(InputFileSpec);
    UpdateData(true);
    const bool changed = !(InputFileSpec == old.GetText());
    AddInputToHistory(InputFileSpec);
    String folder;
    String name;
    SplitDialogPath(InputFileSpec, folder, name);
    if (changed) {
        OutputNameRestored = false;
        OutputDirectoryRestored = false;
    }
    InputFolder = folder;
    if (changed) {
        if (!OutputDirectoryChosen) {
            SetOutputDirectoryWithHistory(folder);
        }
        DeriveOutputName(name, OutputFileName);
    }
    UpdateData(false);
    UpdateTitle();
    Context->analysisPass = 1;
}

void MainDialog::OnInputListClosed() {
    const int selected = view_->GetSelection(kInputCombo);
    // The field's text is not used here: the entry is read from the list by its index, and a
    // negative index means that nothing is selected.
    if (selected >= 0) {
        // The chosen entry's own text: the list may hold more than the history.
        InputFileSpec.Assign(view_->GetItemText(kInputCombo, selected).c_str());
        String folder;
        String name;
        SplitDialogPath(InputFileSpec, folder, name);
        InputFolder = folder;
        DeriveOutputName(name, OutputFileName);
        if (!OutputDirectoryChosen) {
            OutputDirectoryRestored = false;
            SetOutputDirectoryWithHistory(folder);
        }
        if (InputFolder.GetLength() > 0) {
            Settings.CurrentDir = InputFolder;
        }
        UpdateData(false);
    }
    UpdateTitle();
    Context->analysisPass = 1;
}

void MainDialog::OnOutputFolderFocusLost() {
    const String old(OutputDirectory);
    UpdateData(true);
    // An empty text and a single character such as "/" stay as they are. Longer ones get their
    // slash: "/a" becomes "/a/".
    if (OutputDirectory.GetLength() > 1 && !EndsWithSlash(OutputDirectory)) {
        OutputDirectory.Append("/");
        UpdateData(false);
    }
    UpdateData(false);
    // Compared after the slash was added, so changing "/a/" to "/a" does not count as choosing
    // another folder.
    if (!(OutputDirectory == old.GetText())) {
        OutputDirectoryChosen = true;
        OutputDirectoryRestored = false;
    }
}

void MainDialog::OnOutputFolderListClosed() {
    const int selected = view_->GetSelection(kOutputDirectoryCombo);
    if (selected < 0) {
        return;
    }
    OutputDirectory.Assign(view_->GetItemText(kOutputDirectoryCombo, selected).c_str());
    // Picking an entry counts as a choice even if it names the folder already shown, so later
    // inputs no longer move the output folder.
    OutputDirectoryChosen = true;
    OutputDirectoryRestored = false;
    if (OutputDirectory.GetLength() > 1 && !EndsWithSlash(OutputDirectory)) {
        OutputDirectory.Append("/");
    }
    UpdateData(false);
}

void MainDialog::BrowseForOutputFolder() {
    // The dialog works on a copy, so cancelling leaves the output folder and its flags untouched.
    String folder(OutputDirectory);
    if (!BrowseForFolder(GetPlatform(), view_.get(), MessageUtf8(22), folder)) {
        return;
    }
    if (!EndsWithSlash(folder)) {
        folder.Append("/");
    }
    OutputDirectory = folder;
    OutputDirectoryChosen = true;
    OutputDirectoryRestored = false;
    UpdateData(false);
    SetOutputDirectoryWithHistory(folder);
}

void MainDialog::LoadPolicyText(const String& previous) {
    // LoadPolicyFile is not given a name, so the new one has to be in place before the call. If
    // loading fails, both fields go back to the previous name.
    CurrentPolicyFile = PolicyFileText;
    if (LoadPolicyFile(0)) {
        AddPolicyFileToHistory(PolicyFileText);
    } else {
        PolicyFileText = previous;
    }
    CurrentPolicyFile = PolicyFileText;
    UpdateData(false);
}

void MainDialog::OnPolicyFocusLost() {
    // Loading in OnPolicySelected can still be under way when the field loses the focus, and the
    // same file must not be loaded a second time.
    if (SelectingPolicy) {
        return;
    }
    const String old(PolicyFileText);
    UpdateData(true);
    if (!(PolicyFileText == old.GetText())) {
        LoadPolicyText(old);
    }
}

void MainDialog::OnPolicySelected() {
    const int selected = view_->GetSelection(kPolicyCombo);
    if (selected >= 0) {
        PolicyFileText.Assign(view_->GetItemText(kPolicyCombo, selected).c_str());
        CurrentPolicyFile = PolicyFileText;
        // The three sets are emptied before loading, so that policies of the former file or the
        // user's changes do not mix with the new ones.
        for (FC* policies : {&FilePolicies, &UserPolicies, &OutputPassPolicies}) {
            policies->ResetPolicies(0);
        }
        PolicyFileLoaded = false;
        HasUserChanges = false;
        SelectingPolicy = true;
        if (vpg::Context* context = FilePolicies.pGetContext()) {
            context->fileState.analysisState = 1;
            context->fileState.contentsPass = 0;
            context->fileState.outputPass = 0;
        }
        if (LoadPolicyFile(0)) {
            AddPolicyFileToHistory(PolicyFileText);
        } else {
            // The name is cleared and not restored as in LoadPolicyText, because the former file's
            // policies are already gone.
            PolicyFileText.Clear();
        }
        CurrentPolicyFile = PolicyFileText;
        SelectingPolicy = false;
        UpdateData(false);
    }
    // Runs without a selection too: the field's text becomes the current policy file, and the
    // stored history is read back from the list.
    UpdateData(true);
    CurrentPolicyFile = PolicyFileText;
    ReadComboHistory(view_.get(), kPolicyCombo, kHistoryEntries, Settings.PolicyHistory.data());
}

void MainDialog::BrowseForPolicyFile() {
    FileDialogRequest request;
    request.folder = Bytes(InputFolder);
    if (!request.folder.empty() && request.folder.back() != '/') {
        request.folder += '/';
    }
    request.filter = MessageUtf8(kPolicyFileFilter);
    const std::vector<std::string> chosen = GetPlatform().ChooseFilesToOpen(view_.get(), request);
    if (chosen.empty()) {
        return;
    }
    // The former name is kept for LoadPolicyText, which puts it back if the chosen file cannot be
    // loaded.
    const String old(PolicyFileText);
    PolicyFileText.Assign(chosen.front().c_str());
    LoadPolicyText(old);
}

void MainDialog::OnExtensionClicked() {
    UpdateData(true);
    // -1 means that neither radio button is chosen, so there is no choice to apply.
    if (ExtensionChoice != -1) {
        SetExtensionChoice(ExtensionChoice);
    }
    // From now on CopyStateToContext passes the extension as set: ".htm" for choice 1, ".rtf" for
    // 2 and ".html" for others.
    ExtensionChanged = true;
}

} // namespace vpg
