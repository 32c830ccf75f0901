/*
 * Shows the status window on the real toolkit and reads back what its text control displays. Text
 * goes in through AddText and comes out line by line from the wxTextCtrl underneath, first for a
 * few awkward strings and then for a long run. Create has to come before the view is fetched, and
 * the view is shown before text is added.
 */
#include "tests/ui/gui/GuiTestSupport.h"
#include "texts/TextTables.h"
#include "ui/desktop/StatusWindow.h"
#include "ui/platform/wx/WxPlatform.h"
#include "ui/platform/wx/WxScreenshot.h"
#include "ui/platform/wx/WxView.h"

#include <gtest/gtest.h>
#include <wx/image.h>
#include <wx/textctrl.h>

namespace vpg {
namespace {

TEST(StatusWindowGuiTest, ItsLinesShowAsLinesAndNothingIsClipped) {
    TestHome home;
    WxPlatform platform(home.SettingsPath());
    SetTextLanguage(1);
    StatusWindow status;
    status.Create(platform);
    auto* view = dynamic_cast<WxView*>(status.GetView());
    ASSERT_NE(view, nullptr);
    view->ShowWindow(true);
    status.AddText("a\nb");
    // Mixes both encodings in one string: the first accented letter is the UTF-8 pair c3 a9, the
    // later two are single e9 bytes.
    status.AddText("INFO: Converting /tmp/caf\xc3\xa9 \xe9t\xe9.txt");
    Settle();

    auto* edit = dynamic_cast<wxTextCtrl*>(view->GetControlWindow(StatusWindow::kTextControl));
    ASSERT_NE(edit, nullptr);
    // "a\nb" is two lines, not four: each "\r\r\n" is one break.
    EXPECT_EQ(edit->GetLineText(0), "a");
    EXPECT_EQ(edit->GetLineText(1), "b");
    // Engine bytes: UTF-8 kept, the other bytes read as Windows-1252.
    EXPECT_EQ(edit->GetLineText(2).utf8_string(),
              "INFO: Converting /tmp/caf\xc3\xa9 \xc3\xa9t\xc3\xa9.txt");
    // "a\nb" gives two lines and the INFO text one; the break after it opens the empty fourth.
    EXPECT_EQ(edit->GetNumberOfLines(), 4); // the last line is empty
    EXPECT_EQ(view->GetCaption(), "Status window");
    EXPECT_TRUE(ClippedControls(view->GetWindow()).empty());

    // Lower right corner, 30 pixels in.
    const Rect desktop = platform.GetDesktopArea();
    const Point position = view->GetPosition();
    const Size size = view->GetSize();
    // With a desktop 1920 wide starting at 0, the right edge should be at 1890, and 1888 to 1892
    // passes.
    EXPECT_NEAR(position.x + size.width, desktop.x + desktop.width - 30, 2);
    EXPECT_NEAR(position.y + size.height, desktop.y + desktop.height - 30, 2);

    const std::string picture = ScreenshotPath("132-status-window");
    ASSERT_TRUE(SaveScreenshot(*view, picture));
    wxImage image;
    ASSERT_TRUE(image.LoadFile(picture, wxBITMAP_TYPE_PNG));
    EXPECT_EQ(image.GetWidth(), size.width);
    EXPECT_EQ(image.GetHeight(), size.height);
    status.DestroyWindow();
}

TEST(StatusWindowGuiTest, ALongRunKeepsTheShownTextShort) {
    TestHome home;
    WxPlatform platform(home.SettingsPath());
    SetTextLanguage(1);
    StatusWindow status;
    status.Create(platform);
    status.GetView()->ShowWindow(true);
    // The 1500 lines hold 49890 characters even without their breaks, so the limit of 21000 below
    // can be met only if older text is dropped.
    for (int i = 0; i < 1500; ++i) {
        status.AddText(("Line " + std::to_string(i) + " of a long batch of files").c_str());
    }
    auto* view = dynamic_cast<WxView*>(status.GetView());
    auto* edit = dynamic_cast<wxTextCtrl*>(view->GetControlWindow(StatusWindow::kTextControl));
    EXPECT_LT(edit->GetLastPosition(), 21000);
    // The last line is the empty one after the final break, so the newest text is at the count
    // minus two.
    EXPECT_EQ(edit->GetLineText(edit->GetNumberOfLines() - 2),
              "Line 1499 of a long batch of files");
    status.DestroyWindow();
}

} // namespace
} // namespace vpg
