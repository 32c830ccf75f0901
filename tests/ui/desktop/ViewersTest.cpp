/*
 * Checks how the dialog opens web pages, results and the manual, and how it finds the programs for
 * them. A request goes from the dialog to the fake platform, which records it in launches and
 * answers from launchResults; with that queue empty, the start succeeds. Failures and missing
 * names end in a message box. Launches and boxes pile up within a test, so the expected counts
 * include earlier steps unless the list was cleared. Programs known to the desktop are entered in
 * defaultApplications by extension or scheme.
 */
#include "tests/foundation/TemporaryFolder.h"
#include "tests/ui/desktop/TestDialog.h"
#include "texts/TextTables.h"
#include "ui/platform/fake/FakePlatform.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <memory>
#include <unistd.h>

namespace vpg {
namespace {

class ViewersTest : public ::testing::Test {
protected:
    void SetUp() override {
        SetTextLanguage(1);
        dialog = std::make_unique<TestDialog>(platform);
        dialog->LoadProgramSettings();
    }

    FakePlatform platform;
    std::unique_ptr<TestDialog> dialog;
};

TEST_F(ViewersTest, LocalFilesBecomeFileAddresses) {
    // Letters, digits and the characters / - . _ ~ stay as they are, and other bytes are written
    // as % and two digits. The accented letter has two bytes in UTF-8 and so becomes %C3%A9.
    const struct {
        const char* file;
        const char* url;
    } cases[] = {
        {"/home/u/My Files/a#1.html", "file:///home/u/My%20Files/a%231.html"},
        {"/x/caf\xc3\xa9:%?.pdf", "file:///x/caf%C3%A9%3A%25%3F.pdf"},
        {"/A-Z.a_z~0/9", "file:///A-Z.a_z~0/9"},
    };
    for (bool prefix : {false, true}) { // the prefix setting changes nothing here
        dialog->Settings.AddUrlPrefix = prefix;
        for (const auto& c : cases) {
            String url;
            dialog->LocalFileUrl(String(c.file), url);
            EXPECT_STREQ(url.GetText(), c.url);
        }
    }
    // A long path is not cut, and a relative one is made absolute.
    const std::string longName = "/" + std::string(600, 'n') + ".pdf";
    String url;
    dialog->LocalFileUrl(String(longName.c_str()), url);
    EXPECT_EQ(url.GetLength(), static_cast<int>(longName.size()) + 7);
    char folder[4096];
    ASSERT_NE(getcwd(folder, sizeof folder), nullptr);
    dialog->LocalFileUrl(String("rel.pdf"), url);
    // The folder depends on where the test is run, so just the end and the beginning are compared.
    EXPECT_EQ(std::string(url.GetText()).substr(url.GetLength() - 8), "/rel.pdf");
    EXPECT_EQ(std::string(url.GetText()).rfind("file:///", 0), 0u);
}

TEST_F(ViewersTest, LinksToTheMakersSiteCarryProductVersionAndLanguage) {
    // An address of the site with a query gets product, version and language, or the language
    // alone where the first two are there already. Without a query, or on another site, it stays
    // as it is. Language 1 leaves the value after "l=" empty.
    const struct {
        const char* url;
        int language;
        const char* shown;
    } cases[] = {
        {"https://www.velupage.org/velupage/?home", 1,
         "https://www.velupage.org/velupage/?home&p=Velupage&v=0.9.0.9&l="},
        {"https://www.velupage.org/velupage/?home", 7,
         "https://www.velupage.org/velupage/?home&p=Velupage&v=0.9.0.9&l=sw"},
        {"https://www.velupage.org/cgi-local/checkversion.pl?p=Velupage&v=0.9.0.9", 2,
         "https://www.velupage.org/cgi-local/checkversion.pl?p=Velupage&v=0.9.0.9&l=g"},
        {"https://www.velupage.org/velupage/", 9, "https://www.velupage.org/velupage/"},
        {"https://example.org/?q=1", 3, "https://example.org/?q=1"},
    };
    dialog->Settings.UseDde = 1;
    for (const auto& c : cases) {
        // Cleared on each round, so that the launch at index 0 belongs to this case.
        platform.launches.clear();
        dialog->CurrentLanguage = c.language;
        dialog->ShowUrl(String(c.url), String());
        ASSERT_EQ(platform.launches.size(), 1u);
        EXPECT_EQ(platform.launches[0].argument, c.shown);
    }
}

TEST_F(ViewersTest, PagesOpenThroughTheDefaultBrowserOrTheCommand) {
    const String url("https://example.org/");
    // Default browser on: it opens the page; the old watch of it says "Yes".
    dialog->Settings.UseDde = 1;
    // Set to the opposite first, so that the "Yes" below can come from the call alone.
    dialog->Settings.DdeWorking.Assign("No");
    dialog->ShowUrl(url, String("mybrowser"));
    ASSERT_EQ(platform.launches.size(), 1u);
    EXPECT_TRUE(platform.launches[0].defaultApplication);
    EXPECT_STREQ(dialog->Settings.DdeWorking.GetText(), "Yes");
    std::string stored;
    // The new value is also written to the stored settings at once, not just held in the dialog.
    platform.settings.Read("/DDEWorking", stored);
    EXPECT_EQ(stored, "Yes");

    // When the default browser fails, the command is started.
    platform.launches.clear();
    // One failure for the default browser. The queue is then empty, so the command that follows
    // succeeds and no message appears.
    platform.launchResults = {{false, 15}};
    dialog->ShowUrl(url, String("mybrowser --new-window"));
    ASSERT_EQ(platform.launches.size(), 2u);
    EXPECT_FALSE(platform.launches[1].defaultApplication);
    // The command keeps its own options; the address is passed separately as the argument.
    EXPECT_EQ(platform.launches[1].command, "mybrowser --new-window");
    EXPECT_EQ(platform.launches[1].argument, "https://example.org/");
    EXPECT_TRUE(platform.messageBoxes.empty());

    // Default browser off: the command at once, an empty one meaning the default.
    dialog->Settings.UseDde = 0;
    platform.launches.clear();
    dialog->ShowUrl(url, String("mybrowser"));
    // Even with the default browser switched off it is used here, as there is no command to start.
    dialog->ShowUrl(url, String());
    ASSERT_EQ(platform.launches.size(), 2u);
    EXPECT_FALSE(platform.launches[0].defaultApplication);
    EXPECT_TRUE(platform.launches[1].defaultApplication);

    // No address: message 45, nothing started.
    platform.launches.clear();
    dialog->ShowUrl(String(), String("mybrowser"));
    EXPECT_TRUE(platform.launches.empty());
    ASSERT_EQ(platform.messageBoxes.size(), 1u);
    EXPECT_EQ(platform.messageBoxes[0].text, "No URL supplied.  Cannot launch browser");
}

TEST_F(ViewersTest, AProgramThatDoesNotStartIsMessage47AndTheRunGoesOn) {
    // The code given by the platform is passed through to the message: ENOENT is 2, and EACCES
    // below is 13.
    platform.launchResults = {{false, ENOENT}};
    dialog->ViewPdfResult(String("/out/my result.pdf"), String("/no/such/viewer"));
    ASSERT_EQ(platform.messageBoxes.size(), 1u);
    EXPECT_EQ(platform.messageBoxes[0].caption, "Error launching browser");
    // The message joins command and argument with a space for reading; it puts no quotes around
    // the path with the space.
    EXPECT_EQ(platform.messageBoxes[0].text,
              "Command \"/no/such/viewer /out/my result.pdf\" failed.\n  Error code=2");
    EXPECT_EQ(platform.messageBoxes[0].kind, MessageBoxKind::Warning);

    platform.launchResults = {{false, EACCES}};
    // With this at 0 the command is the first thing tried, so the one queued failure hits it and
    // not the default browser.
    dialog->Settings.UseDde = 0;
    dialog->ShowUrl(String("https://example.org/"), String("locked-browser"));
    ASSERT_EQ(platform.messageBoxes.size(), 2u);
    EXPECT_EQ(platform.messageBoxes[1].text,
              "Command \"locked-browser https://example.org/\" failed.\n  Error code=13");
}

TEST_F(ViewersTest, ResultsOpenWithTheUsersViewerElseTheDesktopDefault) {
    dialog->ViewPdfResult(String("/out/a b.pdf"), String("evince --fullscreen"));
    ASSERT_EQ(platform.launches.size(), 1u);
    EXPECT_EQ(platform.launches[0].command, "evince --fullscreen");
    EXPECT_EQ(platform.launches[0].argument, "/out/a b.pdf"); // one unquoted argument

    dialog->ViewPdfResult(String("/out/a b.pdf"), String());
    ASSERT_EQ(platform.launches.size(), 2u);
    EXPECT_TRUE(platform.launches[1].defaultApplication);
    // The desktop's default program gets a file address, while the user's own viewer above gets
    // the plain path.
    EXPECT_EQ(platform.launches[1].argument, "file:///out/a%20b.pdf");
    // The look-up never turns the desktop's viewer into the user's setting.
    EXPECT_STREQ(dialog->Settings.ViewPdfCommand.GetText(), "");

    // The program found for ".pdf" is named in the message, although the start itself goes through
    // the desktop's default.
    platform.defaultApplications[".pdf"] = "/usr/bin/evince";
    platform.launchResults = {{false, 4}};
    dialog->ViewPdfResult(String("/out/x.pdf"), String());
    ASSERT_EQ(platform.messageBoxes.size(), 1u);
    EXPECT_EQ(platform.messageBoxes[0].text,
              "Command \"/usr/bin/evince file:///out/x.pdf\" failed.\n  Error code=4");

    dialog->ViewPdfResult(String(), String("evince"));
    ASSERT_EQ(platform.messageBoxes.size(), 2u);
    EXPECT_EQ(platform.messageBoxes[1].text, "No Filename supplied.  Cannot launch viewer");
    // Two starts above and the one that failed, which is recorded too. The call without a name
    // adds none.
    EXPECT_EQ(platform.launches.size(), 3u);
}

TEST_F(ViewersTest, LookUpsFindTheDesktopsPrograms) {
    String command;
    EXPECT_EQ(dialog->GetPdfViewerCommand(command), 0);
    // With nothing entered for ".pdf", the program for ".doc" is taken instead. Once ".pdf" has an
    // entry, that one comes first.
    platform.defaultApplications[".doc"] = "/usr/bin/office";
    EXPECT_EQ(dialog->GetPdfViewerCommand(command), 1);
    EXPECT_STREQ(command.GetText(), "/usr/bin/office");
    platform.defaultApplications[".pdf"] = "/usr/bin/evince";
    EXPECT_EQ(dialog->GetPdfViewerCommand(command), 1);
    EXPECT_STREQ(command.GetText(), "/usr/bin/evince");
    EXPECT_EQ(dialog->GetTextViewerCommand(command), 0); // ".txt" only

    // The browser: the user's command, else the desktop's; else the user is told.
    EXPECT_EQ(dialog->FindBrowserCommand(command), 1);
    EXPECT_STREQ(command.GetText(), "");
    ASSERT_EQ(platform.messageBoxes.size(), 1u);
    EXPECT_EQ(platform.messageBoxes[0].caption, "Failed to auto-detect default browser");
    // By default a failed search also opens the settings page with code 33; with Tell, below, the
    // message comes alone.
    EXPECT_EQ(dialog->settingsPagesOpened, std::vector<int>{33});
    EXPECT_EQ(dialog->FindBrowserCommand(command, BrowserLookupFailure::Tell), 1);
    EXPECT_EQ(dialog->settingsPagesOpened.size(), 1u); // the viewers page is not opened again
    platform.defaultApplications[".htm"] = "/usr/bin/firefox";
    dialog->FindBrowserCommand(command);
    EXPECT_STREQ(command.GetText(), "/usr/bin/firefox");
    // The user's own command goes before the program entered for ".htm".
    dialog->Settings.BrowserCommand.Assign("mine");
    dialog->FindBrowserCommand(command);
    EXPECT_STREQ(command.GetText(), "mine");
    // One box for each of the two failed searches; the successful ones add none.
    EXPECT_EQ(platform.messageBoxes.size(), 2u);

    EXPECT_EQ(dialog->FindMailClient(command), 1);
    // As with the browser, the result is 1 with nothing found, and the old command "mine" does not
    // linger.
    EXPECT_STREQ(command.GetText(), "");
    platform.defaultApplications["mailto:"] = "/usr/bin/mail-client";
    EXPECT_EQ(dialog->FindMailClient(command), 1);
    EXPECT_STREQ(command.GetText(), "/usr/bin/mail-client");
}

TEST_F(ViewersTest, TheLocalDocumentationLiesBesideTheProgram) {
    String path;
    ASSERT_EQ(dialog->DefaultDocumentationPath(path), 1);
    const std::string text = path.GetText();
    // The 33 characters are the length of the expected ending. What comes before depends on where
    // the program lies.
    EXPECT_EQ(text.substr(text.size() - 33), "/share/doc/velupage/velupage.html");
}

TEST_F(ViewersTest, HelpOpensTheLocalManualOrTheDocumentationPageWhenItIsMissing) {
    TemporaryFolder folder;
    // The space in the name shows that the path is turned into an address before the browser gets
    // it.
    const std::string manual = folder.Write("my manual.html", "<html></html>");
    dialog->Settings.HtmlDocumentation.Assign(manual.c_str());
    dialog->Settings.BrowserCommand.Assign("firefox");
    dialog->Settings.UseDde = 0;
    dialog->ShowLocalDocumentation();
    ASSERT_EQ(platform.launches.size(), 1u);
    EXPECT_EQ(platform.launches[0].command, "firefox");
    EXPECT_EQ(platform.launches[0].argument,
              "file://" + folder.GetPath().string() + "/my%20manual.html");
    EXPECT_TRUE(platform.messageBoxes.empty());

    // A path longer than the first platform allowed is kept whole.
    const std::string missing = folder.GetPath().string() + "/" + std::string(300, 'm') + ".html";
    dialog->Settings.HtmlDocumentation.Assign(missing.c_str());
    dialog->ShowLocalDocumentation();
    // Still the launch of the first manual: a file that is not there is not handed to the browser.
    EXPECT_EQ(platform.launches.size(), 1u);
    ASSERT_EQ(platform.messageBoxes.size(), 1u);
    EXPECT_EQ(platform.messageBoxes[0].caption, "File location error");
    EXPECT_EQ(platform.messageBoxes[0].text,
              "Can't find requested file \"" + missing + "\"  Change via the Settings Menu");
    // Besides the message, the settings page with code 32 is opened, where the message sends the
    // user to change the path.
    EXPECT_EQ(dialog->settingsPagesOpened, std::vector<int>{32});
}

} // namespace
} // namespace vpg
