#include "tests/ui/desktop/MainWindowFixture.h"

#include "ui/desktop/AboutDialog.h"
#include "ui/desktop/LanguageFileDialog.h"
#include "ui/desktop/PolicyFileDialog.h"
#include "ui/desktop/sheets/SheetAnalysis.h"
#include "ui/platform/fake/FakeSheetView.h"

#include <filesystem>

namespace vpg {
namespace {

class MainWindowCommandsTest : public MainWindowFixture {
protected:
    void SetUp() override {
        MainWindowFixture::SetUp();
        dialog->Settings.BrowserCommand.Assign("browser");
        dialog->Settings.UseDde = 0;
    }

    // The modal dialogs that the commands opened, by template.
    std::vector<int> modalTemplates;
    void RecordModals(int count) {
        for (int i = 0; i < count; ++i) {
            platform.modalScripts.push_back(
                [this](FakeView& shown) { modalTemplates.push_back(shown.GetTemplateId()); });
        }
    }
};

TEST_F(MainWindowCommandsTest, HelpAndWebCommandsOpenTheirPages) {
    const std::string manual = folder.Write("manual.html", "<html></html>");
    dialog->Settings.HtmlDocumentation.Assign(manual.c_str());
    RunWindow([](FakeView& main) {
        for (const int command : {32777, 32785, 32786, 32834, 32835, 32836, 32837, 32857, 32850}) {
            main.ChooseMenuCommand(command);
        }
        main.PressHelp();
    });
    std::vector<std::string> opened;
    for (const FakeLaunch& launch : platform.launches) {
        EXPECT_EQ(launch.command, "browser");
        opened.push_back(launch.argument);
    }
    const std::string suffix = "&p=Velupage&v=0.9.0.9&l=";
    const std::vector<std::string> expected = {
        "file://" + root + "manual.html",
        "file://" + root + "manual.html",
        "https://www.velupage.org/doco/velupage.html?from=help" + suffix,
        "https://www.velupage.org/?prod=Velupage" + suffix,
        "https://www.velupage.org/velumark/?prod=Velupage" + suffix,
        "https://www.velupage.org/velugrid/?prod=Velupage" + suffix,
        "https://www.velupage.org/velurich/?prod=Velupage" + suffix,
        "https://www.velupage.org/skimmord/?prod=Velupage" + suffix,
        "https://www.velupage.org/cgi-local/checkversion.pl?p=Velupage&v=0.9.0.9&l=",
        "file://" + root + "manual.html",
    };
    EXPECT_EQ(opened, expected);
    EXPECT_TRUE(platform.messageBoxes.empty());
}

TEST_F(MainWindowCommandsTest, DialogCommandsOpenTheirDialogs) {
    RecordModals(5);
    RunWindow([](FakeView& main) {
        main.ChooseMenuCommand(32778);
        main.ChooseMenuCommand(32846);
        main.ChooseMenuCommand(32779);
        main.ChooseMenuCommand(32831);
        main.ChooseMenuCommand(9111);
    });
    EXPECT_EQ(
        modalTemplates,
        (std::vector<int>{AboutDialog::kTemplateId, LanguageFileDialog::kTemplateId,
                          PolicyFileDialog::kTemplateId, PolicyFileDialog::kTemplateId, 233}));
}

TEST_F(MainWindowCommandsTest, TheMessagesCommandShowsAndHidesTheStatusWindow) {
    RunWindow([](FakeView& main) {
        View* status = TheStatusWindow.GetView();
        EXPECT_FALSE(status->IsWindowShown());
        main.ChooseMenuCommand(32775);
        EXPECT_TRUE(status->IsWindowShown());
        main.ChooseMenuCommand(32775);
        EXPECT_FALSE(status->IsWindowShown());
    });
}

TEST_F(MainWindowCommandsTest, ReloadSaysDoneOnlyWhenThePolicyFileWasReadAgain) {
    const std::string file = folder.Write("p.pol", PolicyLine("Keep it simple", "Yes"));
    RecordModals(1);
    RunWindow([&](FakeView& main) {
        main.ChooseMenuCommand(32830); // no policy file: the policy-file dialog
        main.Type(MainDialog::kPolicyCombo, file);
        main.LeaveControl(MainDialog::kPolicyCombo);
        main.ChooseMenuCommand(32830);
        std::filesystem::remove(file);
        main.ChooseMenuCommand(32830);
    });
    EXPECT_EQ(modalTemplates, std::vector<int>{PolicyFileDialog::kTemplateId});
    ASSERT_EQ(platform.messageBoxes.size(), 2u);
    EXPECT_EQ(platform.messageBoxes[0].caption, "Reload policies");
    EXPECT_EQ(platform.messageBoxes[0].text, "Done");
    EXPECT_EQ(platform.messageBoxes[1].caption, "Policy File Error");
    EXPECT_EQ(platform.messageBoxes[1].text, "Can't find policy file \"" + file + "\"");
}

TEST_F(MainWindowCommandsTest, ReanalysisChangesTheResultsOnlyWhenItRan) {
    const std::string text = WriteText("a.txt");
    RunWindow([&](FakeView& main) {
        main.ChooseMenuCommand(32789); // no input: refused
        EXPECT_FALSE(dialog->AnalysisAvailable);
        main.Type(MainDialog::kInputCombo, text);
        main.LeaveControl(MainDialog::kInputCombo);
        main.ChooseMenuCommand(32789);
        EXPECT_TRUE(dialog->AnalysisAvailable);
    });
    ASSERT_EQ(platform.messageBoxes.size(), 2u);
    EXPECT_EQ(platform.messageBoxes[0].text, "Must choose a file first");
    EXPECT_EQ(platform.messageBoxes[1].caption, "Reanalyse source file");
    EXPECT_EQ(platform.messageBoxes[1].text, "Done");
    EXPECT_EQ(platform.waitCursorDepth, 0);
}

TEST_F(MainWindowCommandsTest, ResetForgetsThePolicyFileAndSaysSoWhenOneWasNamed) {
    const std::string file = folder.Write("p.pol", PolicyLine("Keep it simple", "Yes"));
    RunWindow([&](FakeView& main) {
        main.ChooseMenuCommand(32781); // nothing named: no message
        main.Type(MainDialog::kPolicyCombo, file);
        main.LeaveControl(MainDialog::kPolicyCombo);
        EXPECT_TRUE(main.GetCheck(MainDialog::kSimpleConversionCheck));
        main.Click(MainDialog::kResetButton);
        EXPECT_EQ(main.GetText(MainDialog::kPolicyCombo), "");
        EXPECT_FALSE(main.GetCheck(MainDialog::kSimpleConversionCheck));
    });
    EXPECT_FALSE(dialog->PolicyFileLoaded);
    ASSERT_EQ(platform.messageBoxes.size(), 1u);
    EXPECT_EQ(platform.messageBoxes[0].caption, "Reset to defaults");
}

TEST_F(MainWindowCommandsTest, TheSheetsShowTheUsersChangesExceptOnTheDiagnosticsPage) {
    RunWindow([&](FakeView& main) {
        main.Click(MainDialog::kSimpleConversionCheck);
        EXPECT_TRUE(dialog->HasUserChanges);
        main.ChooseMenuCommand(32824);
        EXPECT_EQ(dialog->SheetPolicies.keepItSimple.IsSet(), 0);
        main.ChooseMenuCommand(32823);
        EXPECT_EQ(dialog->SheetPolicies.keepItSimple.IsSet(), 1);
        EXPECT_EQ(dialog->SheetPolicies.keepItSimple.GetValue(), 1);
        EXPECT_EQ(dialog->SheetPolicies.pGetContext(), dialog->Context);
    });
}

TEST_F(MainWindowCommandsTest, FileConvertBrowsesAndConvertsAndExitEndsTheProgram) {
    WriteText("a.txt");
    platform.openDialogAnswers.push_back({root + "a.txt"});
    RunWindow(
        [&](FakeView& main) {
            main.ChooseMenuCommand(32772);
            main.ChooseMenuCommand(32784);
        },
        false);
    EXPECT_TRUE(QpdfAccepts(root + "a.pdf"));
    EXPECT_TRUE(platform.programEnded);
}

TEST_F(MainWindowCommandsTest, TheAnalysisCommandsOpenTheSheetOnTheirPageAndItFollowsTheWindow) {
    RunWindow([&](FakeView& main) {
        main.ChooseMenuCommand(32799); // Headings
        ASSERT_NE(dialog->AnalysisSheet, nullptr);
        FakeSheetView* sheet = platform.GetNewestSheet();
        ASSERT_NE(sheet, nullptr);
        EXPECT_TRUE(sheet->IsWindowShown());
        EXPECT_EQ(sheet->GetCurrentPage(), 4);
        main.ChooseMenuCommand(32797); // What to look for, in the same sheet
        EXPECT_EQ(platform.GetNewestSheet(), sheet);
        EXPECT_EQ(sheet->GetCurrentPage(), 0);
        main.ChooseMenuCommand(32841); // German relabels the open sheet
        EXPECT_EQ(sheet->GetCaption(), "Analyserichtlinien f\xc3\xbcr Eingabetextdatei(en)");
        EXPECT_EQ(sheet->GetPageTitle(1), "Analyse");
    });
    // Closing the main window ends the sheet too.
    EXPECT_EQ(dialog->AnalysisSheet, nullptr);
    EXPECT_EQ(platform.GetNewestSheet(), nullptr);
}

} // namespace
} // namespace vpg
