#include "ui/platform/wx/DesktopApplications.h"
#include "tests/foundation/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <thread>

namespace vpg {
namespace {

// A desktop of its own: the default application for PDF files is a script
// that writes down what it was given.
class FakeDesktop : public ::testing::Test {
protected:
    void SetUp() override {
        record_ = (folder_.GetPath() / "record").string();
        viewer_ =
            folder_.Write("bin/fake-viewer", "#!/bin/sh\nprintf '%s' \"$1\" > '" + record_ + "'\n");
        chmod(viewer_.c_str(), 0755);
        folder_.Write("data/applications/fake-viewer.desktop",
                      "[Desktop Entry]\nType=Application\nName=Fake viewer\nExec=" + viewer_ +
                          " %u\nMimeType=application/pdf;\n");
        folder_.Write("config/mimeapps.list",
                      "[Default Applications]\napplication/pdf=fake-viewer.desktop\n");
        setenv("XDG_DATA_HOME", (folder_.GetPath() / "data").c_str(), 1);
        setenv("XDG_CONFIG_HOME", (folder_.GetPath() / "config").c_str(), 1);
        // The system's folders only for the MIME database; our choice comes first.
        setenv("XDG_DATA_DIRS", "/usr/share", 1);
        setenv("XDG_CONFIG_DIRS", (folder_.GetPath() / "none").c_str(), 1);
    }

    std::string Recorded() {
        for (int i = 0; i < 300 && !std::filesystem::exists(record_); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        std::ifstream in(record_, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), {});
    }

    TemporaryFolder folder_;
    std::string record_;
    std::string viewer_;
};

TEST_F(FakeDesktop, AResultOpensWithTheDefaultApplication) {
    const std::string pdf = folder_.Write("My Files/result.pdf", "%PDF-1.3\n%%EOF\n");
    const std::string address = "file://" + folder_.GetPath().string() + "/My%20Files/result.pdf";
    const LaunchResult result = OpenWithDesktopDefault(address);
    ASSERT_TRUE(result.started) << result.errorNumber;
    const std::string given = Recorded();
    EXPECT_TRUE(given == address || given == pdf) << given;
    EXPECT_EQ(FindDesktopDefault(".pdf"), viewer_);
}

TEST_F(FakeDesktop, AFileWithoutADefaultApplicationIsRefused) {
    folder_.Write("x.qqunknown", "?");
    const LaunchResult result =
        OpenWithDesktopDefault("file://" + folder_.GetPath().string() + "/x.qqunknown");
    EXPECT_FALSE(result.started);
    EXPECT_NE(result.errorNumber, 0);
    EXPECT_EQ(FindDesktopDefault(".qqunknown"), "");
    EXPECT_EQ(FindDesktopDefault("qqunknownscheme:"), "");
}

} // namespace
} // namespace vpg
