/*
 * Drives the About box and the translations box on a fake platform and checks their texts and what
 * their buttons start. A test first queues a modal script, then calls DoModal, during which the
 * script gets the dialog's FakeView to read texts and click buttons. What came of it is read
 * afterwards from the launches and message boxes the platform recorded. The text tables are
 * global, so a language or an entry changed in one test has to be undone before the next one runs.
 */
#include "ui/desktop/AboutDialog.h"
#include "tests/ui/desktop/TestDialog.h"
#include "texts/TextTables.h"
#include "ui/desktop/TranslationsDialog.h"
#include "ui/platform/fake/FakePlatform.h"
#include "ui/platform/fake/FakeView.h"

#include <gtest/gtest.h>

#include <memory>

namespace vpg {
namespace {

class AboutDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        SetTextLanguage(1);
        owner = std::make_unique<TestDialog>(platform);
        owner->LoadProgramSettings();
        // A fixed command, so that a web link shows up in the recorded launches as "firefox".
        owner->Settings.BrowserCommand.Assign("firefox");
        owner->Settings.UseDde = 0;
        owner->CurrentLanguage = 1;
    }
    // Refills the tables, also the entries a test changed.
    void TearDown() override {
        // The detour over language 2 makes the return to 1 a real change of language, even after a
        // test that stayed in language 1 and overwrote single entries.
        SetTextLanguage(2);
        SetTextLanguage(1);
    }

    // Keeps the global tables and the owner's own language number in step; with one of them
    // changed alone, the texts and the owner would disagree about the language.
    void Switch(int language) {
        SetTextLanguage(language);
        owner->CurrentLanguage = language;
    }

    // Declared before the owner, which is built on it: members are destroyed in reverse order, so
    // the platform outlives the dialog.
    FakePlatform platform;
    std::unique_ptr<TestDialog> owner;
};

TEST_F(AboutDialogTest, ShowsTheProductVersionAndMonthInTheCurrentLanguage) {
    // A null caption means that the caption and the home page label are not compared in that
    // language, just the version line. The texts are UTF-8: \xc3\x80 is the capital A with a grave
    // accent, and the blank after it ends the hex escape.
    const struct {
        int language;
        const char* caption;
        const char* versionLine;
        const char* homePageLabel;
    } cases[] = {
        {1, "About Velupage", "Velupage 0.9 - May 2007", "Home page :"},
        {2, nullptr, "Velupage 0.9 - Mai 2007", nullptr},
        {4, "\xc3\x80 propos de Velupage", "Velupage 0.9 - Mai 2007", "Page d'accueil :"},
        {6, nullptr, "Velupage 0.9 - Maggio 2007", nullptr},
    };
    for (const auto& c : cases) {
        Switch(c.language);
        AboutDialog dialog(*owner, nullptr);
        // Capturing by reference works because the script runs inside DoModal of the same pass,
        // while c is still alive.
        platform.modalScripts.push_back([&](FakeView& view) {
            if (c.caption != nullptr) {
                EXPECT_EQ(view.GetCaption(), c.caption);
                EXPECT_EQ(view.GetText(1353), c.homePageLabel);
            }
            EXPECT_EQ(view.GetText(AboutDialog::kVersionLine), c.versionLine);
            EXPECT_EQ(view.GetText(AboutDialog::kHomePageButton),
                      "https://www.velupage.org/velupage/");
            EXPECT_EQ(view.GetText(AboutDialog::kDocumentationButton),
                      "https://www.velupage.org/doco/velupage.html");
            EXPECT_EQ(view.GetText(AboutDialog::kMailButton), "velupage@velupage.org");
            view.Click(kOkButton);
        });
        EXPECT_EQ(dialog.DoModal(), kOkButton);
    }
}

TEST_F(AboutDialogTest, TheLinksOpenTheHomePageTheManualAndAMailToTheMaker) {
    // Registers a program for mail addresses. Without this entry the mail button ends in message
    // boxes, as the next test shows.
    platform.defaultApplications["mailto:"] = "thunderbird";
    AboutDialog dialog(*owner, nullptr);
    platform.modalScripts.push_back([](FakeView& view) {
        // The order of the clicks fixes the order of the launches: 0 is the home page, 1 the
        // manual, 2 the mail.
        view.Click(AboutDialog::kHomePageButton);
        view.Click(AboutDialog::kDocumentationButton);
        view.Click(AboutDialog::kMailButton);
    });
    dialog.DoModal();
    // An ASSERT, because the lines below index the vector and must not run on a shorter one.
    ASSERT_EQ(platform.launches.size(), 3u);
    EXPECT_EQ(platform.launches[0].command, "firefox");
    // The button shows the bare address, but the launched one carries a query with the page, the
    // product and the version.
    EXPECT_EQ(platform.launches[0].argument,
              "https://www.velupage.org/velupage/?home&p=Velupage&v=0.9.0.9&l=");
    EXPECT_EQ(platform.launches[1].argument,
              "https://www.velupage.org/doco/velupage.html?doco&p=Velupage&v=0.9.0.9&l=");
    EXPECT_TRUE(platform.launches[2].defaultApplication);
    // The blanks of the subject are written as %20, since a mailto address cannot hold them as
    // they are.
    EXPECT_EQ(platform.launches[2].argument,
              "mailto:velupage@velupage.org?subject=Velupage%20user%20question");
    EXPECT_TRUE(platform.messageBoxes.empty());
}

TEST_F(AboutDialogTest, WithoutAMailProgramOrWithAnOddMailboxNoMailStarts) {
    // No mail program: the look-up's own report, then the About box's.
    AboutDialog dialog(*owner, nullptr);
    platform.modalScripts.push_back([](FakeView& view) { view.Click(AboutDialog::kMailButton); });
    dialog.DoModal();
    EXPECT_TRUE(platform.launches.empty());
    ASSERT_EQ(platform.messageBoxes.size(), 2u);
    EXPECT_EQ(platform.messageBoxes[0].text,
              "Please use the Settings Menu to locate your browser manually");
    EXPECT_EQ(platform.messageBoxes[1].caption, "Email error");
    EXPECT_EQ(platform.messageBoxes[1].text, "Failed to auto-detect email client");
    // The second box must belong to the About box, which is recognised by its template id.
    EXPECT_EQ(platform.messageBoxes[1].parentTemplateId, AboutDialog::kTemplateId);
    // The failed look-up also led the owner to open settings page 33, once.
    EXPECT_EQ(owner->settingsPagesOpened, std::vector<int>{33});

    // A mailbox that a language file turned into something else is not used.
    platform.messageBoxes.clear();
    // With a mail program registered, the mailbox text is the one remaining reason for a refusal.
    platform.defaultApplications["mailto:"] = "thunderbird";
    // The dialog was built before this entry changed. That the mail is still refused shows that
    // the mailbox is not fixed at construction.
    GlobalTextTables().ui.SetEntry(12, "x@y.org?attach=/etc/passwd", CodePage::Windows1252);
    platform.modalScripts.push_back([](FakeView& view) { view.Click(AboutDialog::kMailButton); });
    dialog.DoModal();
    EXPECT_TRUE(platform.launches.empty());
    // One box instead of two: the look-up now succeeds and has nothing to report.
    ASSERT_EQ(platform.messageBoxes.size(), 1u);
    EXPECT_EQ(platform.messageBoxes[0].caption, "Email error");
}

TEST_F(AboutDialogTest, TranslationsOpensItsPageOnlyWhenItIsAWebAddress) {
    Switch(4);
    TranslationsDialog dialog(owner.get(), platform, nullptr);
    platform.modalScripts.push_back([](FakeView& view) {
        EXPECT_EQ(view.GetCaption(), "Traductions");
        EXPECT_EQ(view.GetText(1448), "Courriel : velupage@velupage.org");
        view.Click(TranslationsDialog::kPageButton);
        view.Click(kOkButton);
    });
    EXPECT_EQ(dialog.DoModal(), kOkButton);
    ASSERT_EQ(platform.launches.size(), 1u);
    EXPECT_EQ(platform.launches[0].argument, "https://www.velupage.org/translations/");

    // The launch count must stay at the 1 of the French page above. The list holds a script, a
    // local file, a web address with a blank inside and a text full of format specifiers.
    for (const char* address :
         {"javascript:alert(1)", "file:///etc/passwd", "https://a.org/ x", "%s%s%n", ""}) {
        GlobalTextTables().ui.SetEntry(680, address, CodePage::Windows1252);
        platform.modalScripts.push_back(
            [](FakeView& view) { view.Click(TranslationsDialog::kPageButton); });
        dialog.DoModal();
    }
    EXPECT_EQ(platform.launches.size(), 1u);

    // Without an owner the page does not open.
    TranslationsDialog alone(nullptr, platform, nullptr);
    // A good address again, so that the absent owner is the sole reason why nothing opens.
    GlobalTextTables().ui.SetEntry(680, "https://www.velupage.org/translations/",
                                   CodePage::Windows1252);
    platform.modalScripts.push_back(
        [](FakeView& view) { view.Click(TranslationsDialog::kPageButton); });
    alone.DoModal();
    EXPECT_EQ(platform.launches.size(), 1u);
}

} // namespace
} // namespace vpg
