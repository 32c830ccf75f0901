/*
 * Checks how a tip is broken into lines and painted, and how the dialog moves through the 42 tips.
 * The number of the last tip lives in the owner's settings: opening the dialog steps it on by one
 * before anything is shown, and the buttons step it further. Tests that need the open dialog queue
 * a script on the platform first, because DoModal runs it and returns when the dialog is done. The
 * control itself needs no window and is tested directly.
 */
#include "ui/desktop/TipsDialog.h"
#include "tests/ui/desktop/TestDialog.h"
#include "texts/TextTables.h"
#include "ui/desktop/TipControl.h"
#include "ui/desktop/TipTextData.h"
#include "ui/platform/fake/FakePlatform.h"
#include "ui/platform/fake/FakeView.h"

#include <gtest/gtest.h>

#include <memory>

namespace vpg {
namespace {

// Two spaces between the words, so that the tests also cover runs of spaces: Words(3) is "word
// word  word".
std::string Words(int count) {
    std::string text;
    for (int i = 0; i < count; ++i) {
        text += (i == 0 ? "" : "  ") + std::string("word");
    }
    return text;
}

TEST(TipControlTest, WordsFillTheLinesAndTheCounterTakesLineNine) {
    TipControl tip;
    // Runs of spaces count as one, and a single space follows each placed word. The counter sits
    // at index 8, so the count is 9 although one line would hold the text. Its total is one less
    // than the number of tips, 41 for 42.
    tip.SetTip("Short  tip   text", 3, 42);
    EXPECT_EQ(tip.GetLineCount(), 9);
    EXPECT_EQ(tip.GetLine(0), "Short tip text ");
    for (int i = 1; i < 8; ++i) {
        EXPECT_EQ(tip.GetLine(i), "") << i;
    }
    EXPECT_EQ(tip.GetLine(8), "(tip 3/41)");

    // The last tip has no counter.
    tip.SetTip("Short tip", 42, 42);
    EXPECT_EQ(tip.GetLineCount(), 1);
    // Reading beyond the last line gives an empty text, and the counter of the tip before is gone.
    EXPECT_EQ(tip.GetLine(8), "");

    // A word too wide for any line starts a line of its own: the first leaves
    // line 0 empty, and the next word finds no room beside it either.
    const std::string wide(40, 'W');
    tip.SetTip(wide + " a " + wide, 42, 42);
    EXPECT_EQ(tip.GetLineCount(), 4);
    EXPECT_EQ(tip.GetLine(0), "");
    EXPECT_EQ(tip.GetLine(1), wide + " ");
    EXPECT_EQ(tip.GetLine(2), "a ");
    EXPECT_EQ(tip.GetLine(3), wide + " ");

    // Nothing to place: no lines, not even the counter of the last tip.
    tip.SetTip("   ", 42, 42);
    EXPECT_EQ(tip.GetLineCount(), 0);
}

TEST(TipControlTest, ATextThatFillsTheLinesLosesWhatDoesNotFitAndShowsNoCounter) {
    TipControl tip;
    tip.SetTip(Words(400), 5, 42);
    EXPECT_EQ(tip.GetLineCount(), TipControl::kMaxLines);
    int placed = 0;
    // Each line holds words, which leaves no place for the counter; it gives way to the text.
    for (int i = 0; i < TipControl::kMaxLines; ++i) {
        EXPECT_FALSE(tip.GetLine(i).empty()) << i;
        EXPECT_EQ(tip.GetLine(i).find("(tip"), std::string::npos);
        for (std::size_t at = tip.GetLine(i).find("word"); at != std::string::npos;
             at = tip.GetLine(i).find("word", at + 1)) {
            ++placed;
        }
    }
    // Words beyond the last line are dropped without a sign, so fewer are found than were given.
    EXPECT_LT(placed, 400);

    // A text that ends on line 9 (index 8) has the counter after its last word.
    int words = 1;
    for (; words < 400; ++words) {
        tip.SetTip(Words(words), 5, 42);
        if (tip.GetLine(8).rfind("word", 0) == 0) {
            break;
        }
    }
    ASSERT_LT(words, 400);
    EXPECT_EQ(tip.GetLineCount(), 9);
    EXPECT_EQ(tip.GetLine(8), "word (tip 5/41)");
}

TEST(TipControlTest, PaintsTheBandTitleRuleAndLines) {
    FakePlatform platform;
    TestDialog owner(platform);
    owner.LoadProgramSettings();
    owner.Settings.LastTipNumber = 3; // shows tip 4
    TipsDialog dialog(owner, nullptr);
    std::vector<std::string> painted;
    // The view can be painted while the dialog is open, so the painting is done from within the
    // script.
    platform.modalScripts.push_back(
        [&](FakeView& view) { painted = view.Paint(TipsDialog::kTipArea); });
    dialog.DoModal();
    ASSERT_GE(painted.size(), 8u);
    const std::vector<std::string> expected = {
        "Fill 0 0 460 212 255 255 255",
        "Fill 0 0 50 212 132 130 132",
        "Icon 9 6",
        "Fill 50 30 410 3 132 130 132",
        "Background 255 255 255",
        "Font roman 22 bold",
        "Text 55 5 Did you know...",
        "Font swiss 16",
    };
    EXPECT_EQ(std::vector<std::string>(painted.begin(), painted.begin() + 8), expected);
    EXPECT_EQ(painted[8], "ClippedText 55 38 0 0 455 212 You can get context-sensitive help at "
                          "any time by ");
    EXPECT_EQ(painted[9], "ClippedText 55 54 0 0 455 212 pressing F1 ");
    // Eight calls for the frame and title, two lines of text and the counter.
    EXPECT_EQ(painted.size(), 11u); // empty lines are not drawn
    EXPECT_EQ(painted.back(), "ClippedText 55 166 0 0 455 212 (tip 4/41)");
}

class TipsDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        SetTextLanguage(1);
        owner = std::make_unique<TestDialog>(platform);
        owner->LoadProgramSettings();
    }

    // Opens the dialog, runs the script on it and returns the tip number
    // and the text of its first line as it was when the script ended.
    std::string Open(const std::function<void(FakeView&)>& script = {}) {
        TipsDialog dialog(*owner, nullptr);
        std::string shown;
        // Queued before DoModal, which runs it. The captured locals are still alive then, because
        // the call returns before Open does.
        platform.modalScripts.push_back([&](FakeView& view) {
            if (script) {
                script(view);
            }
            shown = std::to_string(owner->Settings.LastTipNumber) + " " +
                    dialog.GetTipControl().GetLine(0);
        });
        dialog.DoModal();
        return shown;
    }

    // Declared before the owner, so that it is destroyed after the dialog that uses it.
    FakePlatform platform;
    std::unique_ptr<TestDialog> owner;
};

TEST_F(TipsDialogTest, EachOpeningShowsTheNextTipRoundAndRound) {
    // A number that would lead outside 1 to 42 starts again at 1: 42 and 100 are past the end, and
    // -1 would lead to 0.
    const struct {
        int stored;
        int shown;
    } cases[] = {{0, 1}, {1, 2}, {41, 42}, {42, 1}, {100, 1}, {43, 1}, {-5, 1}, {-1, 1}};
    for (const auto& c : cases) {
        owner->Settings.LastTipNumber = c.stored;
        const std::string shown = Open();
        EXPECT_EQ(shown.substr(0, shown.find(' ')), std::to_string(c.shown)) << c.stored;
        // The setting itself has moved on, which is how the next opening knows where to continue.
        EXPECT_EQ(owner->Settings.LastTipNumber, c.shown);
    }
    owner->Settings.LastTipNumber = 41;
    EXPECT_EQ(Open(), "42 ** This is the last tip. Now read them all again :-) ** ");
}

TEST_F(TipsDialogTest, TheButtonsStepBothWaysAndWrapAround) {
    owner->Settings.LastTipNumber = 41;
    // Opening already steps from 41 to 42, and the click then wraps to 1. The space in the
    // compared text keeps "1 " apart from "12".
    EXPECT_EQ(Open([](FakeView& view) { view.Click(TipsDialog::kNextButton); }).substr(0, 2), "1 ");
    owner->Settings.LastTipNumber = 0;
    // Opens on 1, and stepping back from there leads to the last tip.
    EXPECT_EQ(Open([](FakeView& view) { view.Click(TipsDialog::kPreviousButton); }).substr(0, 3),
              "42 ");
    owner->Settings.LastTipNumber = 10;
    // Opens on 11, then goes to 12, 13 and back to 12.
    EXPECT_EQ(Open([](FakeView& view) {
                  view.Click(TipsDialog::kNextButton);
                  view.Click(TipsDialog::kNextButton);
                  view.Click(TipsDialog::kPreviousButton);
              }).substr(0, 3),
              "12 ");
    // Tip 7 names the maker's support forum.
    owner->Settings.LastTipNumber = 6;
    TipsDialog dialog(*owner, nullptr);
    // Stepping works without DoModal. Tip 7 has index 6 in the table, as the numbers start at 1.
    dialog.ShowNextTip();
    EXPECT_NE(kTipTexts[6], nullptr);
    EXPECT_EQ(
        dialog.GetTipControl().GetLine(0).rfind("An online support forum is available at ", 0), 0u);
}

TEST_F(TipsDialogTest, ShowOnStartupTakesEffectAtOnceAndTheTextsFollowTheLanguage) {
    owner->Settings.ShowTipsOnStartup = 1;
    SetTextLanguage(2);
    int closedWith = 0;
    platform.modalScripts.push_back([&](FakeView& view) {
        EXPECT_TRUE(view.GetCheck(TipsDialog::kShowOnStartup));
        EXPECT_EQ(view.GetCaption(), "Tipp des Tages");
        EXPECT_EQ(view.GetText(TipsDialog::kShowOnStartup), "Beim Start anzeigen");
        // The literal is split because "e" is a hexadecimal digit and would otherwise be read as
        // part of \x9f.
        EXPECT_EQ(view.GetText(TipsDialog::kCloseButton), "Schlie\xc3\x9f"
                                                          "en");
        view.Click(TipsDialog::kShowOnStartup);
        // Checked before the dialog is closed: the setting does not wait for the button.
        EXPECT_EQ(owner->Settings.ShowTipsOnStartup, 0);
        view.Click(TipsDialog::kCloseButton);
    });
    TipsDialog dialog(*owner, nullptr);
    closedWith = dialog.DoModal();
    // DoModal returns the id of the button that ended the dialog.
    EXPECT_EQ(closedWith, TipsDialog::kCloseButton);
    EXPECT_EQ(owner->Settings.ShowTipsOnStartup, 0);
    SetTextLanguage(1);
}

} // namespace
} // namespace vpg
