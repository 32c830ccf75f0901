/*
 * Runs the desktop program from start to end against a fake platform, with a script playing the
 * user while the event loop runs. What the program leaves behind, such as saved settings, message
 * boxes and open views, is then read from the same platform object. The second test needs no
 * platform: it checks how the arguments are searched for a help qualifier.
 */
#include "ui/desktop/DesktopProgram.h"
#include "ui/desktop/StatusWindow.h"
#include "ui/platform/fake/FakePlatform.h"
#include "ui/platform/fake/FakeView.h"

#include <gtest/gtest.h>

namespace vpg {
namespace {

TEST(DesktopProgramTest, ClosingTheMainWindowSavesTheSettingsAndEndsTheProgram) {
    FakePlatform platform;
    bool statusWindowHidden = false;
    // The script notes the status window's state in a local because the views are gone once the
    // program returns.
    platform.eventLoopScript = [&] {
        FakeView* status = platform.FindView(StatusWindow::kTemplateId);
        statusWindowHidden = status != nullptr && !status->IsWindowShown();
        FakeView* main = platform.FindView(102);
        ASSERT_NE(main, nullptr);
        EXPECT_TRUE(main->IsWindowShown());
        EXPECT_EQ(main->GetCaption(), "Velupage");
        main->PressCloseBox();
    };
    EXPECT_EQ(RunDesktopProgram(platform), 0);
    EXPECT_TRUE(platform.eventLoopRan);
    EXPECT_TRUE(platform.programEnded);
    EXPECT_TRUE(statusWindowHidden);
    EXPECT_EQ(platform.settings.saves, 1);
    EXPECT_EQ(platform.settings.file["/Languages/Language"], "English");
    EXPECT_TRUE(platform.messageBoxes.empty());
    EXPECT_TRUE(platform.GetViews().empty()); // every window is gone
}

TEST(DesktopProgramTest, HelpIsAskedForByItsQualifiers) {
    const struct {
        // The first entry is the program's own name; help.txt asks for nothing because it lacks a
        // leading sign.
        std::vector<const char*> arguments;
        bool help;
    } cases[] = {
        {{"velupage", "/?"}, true},
        {{"velupage", "-HELP"}, true},
        {{"velupage", "a.txt", "/help"}, true},
        {{"velupage", "/OVERWRITE", "/LOG=x"}, false},
        {{"velupage", "help.txt"}, false},
        {{"velupage"}, false},
    };
    testing::internal::CaptureStdout();
    for (const auto& c : cases) {
        EXPECT_EQ(PrintUsageIfAsked(static_cast<int>(c.arguments.size()), c.arguments.data()),
                  c.help)
            << c.arguments.back();
    }
    EXPECT_NE(testing::internal::GetCapturedStdout().find("Usage"), std::string::npos);
}

} // namespace
} // namespace vpg
