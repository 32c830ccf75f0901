/*
 * Runs the main window from start to close on a fake platform and checks both what it shows and
 * what it leaves behind. A test first fills dialog->Settings or the stored values, and RunWindow
 * then opens the window and passes its view to a lambda that acts as the user. By the time
 * RunWindow returns the window is gone, so checks after it concern kept settings, stored values
 * and message boxes. A dialog opened on the way is answered by a script from
 * platform.modalScripts, which has to be queued before RunWindow is called.
 */
#include "tests/ui/desktop/MainWindowFixture.h"

#include "texts/TextsUtf8.h"
#include "ui/desktop/LanguageDialog.h"
#include "ui/desktop/SettingsRegistry.h"
#include "ui/desktop/TranslationsDialog.h"

namespace vpg {
namespace {

// Items that can carry the language check mark. Their order is also the order of the result below.
// 32843 is absent because choosing it moves the mark to 32840.
constexpr int kLanguageItems[] = {32840, 9112, 32842, 32844, 32841, 32848, 32852, 32849, 32846};

// Collects every marked item instead of stopping at the first, so comparing with a one-element
// vector also proves that the previous mark was removed. The result is empty for a language
// without an item of its own, as with Russian.
std::vector<int> CheckedLanguageItems(const FakeView& main) {
    std::vector<int> checked;
    for (const int item : kLanguageItems) {
        if (main.IsMenuItemChecked(item)) {
            checked.push_back(item);
        }
    }
    return checked;
}

class MainWindowTest : public MainWindowFixture {};

TEST_F(MainWindowTest, TheFirstStartAsksForTheLanguageAndShowsTheWindowInIt) {
    // Zero is what brings up the language dialog before the window is filled. After the run the
    // field is 1.
    dialog->Settings.LanguageChosen = 0;
    dialog->Settings.FileHistory[0].Assign("/docs/a.txt");
    // Slot 1 stays empty on purpose. The combo is expected to hold two items with b.txt at index
    // 1, so empty history slots are skipped and not shown as blank lines.
    dialog->Settings.FileHistory[2].Assign("/docs/b.txt");
    // Runs when the start opens its modal dialog. The template check makes the test fail if some
    // other dialog takes this script.
    platform.modalScripts.push_back([](FakeView& chooser) {
        EXPECT_EQ(chooser.GetTemplateId(), LanguageDialog::kTemplateId);
        chooser.Click(1578); // French
        chooser.Click(kOkButton);
    });
    RunWindow([&](FakeView& main) {
        EXPECT_TRUE(main.IsWindowShown());
        EXPECT_EQ(main.GetCaption(), "Velupage");
        // The escapes are the UTF-8 bytes of an accented a. The space after them ends the hex
        // escape; a hex digit there would be read as part of it.
        EXPECT_EQ(main.GetText(MainDialog::kInputLabel), "Fichier(s) \xc3\xa0 convertir");
        EXPECT_EQ(main.GetToolTip(MainDialog::kConvertButton), "Commencer la conversion");
        EXPECT_EQ(main.GetItemText(MainDialog::kInputTypeList, 0), "Fichier texte brut");
        EXPECT_EQ(main.GetItemCount(MainDialog::kInputTypeList), 5);
        EXPECT_EQ(main.GetItemText(MainDialog::kConversionTypeList, 0),
                  "Sortie PDF dans un fichier");
        EXPECT_EQ(main.GetSelection(MainDialog::kConversionTypeList), 0);
        EXPECT_EQ(main.GetItemCount(MainDialog::kInputCombo), 2);
        EXPECT_EQ(main.GetItemText(MainDialog::kInputCombo, 1), "/docs/b.txt");
        EXPECT_FALSE(main.IsControlShown(MainDialog::kLongExtensionRadio));
        EXPECT_FALSE(main.IsControlShown(MainDialog::kShortExtensionRadio));
        EXPECT_FALSE(main.IsControlShown(MainDialog::kDelimiterEdit));
        EXPECT_EQ(CheckedLanguageItems(main), std::vector<int>{32849});
        EXPECT_TRUE(main.IsMenuItemChecked(32853));
        // Compared with the setting and not with a constant, because this test does not choose a
        // value for RememberSettings.
        EXPECT_EQ(main.IsMenuItemChecked(9020), dialog->Settings.RememberSettings != 0);
    });
    EXPECT_EQ(dialog->Settings.LanguageChosen, 1);
    EXPECT_STREQ(dialog->Settings.LanguageName.GetText(), "French");
    // Language numbers are not positions in the menu: French is 4 here, and the next test has
    // English as 1, German as 2, Russian as 8 and Dutch as 9.
    EXPECT_EQ(dialog->CurrentLanguage, 4);
    EXPECT_TRUE(platform.programEnded);
    EXPECT_EQ(platform.FindView(MainDialog::kTemplateId), nullptr);
}

// The saved name is matched without regard to case and written back in its proper form: "english"
// selects language 1 and becomes "English". An unknown name such as "Klingon" ends as English too.
TEST_F(MainWindowTest, TheSavedLanguageNameChoosesTheLanguageAndItsCheckMark) {
    const struct {
        const char* saved;
        int language;
        const char* kept;
        std::vector<int> checked;
    } cases[] = {
        {"German", 2, "German", {32841}},   {"english", 1, "English", {32840}},
        {"Dutch", 9, "Dutch", {9112}},      {"Russian", 8, "Russian", {}},
        {"Klingon", 1, "English", {32840}},
    };
    for (const auto& c : cases) {
        // One dialog serves all the rounds, so each starts from the language of the one before.
        // "Klingon" follows Russian (8), which shows that an unknown name goes to English and does
        // not keep the current language.
        dialog->Settings.LanguageName.Assign(c.saved);
        RunWindow([&](FakeView& main) {
            EXPECT_EQ(CheckedLanguageItems(main), c.checked) << c.saved;
            // The expected label is looked up while the window is open, in the language then in
            // effect. The CurrentLanguage check after the run pins down which one that was.
            EXPECT_EQ(main.GetText(MainDialog::kInputLabel), UiTextUtf8(28)) << c.saved;
        });
        EXPECT_EQ(dialog->CurrentLanguage, c.language) << c.saved;
        EXPECT_STREQ(dialog->Settings.LanguageName.GetText(), c.kept) << c.saved;
        EXPECT_EQ(dialog->Settings.UseLanguageFile, 0) << c.saved;
    }
}

TEST_F(MainWindowTest, ALanguageFileAtTheStartGivesTheTextsOrIsReportedOnce) {
    // Each line gives a text number, a colon and the text. 28 replaces the input label, 5001 the
    // button's tool tip, and 10010 is left empty to show that the built-in menu label stays.
    const std::string file =
        folder.Write("mine.lng", "28 : Files of mine\r\n5001 : Go!\r\n10010 :\r\n");
    dialog->Settings.LanguageName.Assign("Other");
    dialog->Settings.UseLanguageFile = 1;
    dialog->Settings.LanguageFile.Assign(file.c_str());
    RunWindow([&](FakeView& main) {
        EXPECT_EQ(main.GetText(MainDialog::kInputLabel), "Files of mine");
        // The file says "Go!" but the tip shows "Go": the closing character does not reach the
        // tool tip.
        EXPECT_EQ(main.GetToolTip(MainDialog::kConvertButton), "Go");
        EXPECT_EQ(CheckedLanguageItems(main), std::vector<int>{32846});
        EXPECT_EQ(main.GetPopupText({0}), "&File"); // an emptied label is not taken
    });
    // -1 marks texts taken from a language file, as opposed to the positive numbers of the
    // built-in languages.
    EXPECT_EQ(dialog->CurrentLanguage, -1);
    EXPECT_TRUE(platform.messageBoxes.empty());

    // A file that is gone: told once, by name; the next start tries again.
    const std::string gone = root + "gone.lng";
    dialog->Settings.LanguageFile.Assign(gone.c_str());
    RunWindow([](FakeView&) {});
    // The first start left no message box, so this single one belongs to the second start.
    ASSERT_EQ(platform.messageBoxes.size(), 1u);
    EXPECT_EQ(platform.messageBoxes[0].text, "Unable to locate file \"" + gone + "\"");
    // Unlike an unknown language name, a missing file does not turn the saved name into "English".
    EXPECT_STREQ(dialog->Settings.LanguageName.GetText(), "Other");
    EXPECT_EQ(dialog->Settings.UseLanguageFile, 1);
}

// Stored choices must win over what the dialog already holds. In the first two cases `before` is
// the opposite of the stored word. A missing key turns overwriting off (1 becomes 0), while a word
// that is neither Yes nor No leaves it alone (1 stays 1).
TEST_F(MainWindowTest, RememberedChoicesComeBackWhenAskedFor) {
    const struct {
        const char* overwrite; // null: missing
        int before;
        int after;
    } cases[] = {{"Yes", 0, 1}, {"No", 1, 0}, {nullptr, 1, 0}, {"maybe", 1, 1}};
    for (const auto& c : cases) {
        // Closing the window with RememberSettings on stores the choices again. Without this
        // clearing, the round with the missing key would find the OverwriteFiles value written by
        // the round before it.
        platform.settings.values.clear();
        dialog->Settings.RememberSettings = 1;
        // The dialog outlives the window, so a leftover name here could hide a failure to read the
        // stored one.
        dialog->InputFileSpec.Clear();
        platform.settings.values["/PreviousSettings/InputFile"] = "/gone/in.txt";
        platform.settings.values["/PreviousSettings/OutputFile"] = "in.pdf";
        platform.settings.values["/PreviousSettings/OutputDirectory"] = "/gone/out/";
        platform.settings.values["/PreviousSettings/SearchFolders"] = "Yes";
        // A null pointer must not be assigned to a std::string, so this case leaves the key out
        // altogether.
        if (c.overwrite != nullptr) {
            platform.settings.values["/PreviousSettings/OverwriteFiles"] = c.overwrite;
        }
        dialog->MayOverwriteFiles = c.before;
        RunWindow([&](FakeView& main) {
            EXPECT_EQ(main.GetText(MainDialog::kInputCombo), "/gone/in.txt");
            EXPECT_EQ(main.GetText(MainDialog::kOutputFileEdit), "in.pdf");
            EXPECT_EQ(main.GetText(MainDialog::kOutputDirectoryCombo), "/gone/out/");
            EXPECT_TRUE(main.GetCheck(MainDialog::kSubFoldersCheck));
            EXPECT_EQ(main.GetCheck(MainDialog::kMayOverwriteCheck), c.after != 0);
            // The caption takes the last part of the path, "/gone/in.txt" giving "in.txt",
            // although no such file has to exist.
            EXPECT_EQ(main.GetCaption(), "in.txt - Velupage");
        });
        EXPECT_TRUE(dialog->OutputNameRestored);
        EXPECT_TRUE(dialog->OutputDirectoryRestored);
    }

    // Off: nothing is read, and closing writes nothing.
    platform.settings.values.clear();
    platform.settings.values["/PreviousSettings/InputFile"] = "/gone/in.txt";
    dialog->Settings.RememberSettings = 0;
    dialog->InputFileSpec.Clear();
    RunWindow([](FakeView& main) {
        EXPECT_EQ(main.GetText(MainDialog::kInputCombo), "");
        // Gives the closing window a new name that it would store if the setting were on; the old
        // stored value must survive it.
        main.Type(MainDialog::kInputCombo, "/other/x.txt");
        main.LeaveControl(MainDialog::kInputCombo);
    });
    EXPECT_EQ(platform.settings.values["/PreviousSettings/InputFile"], "/gone/in.txt");
    // Uses count because operator[] would create the very key whose absence is checked.
    EXPECT_EQ(platform.settings.values.count("/PreviousSettings/OutputFile"), 0u);
}

// The remembered name leads to a load during the start. Its failure gives one message, and the
// name is dropped from both the combo and CurrentPolicyFile.
TEST_F(MainWindowTest, ARememberedPolicyFileThatIsGoneIsToldAndForgotten) {
    dialog->Settings.RememberSettings = 1;
    platform.settings.values["/PreviousSettings/PolicyFile"] = root + "gone.pol";
    RunWindow([](FakeView& main) { EXPECT_EQ(main.GetText(MainDialog::kPolicyCombo), ""); });
    ASSERT_EQ(platform.messageBoxes.size(), 1u);
    EXPECT_EQ(platform.messageBoxes[0].caption, "Policy File Error");
    EXPECT_EQ(dialog->CurrentPolicyFile.GetLength(), 0);
}

TEST_F(MainWindowTest, ClosingKeepsTheLastChoicesAndAsksAboutChangedPolicies) {
    dialog->Settings.RememberSettings = 1;
    WriteText("a.txt");
    RunWindow([&](FakeView& main) {
        main.Type(MainDialog::kInputCombo, root + "a.txt");
        // Typing alone is not enough: the name is taken over when the field is left, and the
        // output name and directory checked below follow from it.
        main.LeaveControl(MainDialog::kInputCombo);
        main.Click(MainDialog::kMayOverwriteCheck);
        main.Click(MainDialog::kSimpleConversionCheck); // a change of the user's
    });
    ASSERT_EQ(platform.messageBoxes.size(), 1u);
    EXPECT_EQ(platform.messageBoxes[0].caption, "Save Changes");
    EXPECT_EQ(platform.messageBoxes[0].text, "Save changes made to your policy?");
    EXPECT_EQ(platform.messageBoxes[0].kind, MessageBoxKind::Question);
    EXPECT_TRUE(platform.fileDialogs.empty()); // No: nothing saved
    // What closing must have stored. The output name is derived from the input (a.txt gives
    // a.pdf), switches are stored as the words Yes and No, and PolicyFile is written even when
    // empty. The directory equals root, which therefore ends with a slash.
    const struct {
        const char* key;
        std::string value;
    } written[] = {
        {"/PreviousSettings/InputFile", root + "a.txt"},
        {"/PreviousSettings/OutputFile", "a.pdf"},
        {"/PreviousSettings/OutputDirectory", root},
        {"/PreviousSettings/PolicyFile", ""},
        {"/PreviousSettings/SearchFolders", "No"},
        {"/PreviousSettings/OverwriteFiles", "Yes"},
    };
    for (const auto& w : written) {
        EXPECT_EQ(platform.settings.values[w.key], w.value) << w.key;
    }
    EXPECT_STREQ(dialog->Settings.FileHistory[0].GetText(), (root + "a.txt").c_str());
    EXPECT_STREQ(dialog->Settings.OutDirHistory[0].GetText(), root.c_str());
    EXPECT_TRUE(platform.programEnded);
}

TEST_F(MainWindowTest, ToolTipsFollowTheirSettingAndLabelsFollowTheLanguageAnyway) {
    dialog->Settings.ToolTipsOn = 0;
    RunWindow([&](FakeView& main) {
        EXPECT_EQ(main.GetToolTip(MainDialog::kConvertButton), "");
        main.ChooseMenuCommand(32841); // German, with the translations dialog
        EXPECT_EQ(main.GetText(MainDialog::kInputLabel), "Zu konvertierende Datei(en)");
        EXPECT_EQ(main.GetToolTip(MainDialog::kConvertButton), "");
        // Switching the tips on fills them at once in the current language. They come up in German
        // although there were none when German was chosen.
        main.ChooseMenuCommand(32853);
        EXPECT_TRUE(main.IsMenuItemChecked(32853));
        EXPECT_EQ(main.GetToolTip(MainDialog::kConvertButton), "Konvertierung beginnen");
        main.ChooseMenuCommand(32840);
        EXPECT_EQ(main.GetToolTip(MainDialog::kConvertButton), "Start the conversion");
        main.ChooseMenuCommand(32853);
        EXPECT_FALSE(main.IsMenuItemChecked(32853));
        EXPECT_EQ(main.GetToolTip(MainDialog::kConvertButton), "");
    });
    EXPECT_EQ(dialog->Settings.ToolTipsOn, 0);
}

// Four menu choices meet three scripts, because choosing English (32840) opens no dialog. The
// captions, collected in order, show that the language has already changed when the dialog opens.
TEST_F(MainWindowTest, TheLanguageMenuSwitchesAndShowsTheTranslationsDialog) {
    std::vector<std::string> translationsCaptions;
    for (int i = 0; i < 3; ++i) {
        // The script holds translationsCaptions by reference and runs later, inside RunWindow, so
        // the vector has to be declared outside both lambdas.
        platform.modalScripts.push_back([&](FakeView& shown) {
            EXPECT_EQ(shown.GetTemplateId(), TranslationsDialog::kTemplateId);
            translationsCaptions.push_back(shown.GetCaption());
        });
    }
    RunWindow([&](FakeView& main) {
        main.ChooseMenuCommand(32841);
        EXPECT_EQ(CheckedLanguageItems(main), std::vector<int>{32841});
        EXPECT_EQ(main.GetPopupText({0}), "&Datei");
        main.ChooseMenuCommand(32849);
        EXPECT_EQ(CheckedLanguageItems(main), std::vector<int>{32849});
        main.ChooseMenuCommand(32843); // Other...: English, and the dialog
        EXPECT_EQ(CheckedLanguageItems(main), std::vector<int>{32840});
        main.ChooseMenuCommand(32840); // no dialog
        EXPECT_EQ(main.GetText(MainDialog::kInputLabel), "File(s) to convert");
    });
    // The literal is split after the escape because b and e are hex digits: written in one piece,
    // they would be read as part of the escape and not as the start of "bersetzungen".
    EXPECT_EQ(translationsCaptions, (std::vector<std::string>{"\xc3\x9c"
                                                              "bersetzungen",
                                                              "Traductions", "Translations"}));
    EXPECT_STREQ(dialog->Settings.LanguageName.GetText(), "English");
}

TEST_F(MainWindowTest, TheSettingsTogglesKeepTheirCheckMarksAndTheTipsUpdateTheirs) {
    dialog->Settings.ShowTipsOnStartup = 1;
    // A copy, not a reference, so that it still holds the old values after the menu commands have
    // changed dialog->Settings.
    const ProgramSettings before = dialog->Settings;
    // Answers the dialog that command 9111 opens. The click on 1767 is what removes the check mark
    // from 9111 and turns ShowTipsOnStartup off.
    platform.modalScripts.push_back([](FakeView& tips) { tips.Click(1767); });
    RunWindow([&](FakeView& main) {
        for (const int item : {32854, 32855, 9020}) {
            // This bool hides the outer `before` inside the loop. Only the flip is compared, so
            // the test does not depend on how each toggle starts out.
            const bool before = main.IsMenuItemChecked(item);
            main.ChooseMenuCommand(item);
            EXPECT_NE(main.IsMenuItemChecked(item), before) << item;
        }
        EXPECT_TRUE(main.IsMenuItemChecked(9111));
        main.ChooseMenuCommand(9111);
        EXPECT_FALSE(main.IsMenuItemChecked(9111));
    });
    // Subtracting from 1 swaps 0 and 1, so these checks rely on the switches holding no other
    // values.
    EXPECT_EQ(dialog->Settings.StatusWindowOn, 1 - before.StatusWindowOn);
    EXPECT_EQ(dialog->Settings.AutoViewResults, 1 - before.AutoViewResults);
    EXPECT_EQ(dialog->Settings.RememberSettings, 1 - before.RememberSettings);
    EXPECT_EQ(dialog->Settings.ShowTipsOnStartup, 0);
    EXPECT_EQ(dialog->Settings.LastTipNumber, 1);
}

} // namespace
} // namespace vpg
