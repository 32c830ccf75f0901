#pragma once

#include "ui/desktop/BaseDialog.h"
#include "ui/desktop/DialogToolTips.h"
#include "ui/platform/View.h"

#include <memory>
#include <string>
#include <vector>

namespace vpg {

class BaseSheet;
class Platform;

// The program's main window (template 102): the input files, the input
// type, the output folder and file name and the policy file, and the
// conversions started from them. This part is the window's state and the
// operations the conversion commands call; the controls are reached by
// their ids through the window's view, which exists only while the window
// does (null before).
class MainDialog : public BaseDialog, public ViewListener {
public:
    static constexpr int kTemplateId = 102;
    // The controls, by id.
    static constexpr int kInputGroup = 9101;
    static constexpr int kInputLabel = 1349;
    static constexpr int kInputCombo = 1122;
    static constexpr int kBrowseInputButton = 1001;
    static constexpr int kSubFoldersCheck = 9007;
    static constexpr int kInputTypeLabel = 1005;
    static constexpr int kInputTypeList = 9104;
    static constexpr int kDelimiterLabel = 1620;
    static constexpr int kDelimiterEdit = 9108;
    static constexpr int kConversionGroup = 9102;
    static constexpr int kConversionTypeLabel = 1589;
    static constexpr int kConversionTypeList = 1590;
    static constexpr int kOutputGroup = 9103;
    static constexpr int kOutputFileLabel = 1350;
    static constexpr int kOutputFileEdit = 1080;
    static constexpr int kLongExtensionRadio = 1077;
    static constexpr int kShortExtensionRadio = 1078;
    static constexpr int kOutputDirectoryGroup = 1352;
    static constexpr int kOutputToSourceCheck = 9110;
    static constexpr int kOutputDirectoryCombo = 1012;
    static constexpr int kBrowseOutputButton = 1291;
    static constexpr int kTreeCheck = 9109;
    static constexpr int kPolicyGroup = 1508;
    static constexpr int kPolicyLabel = 1507;
    static constexpr int kPolicyCombo = 1505;
    static constexpr int kBrowsePolicyButton = 1506;
    static constexpr int kResetButton = 1520;
    static constexpr int kSimpleConversionCheck = 1016;
    static constexpr int kConvertButton = 1015;
    static constexpr int kViewResultsButton = 1198;
    static constexpr int kMayOverwriteCheck = 9100;

    // Creates the engine's context (product 3, PDF output), attaches it to
    // the five sets that carry it, and loads the program settings.
    explicit MainDialog(Platform& platform);
    // Writes the input type and delimiter into the settings, saves them,
    // clears the sets' owned data and deletes the context.
    ~MainDialog() override;

    View* GetView() const { return view_.get(); }
    void UpdateData(bool fromControls) override;

    // Shows the window and runs the program's events until it closes.
    int DoModal();
    // The window's first start (the histories, the policy file, the
    // language, the first-start chooser, the check marks, the remembered
    // choices) and what every showing does (the policy file loaded again,
    // the tool tips).
    void OnInitDialog();
    void OnShowWindow();
    // File > Exit and the close box: the remembered choices kept, the
    // window closed and the program ended.
    void CloseWindow();
    // The histories read back, the question whether to save the user's
    // policy changes, and, with "Remember settings" on, the six last choices.
    void SavePreviousSettings();
    // The last choices back (only when the window opened without files from
    // the command line, except the sub-folder switch).
    void RestorePreviousSettings();
    // The check marks of the Settings popup, from the settings.
    void CheckSettingsMenuItems();

    // The input and output choices. BrowseForInput is true when files were chosen.
    bool BrowseForInput();
    void OnConvert();
    void OnDropFiles(const std::vector<std::string>& paths);
    void BrowseForOutputFolder();
    void BrowseForPolicyFile();
    void SetOutputDirectoryWithHistory(const String& folder);

    // The commands of the menu and the buttons.
    void ViewLastResult();
    // The property sheets that exist, in the order Analysis, Config,
    // Output, Settings.
    std::vector<BaseSheet*> ExistingSheets() const;
    // The owner's end of the sheets: windows and objects.
    void DestroySheets();

    // The caption: the input's file name (or the first of a list, followed
    // by "...") and the product's name.
    void UpdateTitle();
    // Which controls are enabled and shown, by the conversion type, the
    // input type and "output to source directory".
    void UpdateControlStates();
    void FillInputTypeList();
    void FillConversionTypeList();

    // BaseDialog
    String GetOutputFileName() const override { return OutputFileName; }
    void SetOutputFileName(const String& name) override;
    String GetInputFileSpec() const override { return InputFileSpec; }
    void SetInputFileSpec(const String& specification) override { InputFileSpec = specification; }
    String GetInputFolder() const override { return InputFolder; }
    void SetInputFolder(const String& folder) override { InputFolder = folder; }
    String GetOutputDirectory() const override;
    void SetOutputDirectory(const String& folder) override { OutputDirectory = folder; }
    bool IncludesSubFolders() const override { return IncludeSubFolders != 0; }
    void SetIncludeSubFolders(int) override {}
    int GetConversionType() const override { return ConversionType; }
    void ResetToDefaults() override;
    int GetExtensionChoice() const override { return ExtensionChoice; }
    void SetExtensionChoice(int choice) override;
    void CopyStateToContext() override;
    void PreparePolicySet(FC& policies) override;
    void TakeChoicesFromPolicies(FC& policies) override;
    void TakeOverwriteOption(const ConversionOptions& options) override;
    void OpenSettingsPage(int pageCode) override;
    void CheckMenuItem(int commandId, bool checked) override;
    void RefreshAnalysisSheet() override;
    void AddInputToHistory(const String& specification) override;
    bool IsDefaultExtension() const override { return ExtensionChoice == 0; }
    int MayOverwrite() const override;
    void RefreshFromPolicies(FC& source, FC* target) override;
    void FillConversionContext(FC& policies) override;
    void AddPolicyFileToHistory(const String& name) override;
    void SetLanguage(int languageCode) override;
    void ShowToolTips(bool on) override;
    // The local manual.
    void ShowHelp() override;

    // ViewListener
    void OnControlEvent(int controlId, ControlEvent event) override;
    void OnMenuCommand(int commandId) override;
    void OnClose() override;
    void OnShown(bool shown) override;
    void OnFilesDropped(const std::vector<std::string>& paths) override;
    void OnHelp() override;

    // The window's values, in the order of its data exchange.
    String OutputDirectory;       // combo 1012
    String OutputFileName;        // edit 1080
    int ExtensionChoice = -1;     // radios 1077/1078: 0 default, 1 short, 2 from a policy file
    String InputFileSpec;         // combo 1122: a path, a wildcard or a folder and quoted names
    int SimpleConversion = 0;     // check 1016
    String PolicyFileText;        // combo 1505
    int ConversionType = -1;      // list 1590: 0 to a file; 1 frames, 2 clipboard, 3 one file
    String Delimiter;             // edit 9108, for input type 4
    int InputType = -1;           // list 9104: plain, text table, tab, comma, other delimited
    int IncludeSubFolders = 0;    // check 9007
    int ReplicateFolderTree = 0;  // check 9109
    int OutputToSourceFolder = 0; // check 9110
    int MayOverwriteFiles = 0;    // check 9100
    // What the user did since the last reset.
    bool SelectingPolicy = false; // a selection in combo 1505 is being handled
    bool SimpleConversionChanged = false;
    bool OutputDirectoryChosen = false;
    bool ExtensionChanged = false;
    bool DelimiterChanged = false;
    bool OutputNameRestored = false;
    bool OutputDirectoryRestored = false;
    String InputFolder; // of the current input, ending with '/' once browsed or dropped
    // The main window's tool tips, created when it is first shown.
    ToolTipControl ToolTip;

protected:
    std::unique_ptr<View> view_;

private:
    void OnInputFocusLost();
    void OnInputListClosed();
    void OnOutputFolderFocusLost();
    void OnOutputFolderListClosed();
    void OnPolicyFocusLost();
    void OnPolicySelected();
    void OnExtensionClicked();
    void OnSimpleConversionClicked();
    void OnResetClicked();
    void OnSettingsToggle(int commandId);
    void OnLanguageCommand(int commandId);
    void OnPolicyFileCommand(int commandId);
    void ReloadPolicies();
    void Reanalyse();
    void ToggleStatusWindow();
    void ShowWebPage(int commandId);
    void ShowTips();
    // Loads CurrentPolicyFile as the policy text names it; on failure the
    // text goes back to previous.
    void LoadPolicyText(const String& previous);

    std::unique_ptr<vpg::Context> ownedContext_;
};

} // namespace vpg
