/*
 * Supplies the smallest main window that lets the base dialog run in a test. Names and folders set
 * by the base dialog are held in public fields, which a test can also fill or read directly.
 * Requests to the window, such as opening a settings page, are recorded, while the remaining
 * overrides do nothing or give a fixed answer. The fields start out empty, so a test sees just
 * what its own calls put there.
 */
#pragma once

#include "ui/desktop/BaseDialog.h"

#include <map>
#include <vector>

namespace vpg {

// A main window for the base dialog's tests: its side keeps what it is
// given and records the settings pages it is asked to open.
class TestDialog : public BaseDialog {
public:
    using BaseDialog::BaseDialog;

    String GetOutputFileName() const override { return outputFileName; }
    void SetOutputFileName(const String& name) override { outputFileName = name; }
    String GetInputFileSpec() const override { return inputSpecification; }
    void SetInputFileSpec(const String& specification) override {
        inputSpecification = specification;
    }
    String GetInputFolder() const override { return inputFolder; }
    void SetInputFolder(const String& folder) override { inputFolder = folder; }
    String GetOutputDirectory() const override { return outputDirectory; }
    void SetOutputDirectory(const String& folder) override { outputDirectory = folder; }
    bool IncludesSubFolders() const override { return false; }
    void SetIncludeSubFolders(int) override {}
    int GetConversionType() const override { return 0; }
    void ResetToDefaults() override {}
    int GetExtensionChoice() const override { return 0; }
    void SetExtensionChoice(int) override {}
    // Since this and the other context and policy hooks are empty, a context given by a test is
    // not changed from this side.
    void CopyStateToContext() override {}
    void PreparePolicySet(FC&) override {}
    void TakeChoicesFromPolicies(FC&) override {}
    void TakeOverwriteOption(const ConversionOptions&) override {}
    void OpenSettingsPage(int pageCode) override { settingsPagesOpened.push_back(pageCode); }
    void RefreshAnalysisSheet() override {}
    void AddInputToHistory(const String&) override {}
    bool IsDefaultExtension() const override { return true; }
    int MayOverwrite() const override { return 0; }
    void RefreshFromPolicies(FC&, FC*) override {}
    void FillConversionContext(FC&) override {}
    void AddPolicyFileToHistory(const String&) override {}
    // Stores the code and nothing more; the texts are switched separately, with SetTextLanguage.
    void SetLanguage(int languageCode) override { CurrentLanguage = languageCode; }
    void ShowToolTips(bool) override {}
    void CheckMenuItem(int commandId, bool checked) override { menuChecks[commandId] = checked; }
    void UpdateData(bool fromControls) override { dataExchanges.push_back(fromControls); }

    String outputFileName;
    String inputSpecification;
    String inputFolder;
    String outputDirectory;
    // Page codes in the order of opening, repeats included, so a page opened twice shows up twice.
    std::vector<int> settingsPagesOpened;
    // The last state for each command; earlier ones are overwritten.
    std::map<int, bool> menuChecks;
    std::vector<bool> dataExchanges; // UpdateData's argument, call by call
};

} // namespace vpg
