/*
 * Opens the two policy dialogs in each of the nine languages and compares captions, labels and
 * sizes with the text tables. Inspect runs a dialog modally and calls back into the test while it
 * shows; ExpectLabelled does the checks both dialogs share and saves a picture. The main dialog
 * serves only as owner and is not run itself. The text language has to be set before a dialog is
 * built.
 */
#include "tests/ui/gui/GuiTestSupport.h"
#include "texts/TextTables.h"
#include "texts/TextsUtf8.h"
#include "ui/desktop/MainDialog.h"
#include "ui/desktop/PolicyFileDialog.h"
#include "ui/desktop/SavePoliciesDialog.h"
#include "ui/platform/wx/WxPlatform.h"
#include "ui/platform/wx/WxScreenshot.h"
#include "ui/platform/wx/WxView.h"

#include <gtest/gtest.h>
#include <wx/app.h>

#include <functional>

namespace vpg {
namespace {

// Pairs a control with its entry in the text table: {1018, 306} says that control 1018 must show
// entry 306.
struct Label {
    int id;
    int text; // UI text
};

// Looks at the dialog while it runs modally, then closes it with Cancel.
template <typename Dialog> void Inspect(Dialog& dialog, const std::function<void(WxView&)>& look) {
    // Has to be queued before DoModal, which blocks until the callback ends the dialog. The code
    // given to EndModal is the one DoModal returns.
    wxTheApp->CallAfter([&] {
        Settle();
        auto* view = dynamic_cast<WxView*>(dialog.GetView());
        if (view != nullptr) {
            look(*view);
            view->EndModal(kCancelButton);
        }
    });
    EXPECT_EQ(dialog.DoModal(), kCancelButton);
}

void ExpectLabelled(WxView& view, const std::vector<Label>& labels, int language,
                    const std::string& caption, const std::string& picture) {
    for (const Label& label : labels) {
        // Stops this function at a missing control, before its text is asked for; the calling test
        // goes on.
        ASSERT_NE(view.GetControlWindow(label.id), nullptr) << label.id;
        EXPECT_EQ(view.GetText(label.id), UiTextUtf8(label.text))
            << "control " << label.id << " in language " << language;
    }
    EXPECT_EQ(view.GetCaption(), caption) << language;
    EXPECT_EQ(ClippedControls(view.GetWindow()), std::vector<std::string>()) << picture << language;
    EXPECT_TRUE(SaveScreenshot(view, ScreenshotPath(picture + "-" + std::to_string(language))));
}

TEST(PolicyDialogsGuiTest, ThePolicyFileDialogsAreLabelledAndFitInEveryLanguage) {
    TestHome home;
    WxPlatform platform(home.SettingsPath());
    MainDialog owner(platform);
    // A single history entry, which is why the combo box is expected to hold exactly one item.
    owner.Settings.PolicyHistory[0].Assign("/home/user/policies/manuals.pol");
    owner.CurrentPolicyFile.Assign("/home/user/policies/manuals.pol");
    for (int language = 1; language <= 9; ++language) {
        SetTextLanguage(language);
        // The owner keeps a language of its own besides the global one, so both are set to the
        // same code.
        owner.CurrentLanguage = language;
        PolicyFileDialog policyDialog(owner, nullptr);
        Inspect(policyDialog, [&](WxView& view) {
            ExpectLabelled(view, {{1018, 306}, {1391, 301}, {1003, 302}, {1, 307}, {2, 315}},
                           language, FillPlaceholder(UiTextUtf8(300), "ZZPRODZZ", "Velupage"),
                           "144-policy-file");
            EXPECT_EQ(view.GetText(PolicyFileDialog::kPolicyCombo),
                      "/home/user/policies/manuals.pol");
            EXPECT_EQ(view.GetItemCount(PolicyFileDialog::kPolicyCombo), 1);
        });
        SavePoliciesDialog saveDialog(owner, nullptr);
        Inspect(saveDialog, [&](WxView& view) {
            ExpectLabelled(view,
                           {{1393, 311}, {1089, 312}, {1090, 313}, {1091, 314}, {1, 316}, {2, 315}},
                           language, UiTextUtf8(310), "145-save-policies");
            EXPECT_TRUE(view.GetCheck(SavePoliciesDialog::kChangedOnlyRadio));
        });
    }
    SetTextLanguage(1);
}

} // namespace
} // namespace vpg
