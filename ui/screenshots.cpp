// Writes a screenshot of every window of the desktop program, in one
// language or in all nine, for people to look at (tools/screenshots).
// Usage: velupage_screenshots <folder> [English|German|...|Dutch|all]

#include "texts/TextTables.h"
#include "ui/desktop/AboutDialog.h"
#include "ui/desktop/BaseDialog.h"
#include "ui/desktop/LanguageDialog.h"
#include "ui/desktop/LanguageFileDialog.h"
#include "ui/desktop/MainDialog.h"
#include "ui/desktop/PolicyFileDialog.h"
#include "ui/desktop/SavePoliciesDialog.h"
#include "ui/desktop/StatusWindow.h"
#include "ui/desktop/TipsDialog.h"
#include "ui/desktop/TranslationsDialog.h"
#include "ui/desktop/sheets/DocumentSettingsSheet.h"
#include "ui/desktop/sheets/HeadingDetailsDialog.h"
#include "ui/desktop/sheets/HeadingLevelsDialog.h"
#include "ui/desktop/sheets/ProgramSettingsSheet.h"
#include "ui/desktop/sheets/SettingsSheetOpening.h"
#include "ui/desktop/sheets/SheetAnalysis.h"
#include "ui/desktop/sheets/TextSubstitutionSheet.h"
#include "ui/platform/SheetView.h"
#include "ui/platform/WindowSpec.h"
#include "ui/platform/wx/WxPlatform.h"
#include "ui/platform/wx/WxScreenshot.h"
#include "ui/platform/wx/WxToolkit.h"

#include <wx/app.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace {

// One entry serves several places: the name is the word accepted on the command line, the
// subfolder for the pictures and the language name put into the main window's settings, while the
// code selects the texts and is handed to the dialogs. Renaming an entry therefore moves its
// pictures too.
struct Language {
    const char* name;
    int code;
};

// The order here is the order in which a run for "all" works. No entry may be called "all", since
// main takes that word to mean the whole table.
const Language kLanguages[] = {{"English", 1}, {"German", 2},     {"Spanish", 3},
                               {"French", 4},  {"Portuguese", 5}, {"Italian", 6},
                               {"Swedish", 7}, {"Russian", 8},    {"Dutch", 9}};

// The folder must exist already; main creates it. A failed picture is reported and returned rather
// than ending the run, so the remaining windows still get theirs.
bool Save(vpg::View& view, const std::filesystem::path& folder, const std::string& name) {
    const std::string path = (folder / (name + ".png")).string();
    const bool saved = vpg::SaveScreenshot(view, path);
    std::printf("%s %s\n", saved ? "wrote" : "FAILED", path.c_str());
    return saved;
}

// The same report and result for a whole sheet, so callers count failures alike for both kinds of
// window.
bool Save(vpg::SheetView& sheet, const std::filesystem::path& folder, const std::string& name) {
    const std::string path = (folder / (name + ".png")).string();
    const bool saved = vpg::SaveScreenshot(sheet, path);
    std::printf("%s %s\n", saved ? "wrote" : "FAILED", path.c_str());
    return saved;
}

// The main window's side for the sheets' pictures: it holds nothing.
class PictureOwner : public vpg::BaseDialog {
public:
    using BaseDialog::BaseDialog;
    // The getters below answer with empty, zero or false and the setters drop what they are given,
    // so nothing a sheet sends here comes back to change a later picture.
    vpg::String GetOutputFileName() const override { return {}; }
    void SetOutputFileName(const vpg::String&) override {}
    vpg::String GetInputFileSpec() const override { return {}; }
    void SetInputFileSpec(const vpg::String&) override {}
    vpg::String GetInputFolder() const override { return {}; }
    void SetInputFolder(const vpg::String&) override {}
    vpg::String GetOutputDirectory() const override { return {}; }
    void SetOutputDirectory(const vpg::String&) override {}
    bool IncludesSubFolders() const override { return false; }
    void SetIncludeSubFolders(int) override {}
    int GetConversionType() const override { return 0; }
    void ResetToDefaults() override {}
    int GetExtensionChoice() const override { return 0; }
    void SetExtensionChoice(int) override {}
    void CopyStateToContext() override {}
    void PreparePolicySet(vpg::FC&) override {}
    void TakeChoicesFromPolicies(vpg::FC&) override {}
    void TakeOverwriteOption(const vpg::ConversionOptions&) override {}
    void OpenSettingsPage(int) override {}
    void RefreshAnalysisSheet() override {}
    void AddInputToHistory(const vpg::String&) override {}
    // The one answer that isn't empty, zero or false.
    bool IsDefaultExtension() const override { return true; }
    int MayOverwrite() const override { return 0; }
    void RefreshFromPolicies(vpg::FC&, vpg::FC*) override {}
    void FillConversionContext(vpg::FC&) override {}
    void AddPolicyFileToHistory(const vpg::String&) override {}
    void SetLanguage(int) override {}
    void ShowToolTips(bool) override {}
};

// Every page of the analysis sheet, then the two heading dialogs over the
// headings page.
int AnalysisSheetPictures(vpg::Platform& platform, int language,
                          const std::filesystem::path& folder) {
    PictureOwner owner(platform);
    owner.CurrentLanguage = language;
    int failures = 0;
    // Page codes are the numbers OpenAnalysisSheet expects, not positions; the names become the
    // file names without ".png".
    const struct {
        int pageCode;
        const char* name;
    } pages[] = {{20, "171-what-to-look-for"},
                 {2, "140-general-layout"},
                 {3, "129-bullets"},
                 {14, "187-file-structure"},
                 {17, "136-headings"},
                 {26, "146-pre-formatted-text"},
                 {38, "163-tables"}};
    for (const auto& page : pages) {
        // Called again for each page with the same owner. The sheet is reached through
        // owner.AnalysisSheet, which has to be set once this returns, as the next line uses it
        // unchecked.
        vpg::OpenAnalysisSheet(owner, page.pageCode);
        failures += Save(*owner.AnalysisSheet->GetView(), folder, page.name) ? 0 : 1;
    }
    // Sample headings so that the dialogs have something to show: the first level has the word
    // "Chapter", the second has brackets, and the third differs by its indent alone.
    vpg::HeadingLevels levels;
    levels.numbered = 1;
    levels.levelCount = 3;
    levels.headingStyles[0].prefixWord = "Chapter";
    levels.headingStyles[0].prefixFlag = 1;
    levels.headingStyles[1].leadingBrackets = "(";
    levels.headingStyles[1].trailingBrackets = ")";
    // The indents become 0, 2 and 4. Format comes last for each level because it works from the
    // finished style; a field set after it would be missing from the text.
    for (int level = 0; level < levels.levelCount; ++level) {
        levels.headingStyles[level].indent = 2 * level;
        levels.headingStyles[level].Format(level, levels.headingTexts[level]);
    }
    // The 4 is GetPage's own numbering and not one of the page codes in the table above.
    vpg::HeadingLevelsDialog levelsDialog(*owner.AnalysisSheet,
                                          &owner.AnalysisSheet->GetView()->GetPage(4), levels);
    // Created and shown without DoModal, so control comes straight back and this dialog can stay
    // up while the next one opens over it.
    levelsDialog.CreateWindow();
    levelsDialog.GetView()->ShowWindow(true);
    failures += Save(*levelsDialog.GetView(), folder, "202-heading-levels") ? 0 : 1;
    // Takes the view of the levels dialog, so that dialog's window must have been created first.
    // It shows the first level's style, the one with "Chapter".
    vpg::HeadingDetailsDialog details(platform, levelsDialog.GetView(), levels.headingStyles[0],
                                      vpg::LanguageCodePage(language));
    details.CreateWindow();
    details.GetView()->ShowWindow(true);
    failures += Save(*details.GetView(), folder, "159-heading-details") ? 0 : 1;
    // Hidden in the reverse order of opening, and before the sheet beneath them is destroyed.
    details.GetView()->ShowWindow(false);
    levelsDialog.GetView()->ShowWindow(false);
    // The sheet works with the local owner, so it has to go before this function returns.
    vpg::DestroyAnalysisSheet(owner);
    return failures;
}

bool StatusWindowPicture(vpg::Platform& platform, const std::filesystem::path& folder) {
    vpg::StatusWindow status;
    status.Create(platform);
    status.GetView()->ShowWindow(true);
    // One call may carry several lines, parted by a newline; the calls below add one line each.
    status.AddText("INFO: Processing /home/user/manual.txt\nINFO: 1250 lines read");
    status.AddText("WARNING: Line 40 - A table row has more cells than its heading");
    status.AddText("%%%%%%%%%%%%%%%%%%% Conversion complete %%%%%%%%%%%%%%%%%%");
    // The result is kept because the window must still exist for the picture and is destroyed
    // before returning.
    const bool saved = Save(*status.GetView(), folder, "132-status-window");
    status.DestroyWindow();
    return saved;
}

// A modal dialog's picture, taken while it runs; then it is cancelled.
template <typename Dialog>
bool ModalDialogPicture(Dialog& dialog, const std::filesystem::path& folder,
                        const std::string& name) {
    bool saved = false;
    // Queued before DoModal, which doesn't return until the dialog ends; the toolkit runs the
    // callback once the dialog's event loop is going. The captured references hold because this
    // function is still waiting in DoModal by then. If there is no view, saved stays false and the
    // picture counts as failed.
    wxTheApp->CallAfter([&] {
        if (vpg::View* view = dialog.GetView()) {
            saved = Save(*view, folder, name);
            // Without this DoModal would go on waiting for somebody to press a button.
            view->EndModal(vpg::kCancelButton);
        }
    });
    dialog.DoModal();
    return saved;
}

// The main window in the language, then the dialogs it opens.
int MainWindowPictures(vpg::Platform& platform, const Language& language,
                       const std::filesystem::path& folder) {
    vpg::MainDialog dialog(platform);
    // These settings have to be in place before DoModal runs the window.
    dialog.Settings.LanguageChosen = 1;
    dialog.Settings.ShowTipsOnStartup = 0;
    dialog.Settings.LanguageName.Assign(language.name);
    bool saved = false;
    wxTheApp->CallAfter([&] {
        saved = Save(*dialog.GetView(), folder, "102-main");
        // The main window is ended by closing it, not with EndModal as the dialogs are; this lets
        // the DoModal below return.
        dialog.CloseWindow();
    });
    dialog.DoModal();
    int failures = saved ? 0 : 1;
    // The main window has finished running, but its object must outlive the dialogs from here on,
    // which are built on it.
    vpg::AboutDialog about(dialog, nullptr);
    failures += ModalDialogPicture(about, folder, "100-about") ? 0 : 1;
    vpg::TranslationsDialog translations(&dialog, platform, nullptr);
    failures += ModalDialogPicture(translations, folder, "191-translations") ? 0 : 1;
    vpg::LanguageFileDialog languageFiles(dialog, nullptr);
    failures += ModalDialogPicture(languageFiles, folder, "195-language-files") ? 0 : 1;
    vpg::LanguageDialog chooser(dialog, nullptr);
    failures += ModalDialogPicture(chooser, folder, "196-choose-language") ? 0 : 1;
    vpg::TipsDialog tips(dialog, nullptr);
    failures += ModalDialogPicture(tips, folder, "233-tips") ? 0 : 1;
    return failures;
}

bool PolicyDialogPictures(vpg::Platform& platform, const std::filesystem::path& folder,
                          int language) {
    // This main dialog is never run; it only carries the language and the sample policy file that
    // the two dialogs are given.
    vpg::MainDialog owner(platform);
    owner.CurrentLanguage = language;
    owner.CurrentPolicyFile.Assign("/home/user/policies/manuals.pol");
    owner.Settings.PolicyHistory[0] = owner.CurrentPolicyFile;
    vpg::PolicyFileDialog policyFile(owner, nullptr);
    const bool first = ModalDialogPicture(policyFile, folder, "144-policy-file");
    vpg::SavePoliciesDialog savePolicies(owner, nullptr);
    // The call stands before "&& first" so that the second picture is taken even when the first
    // failed. Two failures here still count as one in main.
    return ModalDialogPicture(savePolicies, folder, "145-save-policies") && first;
}

// The document settings, text substitution and program settings sheets,
// page by page.
int SettingsSheetPictures(vpg::Platform& platform, int language,
                          const std::filesystem::path& folder) {
    PictureOwner owner(platform);
    owner.CurrentLanguage = language;
    // Filled in before the sheets open, so that they can find it.
    owner.Settings.SubstitutionFileHistory[0].Assign("/home/user/commands/manuals.inc");
    int failures = 0;
    // Each opener leaves its sheet in a different member of the owner: OutputSheet, ConfigSheet
    // and, below, SettingsSheet.
    vpg::OpenDocumentSettings(owner);
    failures += Save(*owner.OutputSheet->GetView(), folder, "239-document-settings") ? 0 : 1;
    vpg::OpenTextSubstitution(owner);
    failures += Save(*owner.ConfigSheet->GetView(), folder, "228-text-substitution") ? 0 : 1;
    const struct {
        int pageCode;
        const char* name;
    } pages[] = {{32, "179-documentation"},
                 {31, "176-drag-and-drop"},
                 {35, "180-messages"},
                 {36, "178-policy-files"},
                 {34, "177-viewers"}};
    for (const auto& page : pages) {
        vpg::OpenProgramSettings(owner, page.pageCode, true);
        failures += Save(*owner.SettingsSheet->GetView(), folder, page.name) ? 0 : 1;
    }
    // As with the analysis sheet, this must come before the local owner goes.
    vpg::DestroySettingsSheets(owner);
    return failures;
}

} // namespace

// Exits with 0 when every picture was written, 1 when there is no display or a picture failed, and
// 2 for a missing folder or an unknown language.
int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: velupage_screenshots <folder> [language|all]\n");
        return 2;
    }
    const std::filesystem::path top = argv[1];
    const std::string wanted = argc > 2 ? argv[2] : "all";
    // A count of 1 shows the toolkit only the program's name, so it doesn't try to read the folder
    // and language as options of its own.
    int toolkitArguments = 1;
    if (!vpg::StartToolkit(toolkitArguments, argv)) {
        std::fprintf(stderr, "velupage_screenshots: no display (run it under xvfb-run)\n");
        return 1;
    }
    int failures = 0;
    int languages = 0;
    {
        const std::filesystem::path home = top / "settings.ini";
        // The platform lives in this inner block so that it is destroyed before StopToolkit. Its
        // settings file lies in the output folder, apart from the user's own.
        vpg::WxPlatform platform(home.string());
        // Nobody is there to answer a message, and a waiting one would hold up the run.
        platform.AnswerDialogsInto((top / "dialogs.log").string());
        for (const Language& language : kLanguages) {
            // The match is exact, capitals included: "German" is found, "german" is not.
            if (wanted != "all" && wanted != language.name) {
                continue;
            }
            ++languages;
            // Set before any window is built; StatusWindowPicture gets no language of its own and
            // depends on this.
            vpg::SetTextLanguage(language.code);
            const std::filesystem::path folder = top / language.name;
            // Also makes the top folder when needed, and accepts one left by an earlier run.
            std::filesystem::create_directories(folder);
            // Functions returning bool add at most 1, the others add their own count. A language
            // has 25 pictures but at most 24 failures, as the two policy dialogs share one.
            failures += StatusWindowPicture(platform, folder) ? 0 : 1;
            failures += MainWindowPictures(platform, language, folder);
            failures += PolicyDialogPictures(platform, folder, language.code) ? 0 : 1;
            failures += AnalysisSheetPictures(platform, language.code, folder);
            failures += SettingsSheetPictures(platform, language.code, folder);
        }
    }
    vpg::StopToolkit();
    // Without this check a misspelt language would write nothing and still exit with 0.
    if (languages == 0) {
        std::fprintf(stderr, "velupage_screenshots: no language called %s\n", wanted.c_str());
        return 2;
    }
    return failures == 0 ? 0 : 1;
}
