/*
 * Runs the desktop program as a whole, through RunDesktopProgram with made-up command lines, and
 * checks the exit code, the PDFs on disk, the message boxes and whether the event loop of the main
 * window ran. The runs expected here end in 0 when the work succeeded, 1 when a file failed and 2
 * when a qualifier was refused. The fake platform outlives a run, so its settings, files and
 * messages carry over to the next run of the same test, and a test clears what it wants to count
 * afresh. The PDFs are checked by the qpdf program, which has to be installed.
 */
#include "tests/ui/desktop/ConversionFixture.h"

#include "texts/TextTables.h"
#include "texts/TextsUtf8.h"
#include "ui/desktop/Application.h"
#include "ui/platform/fake/FakeView.h"

#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace vpg {
namespace {

// The program run on the fake platform with a command line; the main
// window, when it opens, is closed at once.
class ApplicationTest : public testing::Test {
protected:
    void SetUp() override {
        root = folder.GetPath().string() + "/";
        // Stands in for the event loop. The caption has to be copied here, because the window is
        // gone when the run returns. A failed ASSERT leaves just this lambda, not the test.
        platform.eventLoopScript = [this] {
            FakeView* main = platform.FindView(102);
            ASSERT_NE(main, nullptr);
            mainCaption = main->GetCaption();
            main->PressCloseBox();
        };
    }

    // The status window is global, so its lines would otherwise reach the next test.
    void TearDown() override { TheStatusWindow.Clear(); }

    // Puts a program name in front, as in a real argv. The pointers refer to the caller's strings,
    // which live until the run returns.
    int Run(const std::vector<std::string>& arguments) {
        std::vector<const char*> argv = {"velupage"};
        for (const std::string& argument : arguments) {
            argv.push_back(argument.c_str());
        }
        return RunDesktopProgram(platform, static_cast<int>(argv.size()), argv.data());
    }

    std::string WriteText(const std::string& name) {
        return folder.Write(name, SampleText("Title of " + name));
    }

    // Returns the texts of the boxes, in the order they were shown. Their captions are compared
    // separately through platform.messageBoxes.
    std::vector<std::string> Captions() const {
        std::vector<std::string> texts;
        for (const FakeMessageBox& box : platform.messageBoxes) {
            texts.push_back(box.text);
        }
        return texts;
    }

    FakePlatform platform;
    TemporaryFolder folder;
    std::string root;
    std::string mainCaption;
};

TEST_F(ApplicationTest, WithoutFilesTheMainWindowRunsUntilItCloses) {
    EXPECT_EQ(Run({}), 0);
    EXPECT_TRUE(platform.eventLoopRan);
    EXPECT_TRUE(platform.programEnded);
    EXPECT_EQ(mainCaption, "Velupage");
    EXPECT_EQ(platform.settings.saves, 1);
    // No language was stored before the run; the default is written out by its name.
    EXPECT_EQ(platform.settings.file["/Languages/Language"], "English");
    EXPECT_TRUE(platform.messageBoxes.empty());
    EXPECT_TRUE(platform.GetViews().empty()); // every window is gone
}

TEST_F(ApplicationTest, TheTipOfTheDayComesBeforeTheMainWindowOnceALanguageWasChosen) {
    // The tip needs both answers to be "Yes": a language chosen earlier and tips wanted at the
    // start.
    const struct {
        const char* chosen;
        const char* tips;
        bool shown;
    } cases[] = {{"Yes", "Yes", true}, {"Yes", "No", false}, {"No", "Yes", false}};
    for (const auto& c : cases) {
        platform.settings.file["/Languages/SelectedLanguage"] = c.chosen;
        platform.settings.file["/Dialogs/ShowTipsOnStartup"] = c.tips;
        // The number is stored with a blank behind it. It moves from "4 " to "5 " when the tip was
        // shown and stays as it is otherwise.
        platform.settings.file["/Dialogs/LastTipNumber"] = "4 ";
        std::vector<int> modals;
        // Room for two modal dialogs, each of which notes its template id, so that the order of
        // opening can be checked.
        for (int i = 0; i < 2; ++i) {
            platform.modalScripts.push_back(
                [&](FakeView& shown) { modals.push_back(shown.GetTemplateId()); });
        }
        EXPECT_EQ(Run({}), 0);
        // Scripts that were not used refer to this pass's modals vector and must not be left for
        // the next pass.
        platform.modalScripts.clear();
        // 233 is the template id of the tip box, and it has to be the first dialog that opens.
        const bool tipsShown = !modals.empty() && modals.front() == 233;
        EXPECT_EQ(tipsShown, c.shown) << c.chosen << " " << c.tips;
        EXPECT_EQ(platform.settings.file["/Dialogs/LastTipNumber"], c.shown ? "5 " : "4 ");
    }
}

TEST_F(ApplicationTest, FilesNamedOnTheCommandLineAreConvertedWithoutTheMainWindow) {
    // Blanks in the folder and the file name show that an argument is kept whole on its way to the
    // engine and the viewer.
    const std::string first = WriteText("in dir/my file.txt");
    const std::string second = WriteText("other/b.txt");
    platform.settings.file["/ViewPDFCommand"] = "pdf-viewer";
    EXPECT_EQ(Run({first, second}), 0);
    EXPECT_FALSE(platform.eventLoopRan);
    for (const std::string& pdf : {root + "in dir/my file.pdf", root + "other/b.pdf"}) {
        EXPECT_TRUE(QpdfAccepts(pdf)) << pdf;
    }
    // The second result belongs beside its own input, not in the folder of the first one.
    EXPECT_FALSE(std::filesystem::exists(root + "in dir/b.pdf"));
    // The result is shown with the viewer of the settings, as one argument.
    ASSERT_EQ(platform.launches.size(), 1u);
    // Two files were converted but there is one launch, for the last result.
    EXPECT_EQ(platform.launches[0].command, "pdf-viewer");
    EXPECT_EQ(platform.launches[0].argument, root + "other/b.pdf");
    EXPECT_TRUE(platform.messageBoxes.empty());
    EXPECT_TRUE(platform.GetViews().empty());
}

TEST_F(ApplicationTest, AnExistingResultIsKeptAndTheMainWindowOpens) {
    const std::string input = WriteText("a.txt");
    folder.Write("a.pdf", "the old result");
    EXPECT_EQ(Run({input}), 1);
    // The first box says that the file exists; the second, with text 9 as its caption, follows
    // before the main window opens with the input already chosen.
    EXPECT_EQ(Captions(), (std::vector<std::string>{MessageUtf8(116), MessageUtf8(48)}));
    EXPECT_EQ(platform.messageBoxes[1].caption, MessageUtf8(9));
    EXPECT_TRUE(platform.eventLoopRan);
    EXPECT_EQ(mainCaption, "a.txt - Velupage");
    EXPECT_EQ(Read(root + "a.pdf"), "the old result");
    EXPECT_TRUE(platform.launches.empty());
    // Allowed by the qualifier, it is replaced.
    platform.messageBoxes.clear();
    EXPECT_EQ(Run({"-OVERWRITE", input}), 0);
    // The old content was no PDF, so acceptance by qpdf proves that the file was replaced.
    EXPECT_TRUE(QpdfAccepts(root + "a.pdf"));
}

// An existing file is converted even when its name holds a dash, an @ or a star, and a folder
// stands for the files in it. The last argument has an @ but names no file, so it is taken for a
// steering file: that gives a box, yet the exit code stays 0.
TEST_F(ApplicationTest, WhatEachArgumentIs) {
    const std::string input = WriteText("a.txt");
    const std::string dashed = WriteText("-dashed.txt");
    WriteText("docs/one.txt");
    WriteText("docs/two.txt");
    const std::string at = WriteText("mail@home.txt");
    const std::string star = WriteText("x*y.txt");
    // Keeps the run from opening a viewer for its result.
    platform.settings.file["/DragAndDrop/ViewResults"] = "No";
    EXPECT_EQ(Run({input, dashed, root + "docs", at, star, "someone@example"}), 0);
    for (const char* pdf :
         {"a.pdf", "-dashed.pdf", "docs/one.pdf", "docs/two.pdf", "mail@home.pdf", "x*y.pdf"}) {
        EXPECT_TRUE(QpdfAccepts(root + pdf)) << pdf;
    }
    EXPECT_EQ(Captions(), std::vector<std::string>{"Steering files not yet supported"});
    EXPECT_EQ(platform.messageBoxes[0].caption, "Velupage");
}

TEST_F(ApplicationTest, AMissingFileIsToldAndCountsAsAFailure) {
    const std::string input = WriteText("a.txt");
    platform.settings.file["/DragAndDrop/ViewResults"] = "No";
    // One missing file makes the exit code 1 but does not hold up the others: a.txt is still
    // converted and the main window stays closed.
    EXPECT_EQ(Run({root + "gone.txt", input}), 1);
    EXPECT_EQ(Captions(), std::vector<std::string>{
                              FillPlaceholder(MessageUtf8(49), "ffffff", root + "gone.txt")});
    EXPECT_TRUE(QpdfAccepts(root + "a.pdf"));
    EXPECT_FALSE(platform.eventLoopRan);
    // A name with a double quote cannot be part of the window's list.
    platform.messageBoxes.clear();
    const std::string quoted = WriteText("a\"b.txt");
    // The first run left a.pdf behind. Without the qualifier its existence would add a box of its
    // own and spoil the comparison below.
    EXPECT_EQ(Run({"-OVERWRITE", input, quoted}), 1);
    EXPECT_EQ(Captions(),
              std::vector<std::string>{FillPlaceholder(MessageUtf8(49), "ffffff", quoted)});
    // Nothing found at all: the main window opens.
    platform.messageBoxes.clear();
    EXPECT_EQ(Run({root + "gone.txt"}), 1);
    EXPECT_TRUE(platform.eventLoopRan);
}

TEST_F(ApplicationTest, ARefusedQualifierIsToldAfterTheRunEmptiesTheWindowAndExits2) {
    const std::string input = WriteText("a.txt");
    // With the status window shown, the conversion empties it first, so a line about the qualifier
    // written before that would be lost.
    platform.settings.file["/DragAndDrop/ViewStatusWindow"] = "Yes";
    platform.settings.file["/DragAndDrop/ViewResults"] = "No";
    std::vector<std::string> lines;
    // Must come before the run, because the refusal is also written to stderr.
    testing::internal::CaptureStderr();
    // The refused qualifier decides the exit code, although the file itself is converted.
    EXPECT_EQ(Run({"/NOSUCH", input}), 2);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("Failed to parse - /NOSUCH"),
              std::string::npos);
    EXPECT_TRUE(QpdfAccepts(root + "a.pdf"));
    ASSERT_GT(TheStatusWindow.lines.GetCount(), 0);
    // The line stands first, ahead of what the conversion reports.
    EXPECT_STREQ(TheStatusWindow.lines.GetItem(0)->GetText(), "Failed to parse - /NOSUCH");
}

TEST_F(ApplicationTest, ThePolicyFileOfTheCommandLineWinsOverTheDefault) {
    const std::string input = WriteText("a.txt");
    const std::string landscape =
        folder.Write("landscape.pol", "Use Landscape mode                        : Yes\n");
    // The extension in capitals checks that a policy file is recognised whatever the case of its
    // ending.
    const std::string portrait =
        folder.Write("portrait.POL", "Use Landscape mode                        : No\n");
    platform.settings.file["/DefaultPolicy/Used"] = "Yes";
    platform.settings.file["/DefaultPolicy/File"] = landscape;
    platform.settings.file["/DragAndDrop/ViewResults"] = "No";
    EXPECT_EQ(Run({"-OVERWRITE", input, portrait}), 0);
    // The box gives left, bottom, right and top in points: 595 wide and 841 high is an upright
    // page, and the swapped numbers below are a landscape one.
    EXPECT_NE(Read(root + "a.pdf").find("/MediaBox [ 0 0 595 841 ]"), std::string::npos);
    // Without a policy file in the arguments the default counts again, so the earlier run did not
    // change the stored choice. The qualifier is needed here because a.pdf exists by now.
    EXPECT_EQ(Run({"-OVERWRITE", input}), 0);
    EXPECT_NE(Read(root + "a.pdf").find("/MediaBox [ 0 0 841 595 ]"), std::string::npos);
}

TEST_F(ApplicationTest, TheSavedLanguageIsTakenByItsName) {
    // A name that is not known falls back to language 1. As "english" gives 1 too, this table does
    // not tell whether it was matched regardless of case or fell back.
    const struct {
        const char* name;
        int code;
    } cases[] = {{"German", 2}, {"Russian", 8}, {"Other", -1}, {"english", 1}, {"Klingon", 1}};
    // A language chosen before: the main window starts in it ("Other" reads
    // the language file, here none, which it reports).
    platform.settings.file["/Languages/SelectedLanguage"] = "Yes";
    for (const auto& c : cases) {
        platform.settings.file["/Languages/Language"] = c.name;
        // Replaces the script of SetUp. The language is read while the main window is open, and
        // the window is then closed so that the run ends.
        platform.eventLoopScript = [&] {
            EXPECT_EQ(GlobalTextTables().messages.GetLanguage(), c.code) << c.name;
            platform.FindView(102)->PressCloseBox();
        };
        EXPECT_EQ(Run({}), 0);
    }
    // TearDown clears the status window but not the language, so the global tables are put back
    // here.
    SetTextLanguage(1);
}

TEST_F(ApplicationTest, HelpIsAskedForByItsSpellings) {
    // The path of a real file whose name is spelled like a request for help; it must count as a
    // file.
    const std::string fileNamedH = WriteText("-h");
    // Help may be asked for with a slash, one dash or two, in capitals, and behind other
    // arguments. The bare word in a file name or at the end of a path does not count.
    const struct {
        std::vector<std::string> arguments;
        bool help;
    } cases[] = {
        {{"/?"}, true},
        {{"-?"}, true},
        {{"-h"}, true},
        {{"--help"}, true},
        {{"-HELP"}, true},
        {{"a.txt", "/help"}, true},
        {{"/OVERWRITE", "/LOG=x"}, false},
        {{"help.txt"}, false},
        {{"/tmp/help"}, false}, // a path
        {{fileNamedH}, false},
        {{}, false},
    };
    // Catches the usage text until the end of the loop. The check there shows that it was printed,
    // not how often.
    testing::internal::CaptureStdout();
    for (const auto& c : cases) {
        std::vector<const char*> argv = {"velupage"};
        for (const std::string& argument : c.arguments) {
            argv.push_back(argument.c_str());
        }
        // Called directly, since it needs no platform, and with a program name in front as in Run.
        EXPECT_EQ(PrintUsageIfAsked(static_cast<int>(argv.size()), argv.data()), c.help)
            << (c.arguments.empty() ? "" : c.arguments.back());
    }
    EXPECT_NE(testing::internal::GetCapturedStdout().find("Usage"), std::string::npos);
}

} // namespace
} // namespace vpg
