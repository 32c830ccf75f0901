/*
 * Opens files by address on a made-up desktop whose only registered viewer is a recording script.
 * A PDF must reach that script, and a type without a default must be refused with an error number.
 */
#include "ui/platform/wx/DesktopApplications.h"
#include "tests/ui/platform/wx/FakeDesktop.h"

#include <gtest/gtest.h>

namespace vpg {
namespace {

TEST(DesktopApplicationsTest, AResultOpensWithTheDefaultApplication) {
    FakeDesktop desktop;
    // The space in the folder name shows up as %20 in the address, so the two forms differ.
    const std::string pdf = desktop.GetFolder().Write("My Files/result.pdf", "%PDF-1.3\n%%EOF\n");
    const std::string address =
        "file://" + desktop.GetFolder().GetPath().string() + "/My%20Files/result.pdf";
    const LaunchResult result = OpenWithDesktopDefault(address);
    ASSERT_TRUE(result.started) << result.errorNumber;
    const std::string given = desktop.Recorded();
    // The viewer may be given the address or the plain path; either names the right file.
    EXPECT_TRUE(given == address || given == pdf) << given;
    EXPECT_EQ(FindDesktopDefault(".pdf"), desktop.GetViewer());
}

TEST(DesktopApplicationsTest, AFileWithoutADefaultApplicationIsRefused) {
    FakeDesktop desktop;
    desktop.GetFolder().Write("x.qqunknown", "?");
    const LaunchResult result =
        OpenWithDesktopDefault("file://" + desktop.GetFolder().GetPath().string() + "/x.qqunknown");
    EXPECT_FALSE(result.started);
    EXPECT_NE(result.errorNumber, 0);
    EXPECT_EQ(FindDesktopDefault(".qqunknown"), "");
    // A scheme, written with its colon, is looked up as well as a file extension, and an unknown
    // one gives an empty string.
    EXPECT_EQ(FindDesktopDefault("qqunknownscheme:"), "");
}

} // namespace
} // namespace vpg
