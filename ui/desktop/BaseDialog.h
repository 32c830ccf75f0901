#pragma once

#include "foundation/String.h"
#include "foundation/StringList.h"
#include "policies/FC.h"
#include "ui/desktop/ProgramSettings.h"

namespace vpg {

class ConversionOptions;
class Context;
class OutputConverter;
class PdfConverter;
class Platform;
class PolicyValue;
class Sheet;
class SheetAnalysis;
class SheetConfig;
class SheetSettings;

// How FindBrowserCommand tells the user that no browser was found.
enum class BrowserLookupFailure {
    Tell,            // a message box (the viewers page, which is open already)
    TellAndOpenPage, // a message box, then the viewers page
};

// The abstract base of the main window: everything a conversion needs that
// is not one of the window's controls. It holds the program settings, the
// seven policy sets with their fixed roles, the property sheets, the
// engine's Context and the state switches, and reaches the window's
// controls only through its virtual operations, which the main dialog
// implements. The members are public: the commands and sheets read and
// change them directly, as the settings record's users do.
class BaseDialog {
public:
    explicit BaseDialog(Platform& platform);
    virtual ~BaseDialog();
    BaseDialog(const BaseDialog&) = delete;
    BaseDialog& operator=(const BaseDialog&) = delete;

    Platform& GetPlatform() const { return platform_; }

    // Takes the engine's context (the main dialog creates and deletes it)
    // and attaches it to five policy sets, in this order: AnalysisPass,
    // ContentsPass, User, File and OutputPass; not Sheet nor Override.
    void AttachContext(vpg::Context* context);

    // The settings (settings file, defaults, browser defaults) and their save.
    int LoadProgramSettings();
    int SaveProgramSettings();

    // The window's data exchange: the members to the controls (false) or
    // the controls to the members (true); nothing while there is no window.
    virtual void UpdateData(bool /*fromControls*/) {}

    // A conversion of the window's input specification with its policy
    // sets, log file and status window; 1 when no file failed.
    int StartConversion(int flag);
    // Converts every file of the input specification, the first failing
    // file ending the batch (failed = 1); 0 when it named no file.
    int ConvertFileList(FC& batch, String& policyFileName, int& failed, int flag);
    // One file of the batch: refused when its output exists and may not be
    // replaced; 1 when it was converted.
    int ConvertOneFile(const String& fullPath, PdfConverter& converter, int flag);
    int RunConversion(FC& filePolicies, FC& overridePolicies, FC& analysisPolicies,
                      FC& contentsPolicies, FC& outputPolicies, vpg::Context& context,
                      const String& input, const String& inputSpecification,
                      const String& outputName, OutputConverter& converter,
                      StringList* clipboardList, int flag);
    // The analysis pass alone on the input, when policies or files changed;
    // 1 when it ran through, 0 when it was refused or failed.
    int ReanalyseFile(const String& inputSpecification);

    // The policy file: the window's choices into the set and its messages
    // to the status window; CurrentPolicyFile loaded into FilePolicies (1
    // when it was read) or read again keeping the user's changes; the
    // policies saved to a file through dialog 145.
    void PrepareAndRouteMessages(FC& policies);
    int LoadPolicyFile(int quiet);
    int ReloadPolicyFile();
    void RunSavePoliciesDialog();

    // The output name of an input specification: its file name with ".pdf"
    // for the extension, or "*.pdf" for wildcards and lists (result 0).
    int DeriveOutputName(const String& inputSpecification, String& outputName);

    // The owner side of the sheets: a stored policy switches the passes its
    // category asks for (2 the analysis, 4 contents and output).
    void NotifyPolicyChange(const PolicyValue& policy);
    void NotifyCategoryChange(int category);

    // Viewers and browsers.
    int FindViewerCommand(String& command, const char* firstExtension, const char* secondExtension);
    int GetPdfViewerCommand(String& command);
    int GetRtfViewerCommand(String& command);
    int GetTextViewerCommand(String& command);
    int FindBrowserCommand(String& command,
                           BrowserLookupFailure failure = BrowserLookupFailure::TellAndOpenPage);
    int FindMailClient(String& command);
    void LocalFileUrl(const String& fileName, String& url) const;
    void ShowUrl(const String& url, const String& browserCommand);
    void ViewPdfResult(const String& fileName, const String& viewerCommand);
    void ViewRtfResult(const String& fileName, const String& viewerCommand);
    int DefaultDocumentationPath(String& path) const;
    // The local manual (the documentation setting, else the installed one) in
    // the browser; a manual that is not there is reported and the
    // documentation page of the settings opens. Help, F1 and the Help buttons.
    void ShowLocalDocumentation();

    // The main window's side, in this order.
    virtual String GetOutputFileName() const = 0;
    virtual void SetOutputFileName(const String& name) = 0;
    virtual String GetInputFileSpec() const = 0;
    virtual void SetInputFileSpec(const String& specification) = 0;
    virtual String GetInputFolder() const = 0;
    virtual void SetInputFolder(const String& folder) = 0;
    // The input folder when results go beside their sources, else the
    // folder chosen in the window.
    virtual String GetOutputDirectory() const = 0;
    virtual void SetOutputDirectory(const String& folder) = 0;
    virtual bool IncludesSubFolders() const = 0;
    virtual void SetIncludeSubFolders(int include) = 0;
    // 2 is output to the clipboard.
    virtual int GetConversionType() const = 0;
    // Forgets the policy file and the user's changes.
    virtual void ResetToDefaults() = 0;
    virtual int GetExtensionChoice() const = 0;
    virtual void SetExtensionChoice(int choice) = 0;
    virtual void CopyStateToContext() = 0;
    virtual void PreparePolicySet(FC& policies) = 0;
    virtual void TakeChoicesFromPolicies(FC& policies) = 0;
    virtual void TakeOverwriteOption(const ConversionOptions& options) = 0;
    // 31 drag and drop, 32 documentation, 33 viewers, 35 messages, 36 policy files.
    virtual void OpenSettingsPage(int pageCode) = 0;
    // Called once before each file's pass sets are reset; nothing depends on it.
    virtual int PrepareFileConversion() { return 1; }
    virtual void RefreshAnalysisSheet() = 0;
    virtual void AddInputToHistory(const String& specification) = 0;
    virtual bool IsDefaultExtension() const = 0;
    virtual int MayOverwrite() const = 0;
    virtual void RefreshFromPolicies(FC& source, FC* target) = 0;
    virtual void FillConversionContext(FC& policies) = 0;
    virtual void AddPolicyFileToHistory(const String& name) = 0;
    virtual void SetLanguage(int languageCode) = 0;
    virtual void ShowToolTips(bool on) = 0;
    // F1 and the Help buttons of the sheets: the main dialog answers with
    // its help.
    virtual void ShowHelp() {}
    // The check mark of a command of the main window's menu, when it has one
    // (the viewers page keeps "Automatically display results" in step).
    virtual void CheckMenuItem(int /*commandId*/, bool /*checked*/) {}

    // The user changed policies in the window or the sheets (UserPolicies).
    bool HasUserChanges = false;
    ProgramSettings Settings;
    String CurrentPolicyFile; // empty: none
    // Created modeless on first use and kept; the main dialog destroys them.
    Sheet* OutputSheet = nullptr;
    SheetAnalysis* AnalysisSheet = nullptr;
    SheetConfig* ConfigSheet = nullptr;
    SheetSettings* SettingsSheet = nullptr;
    // The seven policy sets, in their roles.
    FC SheetPolicies;        // what a property sheet shows
    FC FilePolicies;         // the current policy file; base and message channel of a run
    FC OutputPassPolicies;   // the output pass of one file
    FC ContentsPassPolicies; // the contents pass of one file
    FC AnalysisPassPolicies; // the analysis pass; kept for display after the run
    FC UserPolicies;         // the user's changes
    FC OverridePolicies;     // per file: the user's changes and the window's choices
    bool PolicyFileLoaded = false;
    bool AnalysisAvailable = false;
    int StartedFromCommandLine = 0;
    String ResultViewerCommand;
    String InputFileName;
    String LastResultFile;
    String DerivedOutputName;
    // The engine's context: created, attached and deleted by the main dialog.
    vpg::Context* Context = nullptr;
    int CurrentLanguage = 0;
    // Lines for the status window that a run's emptying of it must not take
    // away (qualifiers the command line refused); shown after it, once.
    StringList StartupStatusLines;

private:
    // Shows a message text under a caption text, with the warning icon.
    void ShowMessage(int captionIndex, int textIndex);
    void ReportLaunchFailure(const String& command, const String& argument, int errorNumber);
    void ViewResult(const String& fileName, const String& viewerCommand);

    Platform& platform_;
};

// Splits a path as typed in the dialog: folder (with its final '/') and
// name; a quoted list of files splits before its first double quote.
void SplitDialogPath(const String& path, String& folder, String& name);

} // namespace vpg
