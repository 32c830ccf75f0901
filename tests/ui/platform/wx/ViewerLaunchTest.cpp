#include "tests/foundation/TemporaryFolder.h"
#include "tests/ui/desktop/TestDialog.h"
#include "texts/TextTables.h"
#include "ui/platform/WholeFile.h"
#include "ui/platform/wx/WxPlatform.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <sys/stat.h>
#include <thread>

namespace vpg {
namespace {

// The real platform with a desktop of its own, whose default application
// for PDF files writes down what it was given; dialogs are answered into a
// log instead of shown.
class ViewerLaunchTest : public ::testing::Test {
protected:
    void SetUp() override {
        SetTextLanguage(1);
        record_ = (folder_.GetPath() / "record").string();
        const std::string viewer =
            folder_.Write("bin/fake-viewer", "#!/bin/sh\nprintf '%s' \"$1\" > '" + record_ + "'\n");
        chmod(viewer.c_str(), 0755);
        folder_.Write("data/applications/fake-viewer.desktop",
                      "[Desktop Entry]\nType=Application\nName=Fake viewer\nExec=" + viewer +
                          " %u\nMimeType=application/pdf;\n");
        folder_.Write("config/mimeapps.list",
                      "[Default Applications]\napplication/pdf=fake-viewer.desktop\n");
        setenv("XDG_DATA_HOME", (folder_.GetPath() / "data").c_str(), 1);
        setenv("XDG_CONFIG_HOME", (folder_.GetPath() / "config").c_str(), 1);
        setenv("XDG_DATA_DIRS", "/usr/share", 1);
        platform_ = std::make_unique<WxPlatform>((folder_.GetPath() / "settings.ini").string());
        log_ = (folder_.GetPath() / "dialogs.log").string();
        platform_->AnswerDialogsInto(log_);
        dialog_ = std::make_unique<TestDialog>(*platform_);
        dialog_->LoadProgramSettings();
    }

    std::string WaitFor(const std::string& path) {
        for (int i = 0; i < 300 && !std::filesystem::exists(path); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        std::string bytes;
        ReadWholeFile(path, bytes);
        return bytes;
    }

    TemporaryFolder folder_;
    std::string record_;
    std::string log_;
    std::unique_ptr<WxPlatform> platform_;
    std::unique_ptr<TestDialog> dialog_;
};

TEST_F(ViewerLaunchTest, AResultOpensThroughTheDesktopsDefaultApplication) {
    const std::string pdf = folder_.Write("out/my result.pdf", "%PDF-1.3\n%%EOF\n");
    dialog_->ViewPdfResult(String(pdf.c_str()), String());
    const std::string given = WaitFor(record_);
    const std::string address = "file://" + folder_.GetPath().string() + "/out/my%20result.pdf";
    EXPECT_TRUE(given == address || given == pdf) << given;
    EXPECT_FALSE(std::filesystem::exists(log_)); // no message
    EXPECT_STREQ(dialog_->Settings.ViewPdfCommand.GetText(), "");
}

TEST_F(ViewerLaunchTest, AViewerThatIsMissingIsMessage47) {
    dialog_->ViewPdfResult(String("/out/r.pdf"), String("no-such-viewer --page 1"));
    std::string log;
    ReadWholeFile(log_, log);
    EXPECT_EQ(log, "message box\ncaption: Error launching browser\n"
                   "text: Command \"no-such-viewer --page 1 /out/r.pdf\" failed.\n"
                   "  Error code=2\n\n");
}

TEST_F(ViewerLaunchTest, TheUsersViewerGetsTheFileAsItsLastArgument) {
    const std::string script =
        folder_.Write("bin/my viewer", "#!/bin/sh\nprintf '%s|' \"$@\" > '" + record_ + "'\n");
    chmod(script.c_str(), 0755);
    const std::string command = "'" + script + "' --reuse";
    dialog_->ViewPdfResult(String("/out/a b.pdf"), String(command.c_str()));
    EXPECT_EQ(WaitFor(record_), "--reuse|/out/a b.pdf|");
}

} // namespace
} // namespace vpg
