/*
 * Opens four small dialogs in each of nine languages, then a fifth one in English, and checks them
 * as a user would see them. Each dialog is built on a shared owner and handed to one helper, which
 * queues an inspection and then starts the modal loop that carries it out. The inspection compares
 * caption and labels, looks for clipped controls, saves a picture and ends the dialog, so control
 * comes back to the test. The language must be set before a dialog is constructed and run.
 */
#include "tests/ui/desktop/TestDialog.h"
#include "tests/ui/gui/GuiTestSupport.h"
#include "texts/TextTables.h"
#include "texts/TextsUtf8.h"
#include "ui/desktop/AboutDialog.h"
#include "ui/desktop/LanguageDialog.h"
#include "ui/desktop/LanguageFileDialog.h"
#include "ui/desktop/TipsDialog.h"
#include "ui/desktop/TranslationsDialog.h"
#include "ui/platform/wx/WxPlatform.h"
#include "ui/platform/wx/WxScreenshot.h"
#include "ui/platform/wx/WxView.h"

#include <gtest/gtest.h>
#include <wx/app.h>

#include <functional>

namespace vpg {
namespace {

// Runs a modal dialog and, once it shows, checks that it fits and is
// labelled in the current language, saves its picture and closes it.
void CheckModalDialog(const std::function<void()>& run, const std::function<View*()>& view,
                      int dialogId, const std::string& caption,
                      const std::vector<int>& filledByTheDialog, const std::string& picture) {
    bool inspected = false;
    // Queued before run() because run() blocks until the dialog ends; the dialog's own event loop
    // then calls this. Capturing by reference works because the locals outlive that loop.
    wxTheApp->CallAfter([&] {
        Settle();
        auto* shown = dynamic_cast<WxView*>(view());
        ASSERT_NE(shown, nullptr);
        inspected = true;
        EXPECT_TRUE(shown->IsWindowShown());
        EXPECT_EQ(shown->GetCaption(), caption);
        const std::vector<std::string> clipped = ClippedControls(shown->GetWindow());
        // The message is evaluated only when the check fails, so front() is not called on an empty
        // list.
        EXPECT_TRUE(clipped.empty()) << picture << ": " << clipped.front();
        const std::vector<std::string> wrong =
            MislabelledControls(*shown, dialogId, filledByTheDialog);
        EXPECT_TRUE(wrong.empty()) << picture << ": " << wrong.front();
        EXPECT_TRUE(SaveScreenshot(*shown, ScreenshotPath(picture)));
        shown->EndModal(kCancelButton);
    });
    run();
    // Fails if run() came back without the dialog having been inspected, which would otherwise
    // pass unnoticed.
    EXPECT_TRUE(inspected) << picture;
    EXPECT_EQ(TakeToolkitAssertions(), std::vector<std::string>()) << picture;
}

TEST(SmallDialogsGuiTest, EachDialogFitsAndIsLabelledInEveryLanguage) {
    TestHome home;
    WxPlatform platform(home.SettingsPath());
    TestDialog owner(platform);
    owner.LoadProgramSettings();
    // Takes what the set-up may have left, so that the first dialog's check for toolkit assertions
    // covers that dialog alone.
    TakeToolkitAssertions();
    for (int language = 1; language <= 9; ++language) {
        SetTextLanguage(language);
        owner.CurrentLanguage = language;
        const std::string suffix = std::string("-") + LanguageName(language);

        AboutDialog about(owner, nullptr);
        // The three ids name the controls whose text the dialog fills in itself; the other dialogs
        // pass an empty list.
        CheckModalDialog([&] { about.DoModal(); }, [&] { return about.GetView(); },
                         AboutDialog::kTemplateId,
                         FillPlaceholder(UiTextUtf8(3), "ZZPRODZZ", "Velupage"),
                         {AboutDialog::kVersionLine, AboutDialog::kHomePageButton,
                          AboutDialog::kDocumentationButton},
                         "100-about" + suffix);

        TranslationsDialog translations(&owner, platform, nullptr);
        CheckModalDialog([&] { translations.DoModal(); }, [&] { return translations.GetView(); },
                         TranslationsDialog::kTemplateId, UiTextUtf8(675), {},
                         "191-translations" + suffix);

        LanguageFileDialog languageFiles(owner, nullptr);
        CheckModalDialog([&] { languageFiles.DoModal(); }, [&] { return languageFiles.GetView(); },
                         LanguageFileDialog::kTemplateId, UiTextUtf8(700), {},
                         "195-language-files" + suffix);

        TipsDialog tips(owner, nullptr);
        CheckModalDialog([&] { tips.DoModal(); }, [&] { return tips.GetView(); },
                         TipsDialog::kTemplateId, UiTextUtf8(265), {}, "233-tips" + suffix);
    }
    // The loop leaves the text tables at language 9, so they are set back before the chooser is
    // built.
    SetTextLanguage(1);
    // The chooser speaks English only.
    LanguageDialog chooser(owner, nullptr);
    CheckModalDialog([&] { chooser.DoModal(); }, [&] { return chooser.GetView(); },
                     LanguageDialog::kTemplateId, "Choose your language", {},
                     "196-choose-language");
}

} // namespace
} // namespace vpg
