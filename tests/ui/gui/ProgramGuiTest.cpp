#include "tests/ui/gui/GuiTestSupport.h"
#include "ui/desktop/Application.h"
#include "ui/platform/WholeFile.h"
#include "ui/platform/wx/WxPlatform.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/frame.h>
#include <wx/toplevel.h>

namespace vpg {
namespace {

const char* const kArguments[] = {"velupage"};

wxFrame* FindMainWindow() {
    for (wxWindow* window : wxTopLevelWindows) {
        if (auto* frame = dynamic_cast<wxFrame*>(window); frame != nullptr && frame->IsShown()) {
            return frame;
        }
    }
    return nullptr;
}

TEST(ProgramGuiTest, TheProgramEndsWhenItsMainWindowCloses) {
    TestHome home;
    // A language chosen before and no tip: nothing comes before the main window.
    home.GetFolder().Write("config/velupage/settings.ini",
                           "[Languages]\nSelectedLanguage=Yes\n[Dialogs]\nShowTipsOnStartup=No\n");
    WxPlatform platform(home.SettingsPath());
    bool shown = false;
    wxTheApp->CallAfter([&] {
        Settle();
        wxFrame* main = FindMainWindow();
        shown = main != nullptr && main->GetTitle() == "Velupage";
        if (main != nullptr) {
            main->Close(); // as the close box does
        }
    });
    EXPECT_EQ(RunDesktopProgram(platform, 1, kArguments), 0);
    EXPECT_TRUE(shown);
    Settle();
    EXPECT_EQ(FindMainWindow(), nullptr);
    // The settings were saved at the end: a fresh home has the defaults.
    std::string settings;
    ASSERT_EQ(ReadWholeFile(home.SettingsPath(), settings), 0);
    EXPECT_NE(settings.find("Left=-1 \n"), std::string::npos);
    EXPECT_NE(settings.find("Delimter=\"\\t\"\n"), std::string::npos) << settings;
    EXPECT_NE(settings.find("Language=English\n"), std::string::npos);
    EXPECT_NE(settings.find("AlwaysReload=Yes\n"), std::string::npos);
    EXPECT_NE(settings.find("[Policy]\nMRU00=\n"), std::string::npos);
}

} // namespace
} // namespace vpg
