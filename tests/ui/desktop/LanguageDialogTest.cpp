/*
 * Drives the language chooser and the language file dialog through scripted modal runs. A test
 * first queues a script, and answers for the file dialogs where it needs them, and then calls
 * DoModal, which runs the script against the open view and returns the button that ended it.
 * Results are read from the owner dialog's language and settings, the global text tables and the
 * message boxes the platform recorded. The chooser merely notes a language file, whereas the file
 * dialog reads it on OK.
 */
#include "ui/desktop/LanguageDialog.h"
#include "tests/foundation/TemporaryFolder.h"
#include "tests/ui/desktop/TestDialog.h"
#include "texts/TextTables.h"
#include "ui/desktop/LanguageFileDialog.h"
#include "ui/platform/WholeFile.h"
#include "ui/platform/fake/FakePlatform.h"
#include "ui/platform/fake/FakeView.h"

#include <gtest/gtest.h>

#include <memory>

namespace vpg {
namespace {

class LanguageDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        SetTextLanguage(1);
        owner = std::make_unique<TestDialog>(platform);
        owner->LoadProgramSettings();
        // Set last, so that a test starts from language 1 whatever loading the settings left here.
        owner->CurrentLanguage = 1;
    }
    // Refills the tables, also the entries an import changed.
    void TearDown() override {
        SetTextLanguage(2);
        SetTextLanguage(1);
    }

    // owner is built on platform, so it is declared after it and destroyed first.
    FakePlatform platform;
    TemporaryFolder folder;
    std::unique_ptr<TestDialog> owner;
};

TEST_F(LanguageDialogTest, OkAppliesTheLanguageOfTheChosenButton) {
    // The row with button 0 leaves the default, English, in force, so OK stores 1. Button ids and
    // languages do not run in step: 1517 gives 5, while 1578 gives 4.
    const struct {
        int button;
        int language;
    } cases[] = {{0, 1},    {1514, 1}, {1515, 2}, {1516, 3}, {1517, 5},
                 {1577, 6}, {1579, 7}, {1578, 4}, {1518, 9}};
    for (const auto& c : cases) {
        // No row expects 0, so a language that OK did not store would show.
        owner->CurrentLanguage = 0;
        LanguageDialog dialog(*owner, nullptr);
        // The script refers to this pass's row and dialog, which works because DoModal runs it
        // before the pass ends.
        platform.modalScripts.push_back([&](FakeView& view) {
            EXPECT_EQ(view.GetCaption(), "Choose your language");
            EXPECT_TRUE(view.GetCheck(1514)); // English until the user picks
            EXPECT_FALSE(view.IsControlEnabled(LanguageDialog::kRussianButton));
            view.Click(c.button);
            view.Click(kOkButton);
        });
        EXPECT_EQ(dialog.DoModal(), kOkButton);
        EXPECT_EQ(owner->CurrentLanguage, c.language) << c.button;
        EXPECT_EQ(owner->Settings.UseLanguageFile, 0);
    }
}

TEST_F(LanguageDialogTest, TheLanguageFileButtonBrowsesAndACancelledBrowseKeepsTheChoice) {
    LanguageDialog dialog(*owner, nullptr);
    const std::string file = folder.Write("mine.lng", "28 : Mine\n");
    // The answers are used up in order: the empty one cancels the first browse, the second names
    // the file.
    platform.openDialogAnswers.push_back({}); // cancelled
    platform.openDialogAnswers.push_back({file});
    platform.modalScripts.push_back([&](FakeView& view) {
        view.Click(1578); // French
        view.Click(LanguageDialog::kLanguageFileButton);
        EXPECT_TRUE(view.GetCheck(1578));
        EXPECT_FALSE(view.GetCheck(LanguageDialog::kLanguageFileButton));
        // The choice number is not the language number: French is choice 6 here, while OK would
        // store language 4 for the same button.
        EXPECT_EQ(dialog.GetChoice(), 6);
        view.Click(LanguageDialog::kLanguageFileButton);
        EXPECT_TRUE(view.GetCheck(LanguageDialog::kLanguageFileButton));
        EXPECT_EQ(view.GetText(LanguageDialog::kFileNameField), file);
        view.Click(kOkButton);
    });
    dialog.DoModal();
    ASSERT_EQ(platform.fileDialogs.size(), 2u);
    EXPECT_EQ(platform.fileDialogs[0].request.filter,
              "Language files (*.lng)|*.lng|All files (*.*)|*.*|");
    // Only noted: the main dialog reads the file afterwards.
    EXPECT_EQ(owner->Settings.UseLanguageFile, 1);
    EXPECT_STREQ(owner->Settings.LanguageFile.GetText(), file.c_str());
    EXPECT_EQ(owner->CurrentLanguage, 1);
    EXPECT_STREQ(GetUiText(28), "File(s) to convert");
}

TEST_F(LanguageDialogTest, EscapeChangesNothing) {
    LanguageDialog dialog(*owner, nullptr);
    // Button 1515 would store 2 on OK, and 0 is not a language that the buttons give, so a write
    // on the way out through the close box would be noticed.
    owner->CurrentLanguage = 0;
    platform.modalScripts.push_back([](FakeView& view) {
        view.Click(1515);
        view.PressCloseBox();
    });
    EXPECT_EQ(dialog.DoModal(), kCancelButton);
    EXPECT_EQ(owner->CurrentLanguage, 0);
    EXPECT_EQ(owner->Settings.UseLanguageFile, 0);
}

TEST_F(LanguageDialogTest, TheLanguageFileDialogReadsTheFileOnOkAndStoresItsChoice) {
    // The four lines have different outcomes. The one starting with an exclamation mark is skipped
    // without being counted, 28 replaces a window text, the junk line is counted as unused, and
    // 10011 replaces menu text 11, its number less 10000.
    const std::string file = folder.Write("skin.lng", "!- mine\r\n28  : Files wanted\r\n"
                                                      "junk line\r\n10011 : &Go\r\n");
    owner->Settings.LanguageFile.Assign("/old/one.lng");
    LanguageFileDialog dialog(*owner, nullptr);
    platform.openDialogAnswers.push_back({file});
    platform.modalScripts.push_back([&](FakeView& view) {
        EXPECT_EQ(view.GetCaption(), "Import/Export Language Files");
        EXPECT_EQ(view.GetText(LanguageFileDialog::kFileNameField), "/old/one.lng");
        // The name field and the browse button follow the check box, which starts off here because
        // the settings do not ask for a language file.
        EXPECT_FALSE(view.IsControlEnabled(LanguageFileDialog::kFileNameField));
        EXPECT_FALSE(view.IsControlEnabled(LanguageFileDialog::kBrowseButton));
        view.Click(LanguageFileDialog::kUseFileCheck);
        EXPECT_TRUE(view.IsControlEnabled(LanguageFileDialog::kBrowseButton));
        view.Click(LanguageFileDialog::kBrowseButton);
        EXPECT_EQ(view.GetText(LanguageFileDialog::kFileNameField), file);
        view.Click(kOkButton);
    });
    EXPECT_EQ(dialog.DoModal(), kOkButton);
    // The browse starts in the folder of the name stored before, so /old/one.lng gives /old/.
    EXPECT_EQ(platform.fileDialogs.at(0).request.folder, "/old/");
    EXPECT_STREQ(GetUiText(28), "Files wanted");
    EXPECT_STREQ(GetMenuText(11), "&Go");
    // The texts now come from the file, and -1 is none of the languages that the chooser's buttons
    // store.
    EXPECT_EQ(owner->CurrentLanguage, -1);
    EXPECT_EQ(owner->Settings.UseLanguageFile, 1);
    EXPECT_STREQ(owner->Settings.LanguageFile.GetText(), file.c_str());
    // The line that set nothing is reported.
    ASSERT_EQ(platform.messageBoxes.size(), 1u);
    EXPECT_EQ(platform.messageBoxes[0].text, "1 lines of \"" + file + "\" were not used");
}

TEST_F(LanguageDialogTest, AFileThatCannotBeReadChangesNothingAndTheDialogStays) {
    const std::string missing = (folder.GetPath() / "missing.lng").string();
    LanguageFileDialog dialog(*owner, nullptr);
    platform.modalScripts.push_back([&](FakeView& view) {
        view.Click(LanguageFileDialog::kUseFileCheck);
        view.Type(LanguageFileDialog::kFileNameField, missing);
        view.Click(kOkButton);
        // OK could not read the file and left the dialog open, so the script has to cancel for
        // DoModal to return.
        EXPECT_TRUE(view.IsModal());
        view.Click(kCancelButton);
    });
    EXPECT_EQ(dialog.DoModal(), kCancelButton);
    ASSERT_EQ(platform.messageBoxes.size(), 1u);
    EXPECT_EQ(platform.messageBoxes[0].caption, "Input File Error");
    EXPECT_EQ(platform.messageBoxes[0].text, "Unable to locate file \"" + missing + "\"");
    EXPECT_EQ(owner->CurrentLanguage, 1);
    EXPECT_EQ(owner->Settings.UseLanguageFile, 0);
    EXPECT_EQ(owner->Settings.LanguageFile.GetLength(), 0);

    // With the switch off, OK stores the switch and the name without reading.
    owner->Settings.UseLanguageFile = 1;
    owner->Settings.LanguageFile.Assign(missing.c_str());
    // Built after the settings are changed, so its check box starts on and the single click below
    // clears it.
    LanguageFileDialog off(*owner, nullptr);
    platform.modalScripts.push_back([&](FakeView& view) {
        view.Click(LanguageFileDialog::kUseFileCheck);
        view.Click(kOkButton);
    });
    EXPECT_EQ(off.DoModal(), kOkButton);
    // Still the one box from the first dialog: with the switch off, the missing file raised no
    // second message.
    EXPECT_EQ(platform.messageBoxes.size(), 1u);
    EXPECT_EQ(owner->CurrentLanguage, 1);
    EXPECT_EQ(owner->Settings.UseLanguageFile, 0);
    EXPECT_STREQ(owner->Settings.LanguageFile.GetText(), missing.c_str());
}

TEST_F(LanguageDialogTest, ExportWritesTheCurrentTextsAndReportsAFileItCannotWrite) {
    const std::string chosen = (folder.GetPath() / "english").string();
    // The first name has no extension, so english becomes english.lng on disk. The second lies in
    // a folder that does not exist, so that write fails and gives the one message box.
    platform.saveDialogAnswers.push_back(chosen);
    platform.saveDialogAnswers.push_back((folder.GetPath() / "no/such/folder/x.lng").string());
    LanguageFileDialog dialog(*owner, nullptr);
    platform.modalScripts.push_back([](FakeView& view) {
        view.Click(LanguageFileDialog::kExportButton);
        view.Click(LanguageFileDialog::kExportButton);
        view.Click(kCancelButton);
    });
    dialog.DoModal();
    std::string written;
    ASSERT_EQ(ReadWholeFile(chosen + ".lng", written), 0);
    // Compares just the start of the file: rfind with position 0 returns 0 exactly when the text
    // begins with the given string.
    EXPECT_EQ(written.rfind("!\r\n!- [All] About box\r\n!\r\n3  : About ZZPRODZZ\r\n", 0), 0u);
    ASSERT_EQ(platform.messageBoxes.size(), 1u);
    EXPECT_EQ(platform.messageBoxes[0].caption, "Output File Error");
    EXPECT_EQ(platform.messageBoxes[0].text.rfind("Can't write file \"", 0), 0u);
    // Cancel stored nothing.
    EXPECT_EQ(owner->Settings.LanguageFile.GetLength(), 0);
}

} // namespace
} // namespace vpg
