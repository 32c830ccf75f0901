/*
 * Feeds messages to a status window on a fake platform and checks the two things it keeps: the
 * list of lines and the text shown in the control. The tests act through AddText or through clicks
 * on the fake view, then read back the list, the text, the owner's settings or the saved file. The
 * owner is the link to settings, language and output file name, so tests that depend on these set
 * it before they show the window or click. File dialogs take their answers from queues that must
 * be filled before the click.
 */
#include "ui/desktop/StatusWindow.h"
#include "engine/context/Context.h"
#include "tests/foundation/TemporaryFolder.h"
#include "tests/ui/desktop/TestDialog.h"
#include "texts/TextTables.h"
#include "texts/TextsUtf8.h"
#include "ui/platform/WholeFile.h"
#include "ui/platform/fake/FakePlatform.h"
#include "ui/platform/fake/FakeView.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace vpg {
namespace {

class StatusWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        SetTextLanguage(1);
        status.Create(platform);
        view = platform.FindView(StatusWindow::kTemplateId);
        // The placement cases count with this size: on a desktop 1280 wide, the lower right corner
        // is 1280 - 500 - 30 = 750.
        view->SetSize({500, 300});
    }

    std::string Line(int i) const { return status.lines.GetItem(i)->GetText(); }

    FakePlatform platform;
    StatusWindow status;
    FakeView* view = nullptr;
};

TEST_F(StatusWindowTest, MessagesBecomeLinesOfTheShownText) {
    // The count is that of the list, not of the breaks in the text: an empty message shows one
    // break but adds no entry. Of twelve lines in a single message the first nine come through and
    // the rest are dropped.
    const struct {
        const char* message;
        const char* shown;
        int lines;
    } cases[] = {
        {"a\nb", "a\r\r\nb\r\r\n", 2},
        {"\n  x \t", "\r\r\nx\r\r\n", 1}, // the break before x is kept
        {"  only  ", "only\r\r\n", 1},
        {"", "\r\r\n", 0},               // nothing to add but an empty line
        {"a\n\nb", "a\r\r\nb\r\r\n", 2}, // an empty line between adds nothing
        {"1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n11\n12",
         "1\r\r\n2\r\r\n3\r\r\n4\r\r\n5\r\r\n6\r\r\n7\r\r\n8\r\r\n9\r\r\n", 9},
    };
    for (const auto& c : cases) {
        status.Clear();
        status.AddText(c.message);
        EXPECT_EQ(status.text, c.shown) << c.message;
        EXPECT_EQ(status.lines.GetCount(), c.lines) << c.message;
    }
    // The window shows it at once, with its end in view.
    EXPECT_EQ(view->GetText(StatusWindow::kTextControl), status.text);
    EXPECT_GT(view->FindControl(StatusWindow::kTextControl)->scrolledToEnd, 0);
    // The repaint has to come last, when the new text and the scroll position are already in
    // place.
    EXPECT_EQ(view->GetCalls().back(), "RepaintNow");
}

TEST_F(StatusWindowTest, MessageTextsShowInTheirLanguageAlsoBeforeTheMainWindowHasOne) {
    SetTextLanguage(8); // as a command-line run sets it, without a main window
    status.AddText(GetMessageText(48));
    EXPECT_EQ(view->GetText(StatusWindow::kTextControl), MessageUtf8(48) + "\r\r\n");
    // The language is not part of the fixture, so it is set back for whatever runs next.
    SetTextLanguage(1);
}

TEST_F(StatusWindowTest, FromTwentyThousandCharactersTheLastFiftyLinesAreShown) {
    const std::string line(99, 'x');
    int added = 0;
    // A line takes 99 characters, its number and a break of three, 103 to 105 in all. The loop
    // ends after 192 lines with 20,050 characters, before any further message could find the text
    // over the limit and shorten it.
    while (status.text.size() < 19999) {
        status.AddText((line + std::to_string(added++)).c_str());
    }
    // Cuts the shown text alone; the list keeps its 192 entries.
    status.text.resize(19999); // 19,999 is still below the limit
    // The length is measured before the message is added: 19,999 passes, and the eight new
    // characters bring the text to 20,007.
    status.AddText("below");
    EXPECT_EQ(status.text.substr(status.text.size() - 8), "below\r\r\n");
    // Now the text is over the limit, so it is built anew from the list, with this message as the
    // last of the fifty lines.
    status.AddText("rebuilt");
    std::string expected;
    // With 194 entries in the list these are the entries 144 to 193.
    for (int i = status.lines.GetCount() - 50; i < status.lines.GetCount(); ++i) {
        expected += Line(i) + "\r\r\n";
    }
    EXPECT_EQ(status.text, expected);
    EXPECT_EQ(status.lines.GetCount(), added + 2); // the list keeps every line
    status.Clear();
    EXPECT_EQ(status.text, "");
    EXPECT_EQ(status.lines.GetCount(), 0);
}

TEST_F(StatusWindowTest, PostStatusMessageReachesTheProgramsWindow) {
    // This is the program's one window, not the fixture's status. It is emptied before and after,
    // so that lines from other tests and from this one do not mix.
    TheStatusWindow.Clear();
    PostStatusMessage("ERROR: one\nINFO: two");
    EXPECT_EQ(TheStatusWindow.text, "ERROR: one\r\r\nINFO: two\r\r\n");
    TheStatusWindow.Clear();
}

TEST_F(StatusWindowTest, TheButtonsClearCloseAndRememberTheCheckBox) {
    auto owner = std::make_unique<TestDialog>(platform);
    owner->LoadProgramSettings();
    status.owner = owner.get();
    view->ShowWindow(true);
    status.AddText("a");
    view->Click(StatusWindow::kClearButton);
    EXPECT_EQ(view->GetText(StatusWindow::kTextControl), "");
    EXPECT_EQ(status.lines.GetCount(), 0);

    view->Click(StatusWindow::kCloseAutomaticallyControl);
    // The click writes the setting at once, without waiting for the window to close.
    EXPECT_EQ(owner->Settings.AutoCloseStatus, 1);

    view->Move({100, 200});
    view->Click(StatusWindow::kCloseButton);
    EXPECT_FALSE(view->IsWindowShown());
    // The place is taken over into the settings on closing; the move above has to come first.
    EXPECT_EQ(owner->Settings.StatusLeft, 100);
    EXPECT_EQ(owner->Settings.StatusTop, 200);
    // Hidden, not emptied: the lines stay.
    status.AddText("kept");
    view->ShowWindow(true);
    // The list was emptied by the Clear button, so the one entry is the line added while the
    // window was hidden.
    EXPECT_EQ(status.lines.GetCount(), 1);
    EXPECT_EQ(view->GetPosition(), (Point{100, 200}));
}

TEST_F(StatusWindowTest, TheWindowIsPlacedOnTheDesktop) {
    auto owner = std::make_unique<TestDialog>(platform);
    owner->LoadProgramSettings();
    status.owner = owner.get();
    // A left of -1 is enough for the corner, whatever the top says. A place too far out is pulled
    // back until the window just fits, without the margin of 30: 1280 - 500 = 780 and 1024 - 300 =
    // 724.
    const struct {
        int left;
        int top;
        Point placed;
    } cases[] = {
        {-1, -1, {1280 - 500 - 30, 1024 - 300 - 30}}, // the lower right corner
        {-1, 50, {750, 694}},
        {10, 20, {10, 20}},
        {0, 0, {0, 0}},
        {900000, 900000, {780, 724}}, // kept on the desktop
    };
    for (const auto& c : cases) {
        owner->Settings.StatusLeft = c.left;
        owner->Settings.StatusTop = c.top;
        // Showing places the window anew on each round, although it is already visible from the
        // one before.
        view->ShowWindow(true);
        EXPECT_EQ(view->GetPosition(), c.placed) << c.left << "," << c.top;
    }
    // Where windows cannot know their place (Wayland), nothing is placed or kept.
    platform.knowsWindowPositions = false;
    // The cases above have left their moves in the record, which would fail the check below.
    view->ClearCalls();
    view->ShowWindow(true);
    view->Click(StatusWindow::kCloseButton);
    for (const std::string& call : view->GetCalls()) {
        // rfind from position 0 tests the beginning of the call: 0 would mean that it starts with
        // "Move".
        EXPECT_NE(call.rfind("Move", 0), 0u) << call;
    }
    // Still the value of the last case. Had closing stored the window's place, it would be 780.
    EXPECT_EQ(owner->Settings.StatusLeft, 900000);
}

TEST_F(StatusWindowTest, ShowingAppliesTheTextsOfTheOwnersLanguage) {
    auto owner = std::make_unique<TestDialog>(platform);
    status.owner = owner.get();
    owner->CurrentLanguage = 1;
    // A wrong text put in beforehand proves that showing writes the controls, rather than finding
    // them right already.
    view->SetText(StatusWindow::kSaveButton, "stale");
    view->ShowWindow(true);
    EXPECT_EQ(status.language, 1);
    EXPECT_EQ(view->GetCaption(), "Status window");
    EXPECT_EQ(view->GetText(StatusWindow::kSaveButton), "Save to file");
    EXPECT_EQ(view->GetText(StatusWindow::kCloseAutomaticallyControl),
              "Close automatically on completion");
}

// Adds a real folder on disk: the dialogs are faked, but the log files are written and read back.
class StatusSaveTest : public StatusWindowTest {
protected:
    std::string Saved(const std::string& path) {
        std::string bytes;
        ReadWholeFile(path, bytes);
        return bytes;
    }
    TemporaryFolder folder;
};

TEST_F(StatusSaveTest, EveryLineSinceTheLastClearIsSaved) {
    auto owner = std::make_unique<TestDialog>(platform);
    Context context(3, 3);
    owner->Context = &context;
    status.owner = owner.get();
    // The proposal in the dialog is derived from this name: its folder "out/" becomes the starting
    // folder, and "result.pdf" becomes "result.log".
    context.fileState.firstOutputFileName.Assign((folder.GetPath() / "out/result.pdf").c_str());
    for (int i = 0; i < 300; ++i) {
        // The byte 0xff cannot occur in UTF-8. It has to reach the file unchanged, not replaced or
        // dropped.
        status.AddText(("line " + std::to_string(i) + " \xff").c_str());
    }
    const std::string chosen = (folder.GetPath() / "result").string();
    platform.saveDialogAnswers.push_back(chosen);
    view->Click(StatusWindow::kSaveButton);
    ASSERT_EQ(platform.fileDialogs.size(), 1u);
    const FileDialogRequest& request = platform.fileDialogs[0].request;
    EXPECT_EQ(request.folder, (folder.GetPath() / "out").string() + "/");
    EXPECT_EQ(request.fileName, "result.log");
    EXPECT_EQ(request.filter, "Log files (*.log)|*.log|All files (*.*)|*.*|");
    const std::string saved = Saved(chosen + ".log");
    // In the file a line ends in a single \n, not in the \r\r\n of the shown text.
    EXPECT_EQ(saved.substr(0, 13), "line 0 \xff\nline");
    EXPECT_EQ(std::count(saved.begin(), saved.end(), '\n'), 300);
}

TEST_F(StatusSaveTest, TheExtensionIsAddedBeforeTheReplaceQuestion) {
    status.AddText("new");
    const struct {
        std::string chosen;
        std::string written;
    } cases[] = {
        {"result.txt", "result.txt"},
        {"my.dir/result", "my.dir/result.log"}, // a dot in the folder is no extension
        {"plain", "plain.log"},
    };
    // Saving does not create folders, so this one has to exist before its case runs.
    std::filesystem::create_directories(folder.GetPath() / "my.dir");
    for (const auto& c : cases) {
        // One answer for one click; the dialog takes it from the queue.
        platform.saveDialogAnswers.push_back((folder.GetPath() / c.chosen).string());
        view->Click(StatusWindow::kSaveButton);
        EXPECT_EQ(Saved((folder.GetPath() / c.written).string()), "new\n") << c.chosen;
    }
    EXPECT_TRUE(platform.replaceQuestions.empty());

    // An existing file is asked about under its final name; No offers the dialog again.
    const std::string existing = folder.Write("old.log", "old\n");
    // A single answer is queued. After the No the dialog comes up a second time, finds no answer
    // and counts as cancelled, which ends the saving.
    platform.saveDialogAnswers = {(folder.GetPath() / "old").string()};
    platform.replaceAnswers = {false};
    view->Click(StatusWindow::kSaveButton);
    EXPECT_EQ(platform.replaceQuestions, std::vector<std::string>{existing});
    // The last request is the second dialog, which proposes the name with its extension although
    // "old" was chosen.
    EXPECT_EQ(platform.fileDialogs.back().request.fileName, "old.log");
    EXPECT_EQ(Saved(existing), "old\n");
    platform.saveDialogAnswers = {existing};
    platform.replaceAnswers = {true};
    view->Click(StatusWindow::kSaveButton);
    EXPECT_EQ(Saved(existing), "new\n");
}

TEST_F(StatusSaveTest, AFileThatCannotBeWrittenIsMessage69AndTheLinesStay) {
    status.AddText("kept");
    // The folder "missing" is never created, so the file cannot be opened.
    platform.saveDialogAnswers.push_back((folder.GetPath() / "missing/x.log").string());
    view->Click(StatusWindow::kSaveButton);
    ASSERT_EQ(platform.messageBoxes.size(), 1u);
    EXPECT_EQ(platform.messageBoxes[0].caption, "Output File Error");
    EXPECT_EQ(platform.messageBoxes[0].text,
              "*** Failed to open log file : " + (folder.GetPath() / "missing/x.log").string() +
                  " ***");
    EXPECT_EQ(status.lines.GetCount(), 1);
    // Cancelling writes nothing and says nothing.
    view->Click(StatusWindow::kSaveButton);
    EXPECT_EQ(platform.messageBoxes.size(), 1u);
}

} // namespace
} // namespace vpg
