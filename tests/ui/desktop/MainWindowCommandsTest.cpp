/*
 * Sends menu commands and button clicks to the main window and checks what each one opens, changes
 * or reports. Commands are given by number, as the menu would send them, and their effects are
 * read from the fake platform's records of launches, message boxes and sheets, or from the
 * dialog's own members. Modal dialogs need a script queued beforehand, while property sheets stay
 * open beside the main window and are reached through the dialog's sheet pointers. Those pointers
 * are valid only while the window runs, so sheets are examined inside the RunWindow script and
 * found gone after it.
 */
#include "tests/ui/desktop/MainWindowFixture.h"

#include "ui/desktop/AboutDialog.h"
#include "ui/desktop/LanguageFileDialog.h"
#include "ui/desktop/PolicyFileDialog.h"
#include "ui/desktop/sheets/DocumentSettingsSheet.h"
#include "ui/desktop/sheets/ProgramSettingsControls.h"
#include "ui/desktop/sheets/ProgramSettingsSheet.h"
#include "ui/desktop/sheets/SheetAnalysis.h"
#include "ui/desktop/sheets/TextSubstitutionSheet.h"
#include "ui/platform/fake/FakeSheetView.h"

#include <filesystem>

namespace vpg {
namespace {

// Adds a known browser command and two helpers, one that counts tool tips and one that notes which
// modal dialogs appear.
class MainWindowCommandsTest : public MainWindowFixture {
protected:
    void SetUp() override {
        // The base must run first, since the settings below belong to the dialog it prepares.
        MainWindowFixture::SetUp();
        dialog->Settings.BrowserCommand.Assign("browser");
        dialog->Settings.UseDde = 0;
    }

    // The modal dialogs that the commands opened, by template.
    std::vector<int> modalTemplates;
    // How many controls of the sheet's pages show a tip.
    static int TipCount(BaseSheet& sheet) {
        // The cast holds because sheets get their views from the fake platform. The sheet must
        // have a window, as its view is dereferenced without a check.
        auto& view = static_cast<FakeSheetView&>(*sheet.GetView());
        int count = 0;
        for (int index = 0; index < view.GetPageCount(); ++index) {
            FakeView& page = view.GetFakePage(index);
            for (const ControlSpec& control : page.GetSpec().controls) {
                count += page.GetToolTip(control.id).empty() ? 0 : 1;
            }
        }
        return count;
    }
    // Queues one script for each modal dialog the test expects, so count has to match the number
    // of dialogs its commands open. Each script only notes the template id, in the order of
    // opening.
    void RecordModals(int count) {
        for (int i = 0; i < count; ++i) {
            platform.modalScripts.push_back(
                [this](FakeView& shown) { modalTemplates.push_back(shown.GetTemplateId()); });
        }
    }
};

TEST_F(MainWindowCommandsTest, HelpAndWebCommandsOpenTheirPages) {
    // The manual has to exist on disk: when it is missing, the command opens a settings page
    // instead of the browser.
    const std::string manual = folder.Write("manual.html", "<html></html>");
    dialog->Settings.HtmlDocumentation.Assign(manual.c_str());
    RunWindow([](FakeView& main) {
        // The order matters, because the launches are compared with the expected list position by
        // position. Nine commands and the help key make ten launches, and three of them open the
        // local manual.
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
    // The web pages share this tail. The version check starts its parameters with p instead, so
    // its address is written out in full in the list.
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
    // Five commands follow, each opening one modal dialog. The third and the fourth share a
    // template and differ only in the command.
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
        // The status window is a global object, not a member of the dialog. Its view is fetched
        // inside the script, while the main window is up, and is there even when hidden.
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
    // One script is enough, as only the first reload, with no policy file named, opens a dialog.
    RecordModals(1);
    RunWindow([&](FakeView& main) {
        main.ChooseMenuCommand(32830); // no policy file: the policy-file dialog
        main.Type(MainDialog::kPolicyCombo, file);
        main.LeaveControl(MainDialog::kPolicyCombo);
        // The file is still there, so this reload succeeds and says "Done". After the removal the
        // same command reports the missing file instead, which makes two message boxes in all.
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
    // Whatever raised the wait cursor has lowered it again, after the refused run as well as the
    // successful one.
    EXPECT_EQ(platform.waitCursorDepth, 0);
}

TEST_F(MainWindowCommandsTest, ResetForgetsThePolicyFileAndSaysSoWhenOneWasNamed) {
    const std::string file = folder.Write("p.pol", PolicyLine("Keep it simple", "Yes"));
    RunWindow([&](FakeView& main) {
        main.ChooseMenuCommand(32781); // nothing named: no message
        main.Type(MainDialog::kPolicyCombo, file);
        main.LeaveControl(MainDialog::kPolicyCombo);
        // Shows that the policy file took effect, so the cleared check mark after the reset means
        // something.
        EXPECT_TRUE(main.GetCheck(MainDialog::kSimpleConversionCheck));
        main.Click(MainDialog::kResetButton);
        EXPECT_EQ(main.GetText(MainDialog::kPolicyCombo), "");
        EXPECT_FALSE(main.GetCheck(MainDialog::kSimpleConversionCheck));
    });
    EXPECT_FALSE(dialog->PolicyFileLoaded);
    // Two resets ran, one from the menu and one from the button, but only the second had a policy
    // file to forget.
    ASSERT_EQ(platform.messageBoxes.size(), 1u);
    EXPECT_EQ(platform.messageBoxes[0].caption, "Reset to defaults");
}

TEST_F(MainWindowCommandsTest, TheSheetsShowTheUsersChangesExceptOnTheDiagnosticsPage) {
    RunWindow([&](FakeView& main) {
        main.Click(MainDialog::kSimpleConversionCheck);
        EXPECT_TRUE(dialog->HasUserChanges);
        // This command opens the page for messages, where the user's change is left out of the
        // sheet's policies. The next command opens the documentation page, and there the change
        // appears.
        main.ChooseMenuCommand(32824);
        EXPECT_EQ(dialog->SheetPolicies.keepItSimple.IsSet(), 0);
        main.ChooseMenuCommand(32823);
        // Whether a policy is set and what value it has are separate facts, so both are checked.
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
            // Exit is the script's last step, and the false passed to RunWindow keeps the close
            // box out of it. The program's end is therefore the work of this command.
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
        // The same pointer shows that the second command turned the page in the open sheet and did
        // not create another.
        EXPECT_EQ(platform.GetNewestSheet(), sheet);
        EXPECT_EQ(sheet->GetCurrentPage(), 0);
        main.ChooseMenuCommand(32841); // German relabels the open sheet
        // The bytes C3 BC are the UTF-8 form of the u with two dots. The letter r after them is no
        // hex digit, so the escape ends where it should.
        EXPECT_EQ(sheet->GetCaption(), "Analyserichtlinien f\xc3\xbcr Eingabetextdatei(en)");
        EXPECT_EQ(sheet->GetPageTitle(1), "Analyse");
    });
    // Closing the main window ends the sheet too.
    EXPECT_EQ(dialog->AnalysisSheet, nullptr);
    // The platform holds no sheet any more, so the window itself is gone and not just the owner's
    // pointer to it.
    EXPECT_EQ(platform.GetNewestSheet(), nullptr);
}

TEST_F(MainWindowCommandsTest, TheSettingsCommandsOpenTheirSheetOnTheirPage) {
    // The owner's members as the sheets' common base, to compare them alike.
    const auto analysis = [](BaseDialog& d) -> BaseSheet* { return d.AnalysisSheet; };
    const auto output = [](BaseDialog& d) -> BaseSheet* { return d.OutputSheet; };
    const auto config = [](BaseDialog& d) -> BaseSheet* { return d.ConfigSheet; };
    const auto settings = [](BaseDialog& d) -> BaseSheet* { return d.SettingsSheet; };
    const struct {
        int command;
        // A function is stored and not the pointer itself, because the member is filled only once
        // the command has run. The + in the rows turns a lambda into a plain function pointer,
        // which works only as long as the lambdas capture nothing.
        BaseSheet* (*sheet)(BaseDialog&);
        // The code names the page wherever it sits, while tab is its position within its own
        // sheet. Moving a page changes only the second.
        int pageCode;
        int tab;
    } cases[] = {
        {32868, +output, PDFSettingsPage::kRecordedCode, 0}, // opened as 25, kept as 9
        {32863, +config, TextSubsPage::kPageCode, 0},
        {32823, +settings, SettingsDocoPage::kPageCode, 0},
        {32796, +settings, SettingsDragPage::kPageCode, 1},
        {32824, +settings, SettingsMessagesPage::kPageCode, 2},
        {32822, +settings, SettingsPolicyPage::kPageCode, 3},
        {32782, +settings, SettingsViewerPage::kPageCode, 4},
        {32803, +analysis, TabAnalPage::kPageCode, 6},
    };
    RunWindow([&](FakeView&) {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.command);
            platform.FindView(MainDialog::kTemplateId)->ChooseMenuCommand(c.command);
            BaseSheet* sheet = c.sheet(*dialog);
            // A failed ASSERT leaves only the script. RunWindow still closes the window, and the
            // checks after it run as well.
            ASSERT_NE(sheet, nullptr);
            ASSERT_TRUE(sheet->HasWindow());
            EXPECT_TRUE(sheet->GetView()->IsWindowShown());
            EXPECT_EQ(sheet->GetView()->GetCurrentPage(), c.tab);
            EXPECT_EQ(sheet->currentPageCode, c.pageCode);
            // The sheets edit the dialog's user policies directly, whichever command opened them.
            EXPECT_EQ(sheet->target, &dialog->UserPolicies);
        }
        // Each command keeps its own sheet: four of them, one window each.
        EXPECT_EQ(dialog->ExistingSheets(),
                  (std::vector<BaseSheet*>{dialog->AnalysisSheet, dialog->ConfigSheet,
                                           dialog->OutputSheet, dialog->SettingsSheet}));
    });
    // Closing the main window also clears the owner's pointers, so none is left to a sheet that
    // has ended.
    EXPECT_EQ(dialog->OutputSheet, nullptr);
    EXPECT_EQ(dialog->ConfigSheet, nullptr);
    EXPECT_EQ(dialog->SettingsSheet, nullptr);
    EXPECT_EQ(platform.GetNewestSheet(), nullptr);
}

TEST_F(MainWindowCommandsTest, ALanguageRelabelsEverySheetAndTheToolTipSwitchReachesThem) {
    dialog->Settings.ToolTipsOn = 1;
    RunWindow([&](FakeView& main) {
        // One command for each of the four sheets, so that the loops over the existing sheets
        // cover them all.
        for (const int command : {32797, 32863, 32868, 32823}) {
            main.ChooseMenuCommand(command);
        }
        main.ChooseMenuCommand(32841); // German
        for (BaseSheet* sheet : dialog->ExistingSheets()) {
            EXPECT_NE(sheet->GetView()->GetCaption(), "");
        }
        // The button reads the same in German. The captions are only compared with their English
        // text, so the test does not depend on the exact translation.
        EXPECT_EQ(dialog->SettingsSheet->GetView()->GetButtonText(kOkButton), "OK");
        EXPECT_NE(dialog->SettingsSheet->GetView()->GetCaption(), "Program Settings");
        EXPECT_NE(dialog->OutputSheet->GetView()->GetCaption(), "Output Policies");
        EXPECT_NE(dialog->ConfigSheet->GetView()->GetCaption(), "Configuartion files");
        // Kept by value, since the caption is about to change and the next check needs the old
        // one.
        const std::string germanCaption = dialog->SettingsSheet->GetView()->GetCaption();
        main.ChooseMenuCommand(32840); // back to English
        EXPECT_NE(dialog->SettingsSheet->GetView()->GetCaption(), germanCaption);
        // The first pass checks the tips as the setting left them, the second after the menu
        // command switched them off. On means at least one tip on every sheet, off means none at
        // all.
        for (const bool on : {true, false}) {
            if (!on) {
                main.ChooseMenuCommand(32853); // tool tips off
            }
            for (BaseSheet* sheet : dialog->ExistingSheets()) {
                EXPECT_EQ(TipCount(*sheet) > 0, on) << sheet->GetView()->GetCaption();
            }
        }
    });
}

TEST_F(MainWindowCommandsTest, TheViewersPageKeepsTheAutoDisplayCheckMarkInStep) {
    dialog->Settings.AutoViewResults = 0;
    RunWindow([&](FakeView& main) {
        EXPECT_FALSE(main.IsMenuItemChecked(32855));
        main.ChooseMenuCommand(32782);
        auto* sheet = static_cast<FakeSheetView*>(dialog->SettingsSheet->GetView());
        // Index 4 is the viewers page within the settings sheet. The OK button then has to carry
        // the change both into the settings and to the check mark in the main menu.
        sheet->GetFakePage(4).Click(kAutoViewResultsCheck);
        sheet->PressButton(kOkButton);
        EXPECT_EQ(dialog->Settings.AutoViewResults, 1);
        EXPECT_TRUE(main.IsMenuItemChecked(32855));
    });
}

TEST_F(MainWindowCommandsTest, AMissingManualOpensTheDocumentationPageOnTheUsersPolicies) {
    // The path names a file that was never written, so the manual command cannot open it. It
    // reports the error once and brings up the page where the location is set.
    dialog->Settings.HtmlDocumentation.Assign((root + "missing.html").c_str());
    RunWindow([&](FakeView& main) {
        main.ChooseMenuCommand(32785);
        ASSERT_NE(dialog->SettingsSheet, nullptr);
        EXPECT_EQ(dialog->SettingsSheet->currentPageCode, SettingsDocoPage::kPageCode);
        EXPECT_EQ(dialog->SettingsSheet->target, &dialog->UserPolicies);
    });
    ASSERT_EQ(platform.messageBoxes.size(), 1u);
    EXPECT_EQ(platform.messageBoxes[0].caption, "File location error");
}

} // namespace
} // namespace vpg
