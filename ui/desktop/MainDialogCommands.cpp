// The main window's commands: its buttons and controls, and its menu.

#include "engine/context/Context.h"
#include "engine/context/ProductConstants.h"
#include "foundation/PathHelpers.h"
#include "texts/TextTable.h"
#include "texts/TextsUtf8.h"
#include "ui/desktop/AboutDialog.h"
#include "ui/desktop/ComboHistory.h"
#include "ui/desktop/LanguageFileDialog.h"
#include "ui/desktop/MainDialog.h"
#include "ui/desktop/PolicyFileDialog.h"
#include "ui/desktop/StatusWindow.h"
#include "ui/desktop/TipsDialog.h"
#include "ui/desktop/TranslationsDialog.h"
#include "ui/desktop/WebAddress.h"
#include "ui/desktop/sheets/SettingsSheetOpening.h"
#include "ui/desktop/sheets/SheetAnalysis.h"
#include "ui/platform/Platform.h"

#include <iterator>

namespace vpg {

namespace {

// The menu's commands.
enum : int {
    kConvertCommand = 32772,
    kLoadPolicyCommand = 32779,
    kSavePoliciesCommand = 32780,
    kExitCommand = 32784,
    kPdfOptionsCommand = 32868,
    kTextSubstitutionCommand = 32863,
    kPolicyFileDialogCommand = 32831,
    kReloadPoliciesCommand = 32830,
    kReanalyseCommand = 32789,
    kResetCommand = 32781,
    // The id is also a row of kSettingsPages, so OnMenuCommand answers it in the page lookup and
    // not in its switch. The name is needed there to tell this page from the other settings pages.
    kDiagnosticsCommand = 32824,
    kToolTipsCommand = 32853,
    kStatusDialogCommand = 32854,
    kAutoViewCommand = 32855,
    kRememberCommand = 9020,
    kTipsCommand = 9111,
    kEnglishCommand = 32840,
    kOtherLanguageCommand = 32843,
    kLanguageFileCommand = 32846,
    kMessagesCommand = 32775,
    kResultsCommand = 32776,
    kHelpContentsCommand = 32777,
    kLocalManualCommand = 32785,
    kWebManualCommand = 32786,
    kAboutCommand = 32778,
    kNewerVersionCommand = 32850,
};

// The analysis pages by command.
struct PageCommand {
    int command;
    // Has to be zero or more, because callers read a negative result of PageOf as "not in this
    // table".
    int pageCode;
};
// OnMenuCommand searches this table and kSettingsPages before its switch, so an id entered here
// never reaches a case for the same id.
constexpr PageCommand kAnalysisPages[] = {{32797, 20}, {32800, 3},  {32838, 14}, {32799, 17},
                                          {32798, 2},  {32802, 26}, {32803, 38}};
constexpr PageCommand kSettingsPages[] = {
    {32823, 32}, {32824, 35}, {32796, 31}, {32782, 33}, {32822, 36}};

// The languages of the Language popup (English and the language file apart).
constexpr PageCommand kLanguageCommands[] = {{32841, 2}, {32842, 3}, {32849, 4}, {32844, 5},
                                             {32848, 6}, {32852, 7}, {9112, 9}};

// The maker's pages of the Other products submenu, below its web site.
struct WebPage {
    int command;
    // Begins with a slash because it is appended to the result of MakerSite, which ends without
    // one.
    const char* path;
};
constexpr WebPage kProductPages[] = {{32834, "/"},
                                     {32835, "/velumark/"},
                                     {32836, "/velugrid/"},
                                     {32837, "/velurich/"},
                                     {32857, "/skimmord/"}};
constexpr const char* kVersionCheckPage = "/cgi-local/checkversion.pl";

// The maker's web site, from the product's page.
std::string MakerSite() {
    String location;
    GetProductWebPages(location);
    std::string site = location.GetText();
    const std::size_t scheme = site.find("://");
    const std::size_t path = site.find('/', scheme == std::string::npos ? 0 : scheme + 3);
    return path == std::string::npos ? site : site.substr(0, path);
}

// The array is taken by reference so that N follows from the table and rows can be added without a
// count to maintain. The first row with the command wins, so ids should be unique within a table.
template <std::size_t N> int PageOf(const PageCommand (&table)[N], int command) {
    for (const PageCommand& entry : table) {
        if (entry.command == command) {
            return entry.pageCode;
        }
    }
    return -1;
}

} // namespace

// UpdateData(true) reads the controls into the fields and UpdateData(false) writes the fields
// back. A case that uses a field therefore has to read the controls first. An event that a
// control's case does not test for is ignored.
void MainDialog::OnControlEvent(int controlId, ControlEvent event) {
    const bool clicked = event == ControlEvent::Clicked;
    switch (controlId) {
    case kConvertButton:
        if (clicked) {
            OnConvert();
        }
        break;
    case kBrowseInputButton:
        if (clicked) {
            BrowseForInput();
        }
        break;
    case kViewResultsButton:
        if (clicked) {
            ViewLastResult();
        }
        break;
    case kResetButton:
        if (clicked) {
            OnResetClicked();
        }
        break;
    case kSimpleConversionCheck:
        if (clicked) {
            OnSimpleConversionClicked();
        }
        break;
    case kBrowseOutputButton:
        if (clicked) {
            BrowseForOutputFolder();
        }
        break;
    case kBrowsePolicyButton:
        if (clicked) {
            BrowseForPolicyFile();
        }
        break;
    case kSubFoldersCheck:
        if (clicked) {
            // The check box has to be read before its field is copied to the context, or the
            // context would get the state from before the click.
            UpdateData(true);
            Context->fileLists.subFolders = IncludeSubFolders;
        }
        break;
    case kTreeCheck:
        if (clicked) {
            UpdateData(true);
            // The choice is kept twice: in the settings, and in the context's options.
            Settings.OutputToTree = ReplicateFolderTree;
            Context->options.tree = ReplicateFolderTree;
        }
        break;
    case kOutputToSourceCheck:
        if (clicked) {
            UpdateData(true);
            Settings.OutputToSource = OutputToSourceFolder;
            // Called after the new state is stored, so that the controls are updated from the
            // current choice and not the previous one.
            UpdateControlStates();
        }
        break;
    case kMayOverwriteCheck:
        if (clicked) {
            UpdateData(true);
        }
        break;
    case kLongExtensionRadio:
    case kShortExtensionRadio:
        if (clicked) {
            OnExtensionClicked();
        }
        break;
    case kInputTypeList:
    case kConversionTypeList:
        if (event == ControlEvent::Selected) {
            UpdateData(true);
            UpdateControlStates();
        }
        break;
    case kDelimiterEdit:
        if (event == ControlEvent::TextChanged) {
            // OnConvert hands the typed delimiter to UserPolicies only when this is true.
            DelimiterChanged = true;
            UpdateData(true);
        }
        break;
    case kOutputFileEdit:
        if (event == ControlEvent::TextChanged) {
            UpdateData(true);
            // Keeps the derived name equal to what the user typed after every edit of the field.
            DerivedOutputName = OutputFileName;
        }
        break;
    case kInputCombo:
        // Typed text is taken when the field is left, not at each key, so half-typed paths are not
        // split or added to the history. A choice from the list has its own handler, which reads
        // the entry and not the field.
        if (event == ControlEvent::FocusLost) {
            OnInputFocusLost();
        } else if (event == ControlEvent::ListClosed) {
            OnInputListClosed();
        }
        break;
    case kOutputDirectoryCombo:
        if (event == ControlEvent::FocusLost) {
            OnOutputFolderFocusLost();
        } else if (event == ControlEvent::ListClosed) {
            OnOutputFolderListClosed();
        }
        break;
    case kPolicyCombo:
        if (event == ControlEvent::FocusLost) {
            OnPolicyFocusLost();
        } else if (event == ControlEvent::Selected) {
            // The policy list acts on the selection itself, where the two folder and file lists
            // wait until the list is closed.
            OnPolicySelected();
        }
        break;
    default:
        break;
    }
}

// The button does more than the menu's reset command, which calls ResetToDefaults alone. Here the
// extension, conversion type and simple conversion are then taken from FilePolicies. Clearing
// SimpleConversionChanged makes CopyStateToContext pass that choice as 0 and not set. The controls
// are written last, when all the fields are final.
void MainDialog::OnResetClicked() {
    ResetToDefaults();
    TakeChoicesFromPolicies(FilePolicies);
    SimpleConversionChanged = false;
    UpdateData(false);
}

void MainDialog::OnSimpleConversionClicked() {
    UpdateData(true);
    SimpleConversionChanged = true;
    // Keeps BrowseForInput from resetting everything to defaults when the next input file is
    // chosen.
    HasUserChanges = true;
    UserPolicies.keepItSimple.SetValue(SimpleConversion);
    // Marked set even when the box was cleared, so that an explicit "off" counts as the user's
    // choice as well.
    UserPolicies.keepItSimple.SetSetFlag(1);
    UpdateData(true);
}

// Looks the id up in the analysis pages, then in the settings pages, and only then in the switch.
// The first match ends the search.
void MainDialog::OnMenuCommand(int commandId) {
    if (const int page = PageOf(kAnalysisPages, commandId); page >= 0) {
        OpenAnalysisSheet(*this, page);
        return;
    }
    if (const int page = PageOf(kSettingsPages, commandId); page >= 0) {
        // The last argument is false for the diagnostics command alone: 32824 opens page 35 with
        // false, while 32823 opens page 32 with true.
        OpenProgramSettings(*this, page, commandId != kDiagnosticsCommand);
        return;
    }
    switch (commandId) {
    case kConvertCommand:
        // The menu command asks for files each time and converts only if some were chosen. The
        // Convert button calls OnConvert directly, which asks only when no input is named yet.
        if (BrowseForInput()) {
            OnConvert();
        }
        break;
    case kLoadPolicyCommand:
    case kPolicyFileDialogCommand:
        OnPolicyFileCommand(commandId);
        break;
    case kSavePoliciesCommand:
        RunSavePoliciesDialog();
        break;
    case kExitCommand:
        CloseWindow();
        break;
    case kPdfOptionsCommand:
        OpenDocumentSettings(*this);
        break;
    case kTextSubstitutionCommand:
        OpenTextSubstitution(*this);
        break;
    case kReloadPoliciesCommand:
        ReloadPolicies();
        break;
    case kReanalyseCommand:
        Reanalyse();
        break;
    case kResetCommand:
        ResetToDefaults();
        break;
    case kToolTipsCommand:
    case kStatusDialogCommand:
    case kAutoViewCommand:
    case kRememberCommand:
        OnSettingsToggle(commandId);
        break;
    case kTipsCommand:
        ShowTips();
        break;
    case kMessagesCommand:
        ToggleStatusWindow();
        break;
    case kResultsCommand:
        ViewLastResult();
        break;
    case kHelpContentsCommand:
        ShowHelp();
        break;
    case kLocalManualCommand:
        ShowLocalDocumentation();
        break;
    case kAboutCommand: {
        AboutDialog about(*this, view_.get());
        about.DoModal();
        break;
    }
    default:
        // The remaining ids go to both functions in turn. The language ids and the web page ids
        // have no value in common, so an id selects a branch in at most one of them.
        OnLanguageCommand(commandId);
        ShowWebPage(commandId);
        break;
    }
}

// The dialog works on CurrentPolicyFile, and the window's own field is brought into line after it
// closes, however it was closed. The load command also enters the file in the history. The other
// command refills the list from the stored history instead.
void MainDialog::OnPolicyFileCommand(int commandId) {
    PolicyFileDialog dialog(*this, view_.get());
    dialog.DoModal();
    if (commandId == kLoadPolicyCommand) {
        PolicyFileText = CurrentPolicyFile;
        AddPolicyFileToHistory(PolicyFileText);
        // Copied back after the history call, so the two fields agree whatever that call leaves in
        // PolicyFileText.
        CurrentPolicyFile = PolicyFileText;
    } else {
        FillComboHistory(view_.get(), kPolicyCombo, kHistoryEntries, Settings.PolicyHistory.data());
        PolicyFileText = CurrentPolicyFile;
    }
    UpdateData(false);
}

void MainDialog::ReloadPolicies() {
    // With no policy file there is nothing to reload, so the user is led to the load dialog and no
    // message appears.
    if (CurrentPolicyFile.GetLength() == 0) {
        OnPolicyFileCommand(kLoadPolicyCommand);
        return;
    }
    // A true result is reported with message 57. Otherwise message 32 is shown, with the file's
    // name in place of "xxxxxx".
    if (ReloadPolicyFile()) {
        GetPlatform().ShowMessageBox(view_.get(), MessageUtf8(18), MessageUtf8(57),
                                     MessageBoxKind::Warning);
        return;
    }
    GetPlatform().ShowMessageBox(
        view_.get(), MessageUtf8(6),
        FillPlaceholder(MessageUtf8(32), "xxxxxx", FileNameUtf8(CurrentPolicyFile.GetText())),
        MessageBoxKind::Warning);
}

void MainDialog::Reanalyse() {
    // A re-analysis that is refused or fails leaves the results shown as they were.
    FC shown;
    // The copy has to be made before ReanalyseFile runs, because the branch for a failed run
    // restores AnalysisPassPolicies from it.
    shown.AssignPolicies(AnalysisPassPolicies);
    GetPlatform().BeginWaitCursor();
    const int analysed = ReanalyseFile(InputFileSpec);
    GetPlatform().EndWaitCursor();
    if (!analysed) {
        AnalysisPassPolicies.AssignPolicies(shown);
        return;
    }
    AnalysisAvailable = true;
    // After a successful run the results to show are in OutputPassPolicies and replace the earlier
    // ones.
    AnalysisPassPolicies.AssignPolicies(OutputPassPolicies);
    GetPlatform().ShowMessageBox(view_.get(), MessageUtf8(17), MessageUtf8(56),
                                 MessageBoxKind::Warning);
}

// Without a window or a menu nothing happens, and the setting keeps its value too, so the tick and
// the setting cannot drift apart.
void MainDialog::OnSettingsToggle(int commandId) {
    if (view_ == nullptr || !view_->HasMenu()) {
        return;
    }
    int* setting = nullptr;
    switch (commandId) {
    case kToolTipsCommand:
        setting = &Settings.ToolTipsOn;
        break;
    case kStatusDialogCommand:
        setting = &Settings.StatusWindowOn;
        break;
    case kAutoViewCommand:
        setting = &Settings.AutoViewResults;
        break;
    // OnMenuCommand sends four ids here and this branch stands for the fourth, kRememberCommand. A
    // new toggle needs a case of its own, or it would switch RememberSettings.
    default:
        setting = &Settings.RememberSettings;
        break;
    }
    *setting = *setting != 0 ? 0 : 1;
    view_->CheckMenuItem(commandId, *setting != 0);
    // Only the tool tips are switched at once. The other settings are just stored here.
    if (commandId == kToolTipsCommand) {
        ShowToolTips(Settings.ToolTipsOn != 0);
    }
}

void MainDialog::ShowTips() {
    TipsDialog tips(*this, view_.get());
    tips.DoModal();
    // Set after the dialog has closed, from the setting as it stands then.
    view_->CheckMenuItem(kTipsCommand, Settings.ShowTipsOnStartup != 0);
}

void MainDialog::OnLanguageCommand(int commandId) {
    // The result is -1 for ids outside the table, among them the three named commands tested
    // below. 32849, for example, gives 4: language 4 is set and the translations dialog opens.
    // kOtherLanguageCommand has no code, so it sets English and opens the same dialog.
    const int code = PageOf(kLanguageCommands, commandId);
    if (commandId == kEnglishCommand) {
        SetLanguage(kLanguageEnglish);
    } else if (commandId == kLanguageFileCommand) {
        LanguageFileDialog dialog(*this, view_.get());
        dialog.DoModal();
    } else if (code >= 0 || commandId == kOtherLanguageCommand) {
        SetLanguage(code >= 0 ? code : kLanguageEnglish);
        TranslationsDialog translations(this, GetPlatform(), view_.get());
        translations.DoModal();
    }
}

// Shows or hides the window for now and leaves Settings.StatusWindowOn alone, which
// OnSettingsToggle changes. The window may not exist yet, and then the command does nothing.
void MainDialog::ToggleStatusWindow() {
    View* status = TheStatusWindow.GetView();
    if (status == nullptr) {
        return;
    }
    if (status->IsWindowShown()) {
        status->ShowWindow(false);
    } else {
        status->ShowWindow(true);
        status->BringToTop();
    }
}

void MainDialog::ShowWebPage(int commandId) {
    std::string address;
    if (commandId == kWebManualCommand) {
        String location;
        String fileName;
        GetDocumentationLocation(location, fileName);
        address = std::string(location.GetText()) + fileName.GetText() + "?from=help";
    } else if (commandId == kNewerVersionCommand) {
        String name;
        String shortVersion;
        String fullVersion;
        GetProductDetails(name, shortVersion, fullVersion);
        // The product name and full version follow as the query: name "A" and version "1" give
        // "?p=A&v=1" behind the page's path.
        address = MakerSite() + kVersionCheckPage + "?p=" + name.GetText() +
                  "&v=" + fullVersion.GetText();
    } else {
        for (const WebPage& page : kProductPages) {
            if (page.command == commandId) {
                address = MakerSite() + page.path + "?prod=" + GetProductName().GetText();
            }
        }
    }
    OpenWebPage(*this, address);
}

// With no result yet, the user gets a message that depends on whether an input is named, and a
// conversion is started. With a result, the viewer opens at once.
void MainDialog::ViewLastResult() {
    if (LastResultFile.GetLength() == 0) {
        const bool noInput = InputFileSpec.GetLength() == 0;
        GetPlatform().ShowMessageBox(view_.get(), MessageUtf8(noInput ? 12 : 13),
                                     MessageUtf8(noInput ? 26 : 52), MessageBoxKind::Warning);
        OnConvert();
        // Tested again because OnConvert can return without a result, for instance when the file
        // choice is cancelled.
        if (LastResultFile.GetLength() == 0) {
            return;
        }
    }
    // In the folder the converter wrote it to: files from several folders
    // each have their own.
    String folder;
    // If the recorded output name has no folder, the window's output directory is used in its
    // place.
    GetFolderPartOf(Context->fileState.firstOutputFileName, folder);
    ViewPdfResult((folder.GetLength() > 0 ? folder : GetOutputDirectory()) + LastResultFile,
                  Settings.ViewPdfCommand);
}

void MainDialog::ShowHelp() {
    ShowLocalDocumentation();
}

void MainDialog::OnHelp() {
    ShowHelp();
}

void MainDialog::OnFilesDropped(const std::vector<std::string>& paths) {
    // Dropped files are converted at once, since OnDropFiles ends in OnConvert.
    OnDropFiles(paths);
}

} // namespace vpg
