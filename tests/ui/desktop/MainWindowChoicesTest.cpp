/*
 * Drives the main window's file choices as a user would, by dropping, browsing, typing and picking
 * from lists, and checks what the controls show and which PDF files land on disk. Answers for file
 * dialogs are queued before RunWindow, which runs the script inside the event loop and then closes
 * the window. Checks inside the script see live controls; checks after it see what outlasts the
 * window, namely the dialog's fields, the written files and the message boxes, file dialogs and
 * launches that the fake platform recorded. The root path ends with '/', so names are appended to
 * it directly.
 */
#include "tests/ui/desktop/MainWindowFixture.h"

#include <filesystem>

namespace vpg {
namespace {

class MainWindowChoicesTest : public MainWindowFixture {};

// Both the folder and the file name hold a space, so a path that got split at spaces would fail
// here. No button is clicked: the drop alone has to lead to the PDF.
TEST_F(MainWindowChoicesTest, ADroppedFileIsConvertedAtOnce) {
    const std::string text = WriteText("in dir/my file.txt");
    RunWindow([&](FakeView& main) {
        main.DropFiles({text});
        EXPECT_EQ(main.GetText(MainDialog::kInputCombo), text);
        EXPECT_EQ(main.GetText(MainDialog::kOutputDirectoryCombo), root + "in dir/");
        EXPECT_EQ(main.GetText(MainDialog::kOutputFileEdit), "my file.pdf");
        EXPECT_EQ(main.GetCaption(), "my file.txt - Velupage");
    });
    EXPECT_TRUE(QpdfAccepts(root + "in dir/my file.pdf"));
    EXPECT_STREQ(dialog->InputFolder.GetText(), (root + "in dir/").c_str());
}

TEST_F(MainWindowChoicesTest, FilesDroppedFromTwoFoldersAreEachConvertedFromTheirOwn) {
    const std::string a = WriteText("one/a.txt");
    const std::string b = WriteText("two/b.txt");
    const std::string c = WriteText("one/c.txt");
    // Each PDF goes beside its own source, which is why the three results below lie in two
    // folders.
    dialog->Settings.OutputToSource = 1;
    RunWindow([&](FakeView& main) {
        main.DropFiles({a, b, c});
        // Several files are written as the first file's folder followed by quoted names, each with
        // a leading '/'. A file from another folder keeps its full path behind that '/'. With a
        // root of /tmp/x/ the text is /tmp/x/one/"/a.txt" "//tmp/x/two/b.txt" "/c.txt".
        EXPECT_EQ(main.GetText(MainDialog::kInputCombo),
                  root + "one/\"/a.txt\" \"/" + b + "\" \"/c.txt\"");
        EXPECT_EQ(main.GetText(MainDialog::kOutputFileEdit), "*.pdf");
        EXPECT_EQ(main.GetCaption(), "\"/a.txt\"... - Velupage");
    });
    // c.txt comes after b.txt in the list but belongs to the first folder, so this also shows that
    // b's folder does not carry over to the next file.
    for (const char* pdf : {"one/a.pdf", "two/b.pdf", "one/c.pdf"}) {
        EXPECT_TRUE(QpdfAccepts(root + pdf)) << pdf;
    }
    EXPECT_TRUE(platform.messageBoxes.empty());
}

TEST_F(MainWindowChoicesTest, AFileGoneSinceItWasDroppedIsNamedAndTheOthersConverted) {
    const std::string a = WriteText("a.txt");
    // The byte \xff is not valid UTF-8. The message is expected to show U+FFFD in its place, which
    // is the three bytes EF BF BD.
    const std::string gone = root + "gone \xff.txt";
    RunWindow([&](FakeView& main) {
        // The missing file comes first, so a conversion that stopped at the first error would
        // never reach a.txt. The second drop holds nothing but the missing file and adds the
        // second message box.
        main.DropFiles({gone, a});
        main.DropFiles({gone});
    });
    ASSERT_EQ(platform.messageBoxes.size(), 2u);
    EXPECT_EQ(platform.messageBoxes[0].caption, "Input File Error");
    EXPECT_EQ(platform.messageBoxes[0].text,
              "Unable to locate file \"" + root + "gone \xef\xbf\xbd.txt\"");
    EXPECT_TRUE(QpdfAccepts(root + "a.pdf"));
}

TEST_F(MainWindowChoicesTest, HundredsOfDroppedFilesAndAFolderAreTakenWithoutTrouble) {
    std::vector<std::string> dropped;
    for (int i = 0; i < 150; ++i) {
        dropped.push_back(folder.Write("many/f" + std::to_string(i) + ".txt", "Line.\n"));
    }
    std::filesystem::create_directories(root + "a folder");
    RunWindow([&](FakeView& main) {
        main.DropFiles(dropped);
        main.DropFiles({root + "a folder"});
    });
    // The first and the last of the 150 files are looked for, so a list cut short would show up at
    // f149.
    EXPECT_TRUE(std::filesystem::exists(root + "many/f0.pdf"));
    EXPECT_TRUE(std::filesystem::exists(root + "many/f149.pdf"));
}

TEST_F(MainWindowChoicesTest, BrowsingTakesOneFileOrSeveralAndACancelChangesNothing) {
    WriteText("b.txt");
    WriteText("c.txt");
    // The answers are used in order, one for each click on the browse button. The empty one stands
    // for a cancelled dialog.
    platform.openDialogAnswers.push_back({root + "b.txt"});
    platform.openDialogAnswers.push_back({root + "b.txt", root + "c.txt"});
    platform.openDialogAnswers.push_back({});
    RunWindow([&](FakeView& main) {
        main.Click(MainDialog::kBrowseInputButton);
        EXPECT_EQ(main.GetText(MainDialog::kInputCombo), root + "b.txt");
        EXPECT_EQ(main.GetText(MainDialog::kOutputFileEdit), "b.pdf");
        EXPECT_EQ(main.GetText(MainDialog::kOutputDirectoryCombo), root);
        main.Click(MainDialog::kBrowseInputButton);
        EXPECT_EQ(main.GetText(MainDialog::kInputCombo), root + "\"/b.txt\" \"/c.txt\"");
        EXPECT_EQ(main.GetText(MainDialog::kOutputFileEdit), "*.pdf");
        // The newest input goes to the top of the list, which moves the single file chosen before
        // to index 1.
        EXPECT_EQ(main.GetItemText(MainDialog::kInputCombo, 1), root + "b.txt");
        main.Click(MainDialog::kBrowseInputButton);
        EXPECT_EQ(main.GetText(MainDialog::kInputCombo), root + "\"/b.txt\" \"/c.txt\"");
    });
    // The cancelled dialog is recorded too, hence three. The second one starts in the folder of
    // the first choice.
    ASSERT_EQ(platform.fileDialogs.size(), 3u);
    EXPECT_TRUE(platform.fileDialogs[0].request.multiple);
    EXPECT_EQ(platform.fileDialogs[1].request.folder, root);
    EXPECT_STREQ(dialog->Settings.CurrentDir.GetText(), root.c_str());
}

TEST_F(MainWindowChoicesTest, ATypedInputMovesTheOutputFolderUntilOneIsChosen) {
    dialog->Settings.OutputToSource = 0;
    RunWindow([&](FakeView& main) {
        main.Type(MainDialog::kInputCombo, "/data/first.txt");
        main.LeaveControl(MainDialog::kInputCombo);
        // No output folder has been chosen yet, so it follows the folder of the typed input.
        EXPECT_EQ(main.GetText(MainDialog::kOutputDirectoryCombo), "/data/");
        EXPECT_EQ(main.GetText(MainDialog::kOutputFileEdit), "first.pdf");
        // One character gets no '/' here.
        main.Type(MainDialog::kOutputDirectoryCombo, "x");
        main.LeaveControl(MainDialog::kOutputDirectoryCombo);
        EXPECT_EQ(main.GetText(MainDialog::kOutputDirectoryCombo), "x");
        main.Type(MainDialog::kOutputDirectoryCombo, "/out");
        main.LeaveControl(MainDialog::kOutputDirectoryCombo);
        // A folder typed without a final '/' gets one when the control is left.
        EXPECT_EQ(main.GetText(MainDialog::kOutputDirectoryCombo), "/out/");
        main.Type(MainDialog::kInputCombo, "/data/second.txt");
        main.LeaveControl(MainDialog::kInputCombo);
        // The user's own folder now stays although the input changed, while the output file name
        // still follows the input.
        EXPECT_EQ(main.GetText(MainDialog::kOutputDirectoryCombo), "/out/");
        EXPECT_EQ(main.GetText(MainDialog::kOutputFileEdit), "second.pdf");
        EXPECT_EQ(main.GetCaption(), "second.txt - Velupage");
    });
    EXPECT_TRUE(dialog->OutputDirectoryChosen);
}

TEST_F(MainWindowChoicesTest, AnEntryChosenFromTheInputListIsTakenByItsText) {
    RunWindow([&](FakeView& main) {
        // More entries than the history keeps: the list's own text counts.
        for (int i = 0; i < 12; ++i) {
            main.Type(MainDialog::kInputCombo, "/in" + std::to_string(i) + "/f.txt");
            main.LeaveControl(MainDialog::kInputCombo);
        }
        EXPECT_EQ(main.GetItemCount(MainDialog::kInputCombo), 12);
        // Entries run from newest to oldest: /in11 is at index 0, so index 11 is /in0, the first
        // one typed.
        main.ChooseItem(MainDialog::kInputCombo, 11);
        EXPECT_EQ(main.GetText(MainDialog::kInputCombo), "/in0/f.txt");
        EXPECT_EQ(main.GetText(MainDialog::kOutputDirectoryCombo), "/in0/");
        EXPECT_EQ(main.GetText(MainDialog::kOutputFileEdit), "f.pdf");
    });
    EXPECT_STREQ(dialog->InputFolder.GetText(), "/in0/");
    EXPECT_STREQ(dialog->Settings.CurrentDir.GetText(), "/in0/");
}

TEST_F(MainWindowChoicesTest, OtherDelimitedInputNeedsADelimiter) {
    WriteText("t.txt");
    RunWindow([&](FakeView& main) {
        main.Type(MainDialog::kInputCombo, root + "t.txt");
        main.LeaveControl(MainDialog::kInputCombo);
        main.ChooseItem(MainDialog::kInputTypeList, 4);
        EXPECT_TRUE(main.IsControlShown(MainDialog::kDelimiterEdit));
        EXPECT_TRUE(main.IsControlShown(MainDialog::kDelimiterLabel));
        // Nothing, a lone space and a tab followed by a semicolon all count as no delimiter. Each
        // click is refused with one message box and puts the focus back on the edit field.
        for (const char* missing : {"", " ", "\t;"}) {
            main.Type(MainDialog::kDelimiterEdit, missing);
            main.Click(MainDialog::kConvertButton);
            EXPECT_EQ(main.GetFocus(), MainDialog::kDelimiterEdit);
        }
        main.ChooseItem(MainDialog::kInputTypeList, 0);
        EXPECT_FALSE(main.IsControlShown(MainDialog::kDelimiterEdit));
    });
    ASSERT_EQ(platform.messageBoxes.size(), 3u);
    EXPECT_EQ(platform.messageBoxes[0].caption, "No delimiter character specified");
    EXPECT_EQ(platform.messageBoxes[0].text, "Need to specify a delimiter character");
    EXPECT_FALSE(std::filesystem::exists(root + "t.pdf"));
}

TEST_F(MainWindowChoicesTest, ViewResultsConvertsFirstAndOpensTheFileTheConversionWrote) {
    const std::string a = WriteText("a.txt");
    // With automatic viewing off, the one launch expected below has to come from the button.
    dialog->Settings.AutoViewResults = 0;
    dialog->Settings.OutputToSource = 0;
    dialog->Settings.ViewPdfCommand.Assign("my-viewer");
    RunWindow([&](FakeView& main) {
        main.Click(MainDialog::kViewResultsButton); // no input: browse, cancelled
        main.Type(MainDialog::kInputCombo, a);
        main.LeaveControl(MainDialog::kInputCombo);
        main.Type(MainDialog::kOutputDirectoryCombo, root + "out");
        main.LeaveControl(MainDialog::kOutputDirectoryCombo);
        // The folder is created only after its name was typed and left, just in time for the
        // conversion to write into it.
        std::filesystem::create_directories(root + "out");
        main.Click(MainDialog::kViewResultsButton);
    });
    ASSERT_GE(platform.messageBoxes.size(), 2u);
    EXPECT_EQ(platform.messageBoxes[0].caption, "Input File Error");
    EXPECT_EQ(platform.messageBoxes[0].text, "Must choose a file first");
    EXPECT_EQ(platform.messageBoxes[1].caption, "No conversion done yet");
    ASSERT_EQ(platform.launches.size(), 1u);
    EXPECT_EQ(platform.launches[0].command, "my-viewer");
    EXPECT_EQ(platform.launches[0].argument, root + "out/a.pdf");
    EXPECT_TRUE(QpdfAccepts(root + "out/a.pdf"));
}

TEST_F(MainWindowChoicesTest, APolicyFileIsTakenFromTheListTypedOrBrowsed) {
    const std::string good = folder.Write("good.pol", PolicyLine("Keep it simple", "Yes"));
    const std::string gone = root + "gone.pol";
    // The places in the history match the indexes in the combo's list: 0 is the readable file, 1
    // the missing one.
    dialog->Settings.PolicyHistory[0].Assign(good.c_str());
    dialog->Settings.PolicyHistory[1].Assign(gone.c_str());
    platform.openDialogAnswers.push_back({gone});
    RunWindow([&](FakeView& main) {
        main.ChooseItem(MainDialog::kPolicyCombo, 0);
        EXPECT_TRUE(dialog->PolicyFileLoaded);
        EXPECT_TRUE(main.GetCheck(MainDialog::kSimpleConversionCheck));
        EXPECT_EQ(main.GetText(MainDialog::kPolicyCombo), good);
        main.ChooseItem(MainDialog::kPolicyCombo, 1); // fails: emptied
        EXPECT_EQ(main.GetText(MainDialog::kPolicyCombo), "");
        main.Type(MainDialog::kPolicyCombo, good);
        main.LeaveControl(MainDialog::kPolicyCombo);
        EXPECT_EQ(main.GetText(MainDialog::kPolicyCombo), good);
        main.Click(MainDialog::kBrowsePolicyButton); // fails: the name before stays
        EXPECT_EQ(main.GetText(MainDialog::kPolicyCombo), good);
    });
    // Neither the failed choice from the list nor the failed browse leaves its name behind as the
    // current policy file.
    EXPECT_STREQ(dialog->CurrentPolicyFile.GetText(), good.c_str());
    // The filter is made of pairs, a description and then its pattern, with a '|' after every part
    // including the last.
    EXPECT_EQ(platform.fileDialogs.back().request.filter,
              "Policy files (*.pol)|*.pol|All files (*.*)|*.*|");
}

} // namespace
} // namespace vpg
