/*
 * Checks how a dialog's labels and tooltips follow the text language and the tooltip switch.
 * SetupDialogToolTips takes a mode that adds, removes or updates the tips, and RelabelDialog is
 * the step for a language change. Both work on a view and on a ToolTipControl, which has to be
 * created before it takes tools and whose tools list holds the registered control ids. The texts
 * come from global tables, so the fixture sets language 1 before and after a test.
 */
#include "ui/desktop/DialogToolTips.h"
#include "texts/TextTables.h"
#include "texts/ToolTips.h"
#include "ui/platform/fake/FakePlatform.h"
#include "ui/platform/fake/FakeView.h"

#include <gtest/gtest.h>

#include <memory>

namespace vpg {
namespace {

constexpr int kMainTemplate = 102;
// Left out of the test window on purpose: a control that is listed but absent must be skipped and
// must not end up among the tools.
constexpr int kMissingControl = 1077;

// A window of the main dialog's template with its listed controls (one left
// out) and one label of its text map.
class DialogToolTipsTest : public ::testing::Test {
protected:
    void SetUp() override {
        SetTextLanguage(1);
        WindowSpec spec;
        spec.templateId = kMainTemplate;
        spec.controls.push_back({1349, ControlKind::Label, "template text"});
        for (const int id : ToolTipControls(kMainTemplate)) {
            if (id != kMissingControl) {
                spec.controls.push_back({id, ControlKind::PushButton, "template text"});
            }
        }
        view = platform.CreateView(spec, listener, nullptr);
        fake = dynamic_cast<FakeView*>(view.get());
    }
    void TearDown() override { SetTextLanguage(1); }

    // Keeps the order of the list, since the vectors are compared element by element; a repeated
    // or reordered id would fail.
    std::vector<int> ExpectedTools() const {
        std::vector<int> tools;
        for (const int id : ToolTipControls(kMainTemplate)) {
            if (id != kMissingControl) {
                tools.push_back(id);
            }
        }
        return tools;
    }

    // Destruction runs from the last member up, so the view goes before the listener and the
    // platform it was created with. fake points to the same object as view and owns nothing.
    FakePlatform platform;
    ViewListener listener;
    std::unique_ptr<View> view;
    FakeView* fake = nullptr;
    ToolTipControl tips;
};

TEST_F(DialogToolTipsTest, AnUpdateBeforeTheControlExistsOnlyLabelsTheWindow) {
    SetupDialogToolTips(kUpdateToolTips, view.get(), kMainTemplate, tips);
    EXPECT_EQ(view->GetText(1349), "File(s) to convert");
    EXPECT_EQ(view->GetToolTip(1015), "");
    SetupDialogToolTips(kAddToolTips, view.get(), kMainTemplate, tips);
    EXPECT_TRUE(tips.tools.empty());
    // No window: nothing at all.
    SetupDialogToolTips(kUpdateToolTips, nullptr, kMainTemplate, tips);
    RelabelDialog(nullptr, kMainTemplate, tips, true);
}

TEST_F(DialogToolTipsTest, SwitchingOffAndOnReaddsEveryListedControlInTheCurrentLanguage) {
    tips.Create();
    SetupDialogToolTips(kAddToolTips, view.get(), kMainTemplate, tips);
    // An update after the add must not register an id twice, which the comparison with
    // ExpectedTools would show.
    SetupDialogToolTips(kUpdateToolTips, view.get(), kMainTemplate, tips);
    EXPECT_EQ(tips.tools, ExpectedTools());
    EXPECT_EQ(view->GetToolTip(1015), "Start the conversion");
    EXPECT_EQ(view->GetToolTip(1520), ""); // an empty entry shows no tip

    SetupDialogToolTips(ToolTipSwitchMode(false), view.get(), kMainTemplate, tips);
    EXPECT_TRUE(tips.tools.empty());
    EXPECT_EQ(view->GetToolTip(1015), "");
    for (const int id : ExpectedTools()) {
        EXPECT_EQ(view->GetToolTip(id), "") << id;
    }

    // The language changes while the tips are off and nothing relabels the window, so the German
    // texts below can come only from switching on again. The stale label proves the relabelling,
    // and clearing the calls makes the first recorded one belong to that step.
    SetTextLanguage(2);
    view->SetText(1349, "stale");
    fake->ClearCalls();
    SetupDialogToolTips(ToolTipSwitchMode(true), view.get(), kMainTemplate, tips);
    EXPECT_EQ(tips.tools, ExpectedTools());
    EXPECT_EQ(view->GetToolTip(1015), "Konvertierung beginnen");
    EXPECT_EQ(view->GetText(1349), "Zu konvertierende Datei(en)");
    // The labels come before the tips.
    EXPECT_EQ(fake->GetCalls().front().rfind("SetText 1349", 0), 0u) << fake->GetCalls().front();
}

TEST_F(DialogToolTipsTest, TheLanguageStepLabelsAlwaysAndTouchesTipsOnlyWhileTheyAreOn) {
    tips.Create();
    SetTextLanguage(2);
    RelabelDialog(view.get(), kMainTemplate, tips, false);
    EXPECT_EQ(view->GetText(1349), "Zu konvertierende Datei(en)");
    EXPECT_TRUE(tips.tools.empty());
    EXPECT_EQ(view->GetToolTip(1015), "");

    RelabelDialog(view.get(), kMainTemplate, tips, true);
    EXPECT_EQ(tips.tools, ExpectedTools());
    // The two escaped bytes are the UTF-8 form of a single letter. The h after them is no hex
    // digit, so the escape ends there.
    EXPECT_EQ(view->GetToolTip(1122), "Zu konvertierende Datei(en) ausw\xc3\xa4hlen");
}

TEST_F(DialogToolTipsTest, ADialogWithoutAListGetsItsLabelsOnly) {
    WindowSpec spec;
    spec.templateId = 233;
    spec.controls = {{1767, ControlKind::CheckBox, "template text"},
                     {2, ControlKind::PushButton, "template text"}};
    ViewListener tipsListener;
    std::unique_ptr<View> tipsView = platform.CreateView(spec, tipsListener, nullptr);
    ToolTipControl control;
    control.Create();
    // Adding and removing leave this dialog's labels alone; the update below is what writes them
    // and the caption.
    for (const int mode : {kAddToolTips, kRemoveToolTips}) {
        SetupDialogToolTips(mode, tipsView.get(), 233, control);
        EXPECT_EQ(tipsView->GetText(1767), "template text");
    }
    SetupDialogToolTips(kUpdateToolTips, tipsView.get(), 233, control);
    EXPECT_EQ(tipsView->GetCaption(), "Tip of the Day");
    EXPECT_EQ(tipsView->GetText(1767), "Show on startup");
    EXPECT_EQ(tipsView->GetText(2), "Close");
    EXPECT_TRUE(control.tools.empty());
}

} // namespace
} // namespace vpg
