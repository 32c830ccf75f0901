/*
 * Runs StartConversion on a main dialog with real files in a temporary folder and checks the PDFs,
 * the status lines, the message boxes and the viewer launches. A test writes its inputs, points
 * the dialog at them with ChooseInput or by setting the fields, sets options and starts the run.
 * The result is 1 when the batch was not stopped, which includes a batch without files, and 0 when
 * a file was refused. Dialog, settings and folder stay the same between runs of one test, so a
 * second run meets the results of the first and needs MayOverwriteFiles to replace them.
 */
#include "tests/ui/desktop/ConversionFixture.h"

#include "texts/TextsUtf8.h"
#include "ui/platform/fake/FakeView.h"

#include <filesystem>

namespace vpg {
namespace {

class ConversionRunTest : public ConversionFixture {};

// The last status line of a batch, also of one that stopped early.
const char* const kBanner = "%%%%%%%%%%%%%%%%%%% Conversion complete %%%%%%%%%%%%%%%%%%";

TEST_F(ConversionRunTest, EveryFileOfTheSpecificationBecomesAPdfAndTheResultIsShown) {
    // Written before a.txt on purpose for the check of LastResultFile: b.pdf must still be the
    // last result, so the order of creation does not count.
    WriteText("b.txt");
    WriteText("a.txt");
    folder.Write("c.dat", "not matched\n");
    ChooseInput("*.txt");
    dialog->Settings.AutoViewResults = 1;
    // A command with options of its own stays whole; the file is handed over separately.
    dialog->Settings.ViewPdfCommand.Assign("my-viewer --page 1");
    EXPECT_EQ(dialog->StartConversion(0), 1);
    for (const char* name : {"a.pdf", "b.pdf"}) {
        EXPECT_TRUE(QpdfAccepts(root + name)) << name;
    }
    EXPECT_FALSE(std::filesystem::exists(root + "c.pdf"));
    EXPECT_EQ(dialog->Context->fileLists.inputNames.GetCount(), 2);
    EXPECT_STREQ(dialog->LastResultFile.GetText(), "b.pdf");
    EXPECT_TRUE(dialog->AnalysisAvailable);
    ASSERT_FALSE(StatusLines().empty());
    EXPECT_EQ(StatusLines().back(), kBanner);
    EXPECT_TRUE(HasStatusLine("Generating PDF file " + root + "a.pdf"));
    // The settings were saved at the start and the status window was shown.
    EXPECT_EQ(platform.settings.saves, 1);
    EXPECT_TRUE(TheStatusWindow.GetView()->IsWindowShown());
    // Both depths are counters, and a run that returns with one above zero would leave the cursor
    // or the lock behind.
    EXPECT_EQ(platform.waitCursorDepth, 0);
    EXPECT_EQ(platform.lockDepth, 0);
    // The viewer the user set opens the last result, as one argument.
    ASSERT_EQ(platform.launches.size(), 1u);
    EXPECT_EQ(platform.launches[0].command, "my-viewer --page 1");
    EXPECT_EQ(platform.launches[0].argument, root + "b.pdf");
}

TEST_F(ConversionRunTest, TheStatusWindowAndViewerFollowTheSettingsOfTheRunsKind) {
    // A run from the command line follows the two Drop settings, a run from the window the two
    // Auto settings. In the second row DropViewResults is 1, yet nothing is viewed, because the
    // run came from the window. In the third row the status window is not wanted, so it is neither
    // emptied nor shown.
    const struct {
        int fromCommandLine;
        int dropShowStatus;
        int autoClose;
        int dropView;
        int autoView;
        bool cleared;
        bool shownAfter;
        bool viewed;
    } cases[] = {
        {0, 0, 0, 0, 1, true, true, true},
        {0, 0, 1, 1, 0, true, false, false},
        {1, 0, 0, 1, 0, false, false, true},
        {1, 1, 0, 0, 1, true, true, false},
    };
    WriteText("a.txt");
    ChooseInput("a.txt");
    for (const auto& c : cases) {
        // Hidden first, so that a window seen afterwards was shown by this run.
        TheStatusWindow.Hide();
        // A marker: it is gone afterwards exactly when the run emptied the window.
        TheStatusWindow.AddText("an old line");
        platform.launches.clear();
        dialog->StartedFromCommandLine = c.fromCommandLine;
        dialog->Settings.DropShowStatus = c.dropShowStatus;
        dialog->Settings.AutoCloseStatus = c.autoClose;
        dialog->Settings.DropViewResults = c.dropView;
        dialog->Settings.AutoViewResults = c.autoView;
        // From the second round on a.pdf exists, and without this the run would be refused.
        dialog->MayOverwriteFiles = 1;
        EXPECT_EQ(dialog->StartConversion(0), 1);
        EXPECT_EQ(!HasStatusLine("an old line"), c.cleared) << c.fromCommandLine << c.autoView;
        EXPECT_EQ(TheStatusWindow.GetView()->IsWindowShown(), c.shownAfter) << c.autoClose;
        EXPECT_EQ(platform.launches.size(), c.viewed ? 1u : 0u) << c.fromCommandLine;
        TheStatusWindow.Clear();
    }
    // With no viewer set, the desktop's default application opens the file.
    ASSERT_EQ(platform.launches.size(), 0u);
    dialog->StartedFromCommandLine = 1;
    dialog->Settings.DropViewResults = 1;
    dialog->StartConversion(0);
    ASSERT_EQ(platform.launches.size(), 1u);
    EXPECT_TRUE(platform.launches[0].defaultApplication);
    EXPECT_EQ(platform.launches[0].argument, "file://" + root + "a.pdf");
}

TEST_F(ConversionRunTest, AnExistingResultStopsTheBatchAtThatFile) {
    WriteText("a.txt");
    WriteText("b.txt");
    WriteText("c.txt");
    folder.Write("b.pdf", "the old result");
    ChooseInput("*.txt");
    dialog->Settings.AutoViewResults = 1;
    // The files are taken in the order a, b, c: a.pdf is made, b.pdf stops the batch, and c.txt is
    // not reached.
    EXPECT_EQ(dialog->StartConversion(0), 0);
    EXPECT_TRUE(QpdfAccepts(root + "a.pdf"));
    EXPECT_EQ(Read(root + "b.pdf"), "the old result");
    EXPECT_FALSE(std::filesystem::exists(root + "c.pdf"));
    ASSERT_EQ(platform.messageBoxes.size(), 1u);
    EXPECT_EQ(platform.messageBoxes[0].caption, MessageUtf8(10));
    EXPECT_EQ(platform.messageBoxes[0].text, MessageUtf8(116));
    EXPECT_TRUE(HasStatusLine("ERROR: File already exists - " + root + "b.pdf"));
    EXPECT_TRUE(
        HasStatusLine("======: Enable 'May overwrite existing files' or change output file name"));
    EXPECT_EQ(StatusLines().back(), kBanner); // the banner comes all the same
    EXPECT_TRUE(platform.launches.empty());
    // The analysis counts as missing after a stopped batch, although a.txt went through.
    EXPECT_FALSE(dialog->AnalysisAvailable);
}

// The existence check looks where the conversion will write: the question
// comes exactly when the engine would refuse the file, and never for an
// output somewhere else.
TEST_F(ConversionRunTest, TheOverwriteCheckLooksWhereTheConversionWrites) {
    // The input is in/sub/a.txt in each row. The rows vary where its result goes: beside the
    // source, flat in the chosen folder, or in the chosen folder with "sub" kept below it. A
    // derived name replaces the input's name, unless it is a wildcard, which leaves the name to
    // the input.
    const struct {
        const char* name;
        bool outputToSource;
        bool chooseFolder;
        bool tree;
        const char* derived;
        const char* written;
    } cases[] = {
        {"beside its source", true, false, false, "", "in/sub/a.pdf"},
        {"in the chosen folder", false, true, false, "", "out/a.pdf"},
        {"in the folder tree", false, true, true, "", "out/sub/a.pdf"},
        {"under the window's output name", true, false, false, "named.pdf", "in/sub/named.pdf"},
        {"a wildcard name is the input's", true, false, false, "*.pdf", "in/sub/a.pdf"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The folders are shared by the rows, and a result left by an earlier row could make the
        // first run below fail.
        std::filesystem::remove_all(root + "in");
        std::filesystem::remove_all(root + "out");
        WriteText("in/sub/a.txt");
        std::filesystem::create_directories(root + "out");
        dialog->InputFileSpec.Assign((root + "in/*.txt").c_str());
        // The folder above the one that holds the file; IncludeSubFolders lets the search go down
        // into "sub".
        dialog->InputFolder.Assign((root + "in/").c_str());
        dialog->OutputDirectory.Assign((root + "out/").c_str());
        dialog->Settings.OutputToSource = c.outputToSource;
        dialog->OutputDirectoryChosen = c.chooseFolder;
        dialog->IncludeSubFolders = 1;
        dialog->Context->options.tree = c.tree;
        dialog->DerivedOutputName.Assign(c.derived);
        // The check applies just when overwriting is not allowed.
        dialog->MayOverwriteFiles = 0;
        platform.messageBoxes.clear();
        // Nothing lies in the way yet, so this run must pass without a question. Its result is
        // what the second run runs into.
        ASSERT_EQ(dialog->StartConversion(0), 1);
        ASSERT_TRUE(QpdfAccepts(root + c.written)) << testing::PrintToString(StatusLines());
        // The bytes are kept to prove below that the refused run did not touch the file.
        const std::string first = Read(root + c.written);
        // Again: the result exists now, and is kept.
        TheStatusWindow.Clear();
        EXPECT_EQ(dialog->StartConversion(0), 0);
        ASSERT_EQ(platform.messageBoxes.size(), 1u);
        EXPECT_EQ(platform.messageBoxes[0].text, MessageUtf8(116));
        EXPECT_TRUE(HasStatusLine("ERROR: File already exists - " + root + c.written));
        EXPECT_EQ(Read(root + c.written), first);
        // A result elsewhere is no reason to refuse.
        std::filesystem::rename(root + c.written, root + "elsewhere.pdf");
        platform.messageBoxes.clear();
        // The target path is free again after the move, so this run has to succeed.
        EXPECT_EQ(dialog->StartConversion(0), 1);
        EXPECT_TRUE(platform.messageBoxes.empty());
    }
}

TEST_F(ConversionRunTest, AnOutputThatWouldBeTheInputFailsTheFileAndEndsTheBatch) {
    // A text file with the ending of a result: the output derived from a.pdf would be a.pdf
    // itself.
    folder.Write("a.pdf", SampleText("A text named like a result"));
    WriteText("b.pdf.txt");
    dialog->InputFileSpec.Assign((root + "*.pdf\" \"/b.pdf.txt\"").c_str());
    // The form in which several chosen files are held: the folder, then the names in quotes, each
    // with a slash in front and a blank between them.
    dialog->InputFileSpec.Assign((root + "\"/a.pdf\" \"/b.pdf.txt\"").c_str());
    dialog->InputFolder.Assign(root.c_str());
    EXPECT_EQ(dialog->StartConversion(0), 0);
    EXPECT_EQ(Read(root + "a.pdf"), SampleText("A text named like a result"));
    // The second file would have become b.pdf.pdf; its absence shows that the batch ended at the
    // first one.
    EXPECT_FALSE(std::filesystem::exists(root + "b.pdf.pdf"));
    EXPECT_TRUE(platform.messageBoxes.empty()); // the engine's own refusal, no question
    EXPECT_TRUE(
        HasStatusLine("ERROR: Output file has same name as input file - " + root + "a.pdf"));
}

TEST_F(ConversionRunTest, AMissingMasterPolicyFileIsToldTwiceAndTheRunGoesOn) {
    WriteText("a.txt");
    ChooseInput("a.txt");
    dialog->CurrentPolicyFile.Assign((root + "gone.pol").c_str());
    // A change by the user consists of three things here: the value, its own set flag and the
    // dialog's note that there are changes.
    dialog->UserPolicies.topMarginInCm.SetText("1.5");
    dialog->UserPolicies.topMarginInCm.SetSetFlag(1);
    dialog->HasUserChanges = true;
    EXPECT_EQ(dialog->StartConversion(0), 1);
    // The missing file is reported twice in one run, and the run still returns 1.
    EXPECT_EQ(CountStatusLines("ERROR: Can't find master policy file " + root + "gone.pol"), 2);
    EXPECT_TRUE(QpdfAccepts(root + "a.pdf"));
    // The user's change reached the file set, marked set.
    EXPECT_STREQ(dialog->FilePolicies.topMarginInCm.GetText().GetText(), "1.5");
    EXPECT_EQ(dialog->FilePolicies.topMarginInCm.IsSet(), 1);
}

TEST_F(ConversionRunTest, TheReloadedPolicyFileSteersTheRun) {
    WriteText("a.txt");
    ChooseInput("a.txt");
    const std::string policyFile =
        folder.Write("rules.pol", "Use Landscape mode                        : Yes\n");
    dialog->CurrentPolicyFile.Assign(policyFile.c_str());
    EXPECT_EQ(dialog->StartConversion(0), 1);
    // The value passes from the policy file into the file set and on to the set of the output
    // pass.
    EXPECT_EQ(dialog->FilePolicies.useLandscapeMode.GetValue(), 1);
    EXPECT_EQ(dialog->OutputPassPolicies.useLandscapeMode.GetValue(), 1);
    // With reloading off and no loaded file, only the defaults count.
    dialog->Settings.AlwaysReload = 0;
    // Drops the landscape setting left by the first run. As reloading is off, the file named in
    // CurrentPolicyFile is not read again, and the output pass ends up with 0.
    dialog->FilePolicies.ResetPolicies(0);
    dialog->MayOverwriteFiles = 1;
    EXPECT_EQ(dialog->StartConversion(0), 1);
    EXPECT_EQ(dialog->OutputPassPolicies.useLandscapeMode.GetValue(), 0);
}

TEST_F(ConversionRunTest, BatchesOfMoreThanAHundredFilesAreQuiet) {
    // The limit lies between 100 and 101 files. With 100 the level stays at 5 and is not marked
    // set; with 101 it is set to 1. A level from the policy file is respected, so 101 files with
    // level 7 keep the 7.
    const struct {
        int files;
        bool levelFromPolicyFile;
        int level;
        int levelSet;
    } cases[] = {{100, false, 5, 0}, {101, false, 1, 1}, {101, true, 7, 1}};
    for (const auto& c : cases) {
        // Files of the row before would change the count, and their PDFs would stop the batch.
        std::filesystem::remove_all(root + "batch");
        for (int i = 0; i < c.files; ++i) {
            folder.Write("batch/f" + std::to_string(i) + ".txt",
                         "Line " + std::to_string(i) + "\n");
        }
        // The first two rows run without a policy file, so a name left from earlier must go.
        dialog->CurrentPolicyFile.Clear();
        if (c.levelFromPolicyFile) {
            dialog->CurrentPolicyFile.Assign(
                folder.Write("level.pol", "Error reporting level                     : 7\n")
                    .c_str());
        }
        // Otherwise the level 1 that the second row set would still be marked set in the third.
        dialog->FilePolicies.ResetPolicies(0);
        ChooseInput("batch/*.txt");
        EXPECT_EQ(dialog->StartConversion(0), 1) << c.files;
        EXPECT_EQ(dialog->Context->fileLists.inputNames.GetCount(), c.files);
        EXPECT_EQ(dialog->FilePolicies.errorReportingLevel.GetValue(), c.level) << c.files;
        EXPECT_EQ(dialog->FilePolicies.errorReportingLevel.IsSet(), c.levelSet) << c.files;
        // Information messages are suppressed together with the level of 1, and not when the
        // policy file chose the level.
        EXPECT_EQ(dialog->FilePolicies.suppressInfoMessages.GetValue(), c.level == 1 ? 1 : 0);
        EXPECT_TRUE(QpdfAccepts(root + "batch/f" + std::to_string(c.files - 1) + ".pdf"));
    }
}

TEST_F(ConversionRunTest, ASpecificationWithoutFilesIsToldInABoxAndTheStatusWindow) {
    folder.Write("empty/e.txt", "");
    // A folder that does not exist gives text 30; a folder whose one matching file has no bytes
    // gives text 117.
    const struct {
        const char* specification;
        int text;
    } cases[] = {{"none/*.txt", 30}, {"empty/*.txt", 117}};
    for (const auto& c : cases) {
        platform.messageBoxes.clear();
        TheStatusWindow.Clear();
        // Shown beforehand, so that the hidden window at the end is the work of the run.
        TheStatusWindow.Show();
        ChooseInput(c.specification);
        // Having nothing to convert is told to the user but does not count as a failed run.
        EXPECT_EQ(dialog->StartConversion(0), 1);
        EXPECT_EQ(dialog->Context->fileLists.inputNames.GetCount(), 0);
        std::string text = MessageUtf8(c.text);
        // The text holds xxxxxx where the full specification belongs.
        text = FillPlaceholder(text, "xxxxxx", root + c.specification);
        ASSERT_EQ(platform.messageBoxes.size(), 1u) << c.specification;
        EXPECT_EQ(platform.messageBoxes[0].caption, MessageUtf8(4));
        EXPECT_EQ(platform.messageBoxes[0].text, text);
        EXPECT_TRUE(HasStatusLine("ERROR: " + text)) << c.specification;
        EXPECT_FALSE(TheStatusWindow.GetView()->IsWindowShown());
    }
}

TEST_F(ConversionRunTest, TheLogFileGoesToTheOutputFolderOrItsFallback) {
    WriteText("a.txt");
    ChooseInput("a.txt");
    dialog->Context->options.log = 1;
    // A bare name is placed in the output folder, which ChooseInput set to the folder of the
    // input.
    dialog->Context->options.logName.Assign("run.log");
    EXPECT_EQ(dialog->StartConversion(0), 1);
    EXPECT_TRUE(HasStatusLine("Generating log file " + root + "run.log"));
    EXPECT_NE(Read(root + "run.log").find("Generating PDF file " + root + "a.pdf"),
              std::string::npos);
    // The sink holds no log file after the batch.
    EXPECT_FALSE(dialog->Context->logSink.HasLogFile());

    // This log cannot be opened because its folder is missing. The run falls back to velupage.log
    // in the output folder and still succeeds.
    dialog->Context->options.logName.Assign((root + "no/such/folder/run.log").c_str());
    // The first run left a.pdf behind.
    dialog->MayOverwriteFiles = 1;
    EXPECT_EQ(dialog->StartConversion(0), 1);
    EXPECT_NE(Read(root + "velupage.log").find("Generating PDF file"), std::string::npos);
    // The session's lines wait in the context for the next session message.
    const std::string pending = dialog->Context->pendingLogText.GetText();
    // The failure and the file used in its place are both noted, in this order, as session lines.
    EXPECT_NE(pending.find("SESSION: *** Failed to open log file : " + root +
                           "no/such/folder/run.log ***\nSESSION:     Opening " + root +
                           "velupage.log instead"),
              std::string::npos)
        << pending;
}

TEST_F(ConversionRunTest, RefusedQualifiersComeBackAfterTheRunEmptiesTheWindow) {
    WriteText("a.txt");
    ChooseInput("a.txt");
    TheStatusWindow.AddText("Failed to parse - /NOSUCH");
    // The copy that survives: the run empties the window, which loses the line added above, and
    // then puts this one back.
    dialog->StartupStatusLines.Add("Failed to parse - /NOSUCH");
    EXPECT_EQ(dialog->StartConversion(0), 1);
    // A count of 0 would mean that the line was lost, and 2 that the window was not emptied before
    // the copy came back.
    EXPECT_EQ(CountStatusLines("Failed to parse - /NOSUCH"), 1);
    // The list is used up, so a later run does not repeat the line.
    EXPECT_EQ(dialog->StartupStatusLines.GetCount(), 0);
}

} // namespace
} // namespace vpg
