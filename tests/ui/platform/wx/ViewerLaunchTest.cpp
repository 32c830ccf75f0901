/*
 * Runs the result viewer launch of the real wx platform against a fake desktop and checks what the
 * launched program was given. Each test calls either the dialog's ViewPdfResult or the platform's
 * StartProgram, then reads desktop_.Recorded() for the arguments that arrived, or the dialog log
 * for a message. The programs are small shell scripts written into the desktop's folder, so
 * nothing outside it has to be installed.
 */
#include "tests/ui/desktop/TestDialog.h"
#include "tests/ui/platform/wx/FakeDesktop.h"
#include "texts/TextTables.h"
#include "ui/platform/CommandWords.h"
#include "ui/platform/WholeFile.h"
#include "ui/platform/wx/WxPlatform.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace vpg {
namespace {

// The real platform on a desktop of its own; dialogs are answered into a
// log instead of shown.
class ViewerLaunchTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Comes before the platform and the dialog are made, because one test compares a message
        // with its full wording.
        SetTextLanguage(1);
        platform_ = std::make_unique<WxPlatform>(
            (desktop_.GetFolder().GetPath() / "settings.ini").string());
        log_ = (desktop_.GetFolder().GetPath() / "dialogs.log").string();
        platform_->AnswerDialogsInto(log_);
        dialog_ = std::make_unique<TestDialog>(*platform_);
        dialog_->LoadProgramSettings();
    }

    // The order matters: members are destroyed in reverse, so the dialog goes before the platform
    // it refers to, and the desktop's folder goes last.
    FakeDesktop desktop_;
    std::string log_;
    std::unique_ptr<WxPlatform> platform_;
    std::unique_ptr<TestDialog> dialog_;
};

TEST_F(ViewerLaunchTest, AResultOpensThroughTheDesktopsDefaultApplication) {
    const std::string pdf = desktop_.GetFolder().Write("out/my result.pdf", "%PDF-1.3\n%%EOF\n");
    dialog_->ViewPdfResult(String(pdf.c_str()), String());
    const std::string given = desktop_.Recorded();
    // The desktop may be handed a file address or the plain path, and both are accepted; in the
    // address the blank of "my result.pdf" is written as %20.
    const std::string address =
        "file://" + desktop_.GetFolder().GetPath().string() + "/out/my%20result.pdf";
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
    // printf repeats its format for each argument, so the bars show where arguments end: a file
    // name split at its blank would record "/out/a|b.pdf|".
    const std::string script = desktop_.WriteProgram(
        "bin/my viewer", "printf '%s|' \"$@\" > '" + desktop_.GetRecord() + "'\n");
    const std::string command = "'" + script + "' --reuse";
    dialog_->ViewPdfResult(String("/out/a b.pdf"), String(command.c_str()));
    EXPECT_EQ(desktop_.Recorded(), "--reuse|/out/a b.pdf|");
}

TEST_F(ViewerLaunchTest, AChosenProgramIsOneWordOfItsCommandWhateverItsName) {
    for (const std::string name : {"bin/my viewer", "bin/it's \"quoted\"", "bin/back\\slash\ttab",
                                   "bin/caf\xc3\xa9 \xe2\x82\xac"}) {
        const std::string script =
            desktop_.WriteProgram(name, "printf '%s|' \"$@\" > '" + desktop_.GetRecord() + "'\n");
        const std::string command = QuoteCommandWord(script) + " --reuse";
        const LaunchResult result = platform_->StartProgram(command, "/out/a b.pdf");
        ASSERT_TRUE(result.started) << name << " " << result.errorNumber;
        EXPECT_EQ(desktop_.Recorded(), "--reuse|/out/a b.pdf|") << name;
        // Without this, a program that recorded nothing could pass on the record of the name
        // before it.
        std::filesystem::remove(desktop_.GetRecord());
    }
}

} // namespace
} // namespace vpg
