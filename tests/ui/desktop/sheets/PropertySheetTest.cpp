// The page protocol on a small sheet of two sample pages: opening, loading,
// storing what the user changed, OK, Apply, Cancel, refused values,
// placement, language and tool tips.

#include "engine/context/Context.h"
#include "tests/ui/desktop/TestDialog.h"
#include "texts/TextTables.h"
#include "texts/TextsUtf8.h"
#include "ui/desktop/sheets/BaseSheet.h"
#include "ui/desktop/sheets/PropertyPage.h"
#include "ui/desktop/sheets/SheetPolicies.h"
#include "ui/platform/fake/FakePlatform.h"
#include "ui/platform/fake/FakeSheetView.h"

#include <gtest/gtest.h>

namespace vpg {
namespace {

// Each id ties together a control's entry in the exchange, its mark and its row in BuildControls.
// The tests also drive the fake page through these ids, so all of them must use the same one.
enum : int { kTabSize = 1199, kBlankLines = 1048, kPhrases = 1594, kTables = 1132 };

// A page of three value controls: a number with a range, a check box and a
// text, each of the handler shapes of the protocol.
class SamplePage : public PropertyPage {
public:
    // The second base argument is the page code that Open is asked for, here 2. The exchange
    // couples each control with its field; the number's limits are inclusive, so 2 and 80 are
    // taken while 1 and 81 are refused.
    SamplePage() : PropertyPage(140, 2) {
        exchange.Number(kTabSize, tabSize, false, 2, 80);
        exchange.Check(kBlankLines, blankLines);
        exchange.Text(kPhrases, phrases);
    }
    int tabSize = 0;
    int blankLines = 0;
    String phrases;
    int controlUpdates = 0;

    // A marked control holds something the user changed, so its field is left alone and only
    // unmarked fields follow the shown set. This lets edits survive a new conversion or a
    // reopening. The second set is not used by this page.
    void LoadPolicies(const FC& shown, const FC*) override {
        if (!marks.IsSet(kTabSize)) {
            tabSize = shown.tabSize.GetValue();
        }
        if (!marks.IsSet(kBlankLines)) {
            blankLines = shown.expectBlankLinesBetweenParas.GetValue();
        }
        if (!marks.IsSet(kPhrases)) {
            phrases = shown.headingKeyPhrases.GetText();
        }
    }
    // Only marked values reach the target, so policies the user never touched stay unset there.
    // The result adds up what the store helpers return, and it is 0 when nothing is marked. The
    // marks are not cleared here, so the next OK stores the same values again.
    int StorePolicies(FC& target) override {
        int stored = 0;
        if (marks.IsSet(kTabSize)) {
            stored += StoreValue(target.tabSize, tabSize);
        }
        if (marks.IsSet(kBlankLines)) {
            stored += StoreValue(target.expectBlankLinesBetweenParas, blankLines);
        }
        if (marks.IsSet(kPhrases)) {
            stored += StoreText(target.headingKeyPhrases, phrases);
        }
        return stored;
    }
    void UpdateControls() override { ++controlUpdates; }

protected:
    std::vector<ControlSpec> BuildControls() const override {
        return {{kTabSize, ControlKind::Edit, "", 0, 1},
                {kBlankLines, ControlKind::CheckBox, UiTextUtf8(112), 1, 0},
                {kPhrases, ControlKind::Edit, "", 2, 1}};
    }
    // The number is marked while it is being typed but read only when the field loses the focus,
    // because a half-typed value such as the 1 of 12 would be refused. The early mark matters when
    // OK is pressed from inside the field, as no loss of focus comes then. The check box and the
    // text are complete after every event and are taken at once.
    void OnControl(int id, ControlEvent event) override {
        if (id == kTabSize && event == ControlEvent::TextChanged) {
            marks.Set(id);
            // With false, Apply is enabled but the sheet does not yet count as changed; that waits
            // until the number really differs.
            MarkModified(false);
        } else if (id == kTabSize && event == ControlEvent::FocusLost) {
            TakeChangedNumber(id, tabSize);
        } else if (id == kBlankLines && event == ControlEvent::Clicked) {
            marks.Set(id);
            MarkModified(true);
            TakeValues();
        } else if (id == kPhrases && event == ControlEvent::TextChanged) {
            marks.Set(id);
            MarkModified(true);
            TakeValuesQuietly();
        }
    }
};

// A second page: one check box of a category-4 policy.
class TablesPage : public PropertyPage {
public:
    // This page answers to code 38. Its own category lets the tests tell which passes a stored
    // policy asks for.
    TablesPage() : PropertyPage(163, 38) { exchange.Check(kTables, attempt); }
    int attempt = 0;
    void LoadPolicies(const FC& shown, const FC*) override {
        if (!marks.IsSet(kTables)) {
            attempt = shown.attemptTableGeneration.GetValue();
        }
    }
    // The conditional keeps an untouched check box from being stored, in the same way as the marks
    // of the first page.
    int StorePolicies(FC& target) override {
        return marks.IsSet(kTables) ? StoreValue(target.attemptTableGeneration, attempt) : 0;
    }

protected:
    std::vector<ControlSpec> BuildControls() const override {
        return {{kTables, ControlKind::CheckBox, UiTextUtf8(376), 0, 0}};
    }
    void OnControl(int id, ControlEvent event) override {
        if (id == kTables && event == ControlEvent::Clicked) {
            TakeValues();
            marks.Set(id);
            MarkModified(true);
        }
    }
};

class SampleSheet : public BaseSheet {
public:
    // The two member pointers tell the base which settings of the owner hold the sheet's
    // remembered place. The pages are added in the body because members are constructed after the
    // base and do not exist while its constructor runs. The order of adding sets the indexes:
    // sample is page 0, tables is page 1.
    explicit SampleSheet(BaseDialog& owner)
        : BaseSheet(owner, SheetKind::Analysis, "Analysis Policies", &ProgramSettings::AnalysisLeft,
                    &ProgramSettings::AnalysisTop) {
        AddPage(sample);
        AddPage(tables);
    }
    SamplePage sample;
    TablesPage tables;
};

// The order of the members matters: the owner is built on the platform and the sheet on the owner,
// so each must be declared after what it uses. Destruction runs the other way round, and the sheet
// goes first.
class PropertySheetTest : public ::testing::Test {
protected:
    PropertySheetTest() {
        SetTextLanguage(1);
        owner.AttachContext(&context);
        // The pass requests are zeroed after the context is attached, so that a 1 seen later comes
        // from the sheet under test.
        context.analysisPass = 0;
        context.contentsPass = 0;
        context.outputPass = 0;
        owner.Settings.ToolTipsOn = 1;
    }

    // The owner's command: the shown set rebuilt, then the sheet opened.
    void Open(int pageCode) {
        // With true, the user's earlier changes are laid over the shown set, so a reopened sheet
        // shows what was stored before. The edits themselves go to UserPolicies, not to the shown
        // set.
        RebuildSheetPolicies(owner, true);
        sheet.Open(owner.SheetPolicies, nullptr, &owner.UserPolicies, pageCode);
    }
    // The pointer is followed without a check, so a test must open the sheet before it uses View
    // or Page.
    FakeSheetView& View() { return *platform.GetNewestSheet(); }
    FakeView& Page(int index) { return View().GetFakePage(index); }

    FakePlatform platform;
    Context context{3, 3};
    TestDialog owner{platform};
    SampleSheet sheet{owner};
};

TEST_F(PropertySheetTest, OpeningShowsTheSetOnTheAskedPageLabelledAndPlaced) {
    // The value, its set flag and the loaded mark are all given here, since a file's value is not
    // shown while no policy file counts as loaded.
    owner.FilePolicies.tabSize.SetValue(4);
    owner.FilePolicies.tabSize.SetSetFlag(1);
    owner.PolicyFileLoaded = true;
    Open(38);
    ASSERT_TRUE(sheet.HasWindow());
    EXPECT_EQ(sheet.target, &owner.UserPolicies);
    // Code 38 belongs to the tables page, which was added second and therefore has index 1.
    EXPECT_EQ(View().GetCurrentPage(), 1);
    EXPECT_EQ(sheet.currentPageCode, 38);
    // Page 0 is not the page in front, yet its controls must already hold the loaded values.
    EXPECT_EQ(Page(0).GetText(kTabSize), "4");
    EXPECT_TRUE(Page(0).GetCheck(kBlankLines));
    EXPECT_EQ(View().GetCaption(), "Analysis policies for input text file(s)");
    EXPECT_EQ(View().GetPageTitle(0), "What to look for");
    EXPECT_EQ(View().GetButtonText(kApplyButton), "Apply");
    EXPECT_FALSE(View().IsApplyEnabled());
    EXPECT_TRUE(View().IsWindowShown());
    // 30 pixels from the left and the bottom of the desktop.
    const Size size = View().GetSize();
    // The y value is the top edge of the sheet on a desktop 1024 pixels high. A sheet 400 pixels
    // high would stand at 1024 - 400 - 30 = 594.
    EXPECT_EQ(View().GetPosition(), (Point{30, 1024 - size.height - 30}));
}

TEST_F(PropertySheetTest, OkStoresOnlyTheChangedValuesAndAsksForTheirPasses) {
    Open(2);
    // The box is checked when the sheet opens, so one click turns it off and the value stored
    // below is 0.
    Page(0).Click(kBlankLines);
    EXPECT_TRUE(View().IsApplyEnabled());
    View().PressButton(kOkButton);
    EXPECT_FALSE(sheet.HasWindow());
    EXPECT_EQ(owner.UserPolicies.expectBlankLinesBetweenParas.GetValue(), 0);
    EXPECT_TRUE(owner.UserPolicies.expectBlankLinesBetweenParas.IsSet());
    EXPECT_FALSE(owner.UserPolicies.tabSize.IsSet());
    EXPECT_FALSE(owner.UserPolicies.headingKeyPhrases.IsSet());
    EXPECT_TRUE(owner.HasUserChanges);
    EXPECT_EQ(context.analysisPass, 1); // category 2
    EXPECT_EQ(context.contentsPass, 0);

    // A category-4 policy asks for the contents and output passes (the
    // marks are cleared first: a marked value is stored by every OK).
    sheet.ClearChanges();
    context.analysisPass = 0;
    Open(38);
    Page(1).Click(kTables);
    View().PressButton(kOkButton);
    EXPECT_EQ(owner.UserPolicies.attemptTableGeneration.GetValue(), 0);
    EXPECT_EQ(context.analysisPass, 0);
    EXPECT_EQ(context.contentsPass, 1);
    EXPECT_EQ(context.outputPass, 1);
}

TEST_F(PropertySheetTest, OkWithoutChangesStoresNothingAndApplyDoesNotClearTheUsersChanges) {
    owner.FilePolicies.tabSize.SetValue(1); // outside the page's range
    owner.FilePolicies.tabSize.SetSetFlag(1);
    owner.PolicyFileLoaded = true;
    Open(2);
    // The tab size shown is 1, below the lower limit of 2, but the user did not type it. OK must
    // therefore close without a message instead of holding the user on a page they never edited.
    View().PressButton(kOkButton);
    EXPECT_TRUE(platform.messageBoxes.empty());
    EXPECT_FALSE(sheet.HasWindow());
    EXPECT_FALSE(owner.UserPolicies.tabSize.IsSet());
    EXPECT_FALSE(owner.HasUserChanges);

    owner.HasUserChanges = true; // from an earlier change
    Open(2);
    sheet.MarkModified(false);
    View().PressButton(kApplyButton); // stores nothing: no control is marked
    // Storing nothing must leave the flag as it was; resetting it would lose the record of the
    // earlier change.
    EXPECT_TRUE(owner.HasUserChanges);
    EXPECT_FALSE(View().IsApplyEnabled());
    EXPECT_TRUE(sheet.HasWindow());
}

TEST_F(PropertySheetTest, CancelKeepsTheEditsForTheNextOpeningAndItsOk) {
    Open(2);
    Page(0).Type(kTabSize, "12");
    Page(0).LeaveControl(kTabSize);
    View().PressButton(kCancelButton);
    EXPECT_FALSE(sheet.HasWindow());
    EXPECT_FALSE(owner.UserPolicies.tabSize.IsSet());

    // The page objects belong to the sheet and outlive its window, so the 12 and its mark are
    // still there. Loading skips the marked field, and OK then stores it without any new typing.
    Open(2);
    EXPECT_EQ(Page(0).GetText(kTabSize), "12");
    View().PressButton(kOkButton);
    EXPECT_EQ(owner.UserPolicies.tabSize.GetValue(), 12);
    EXPECT_TRUE(owner.UserPolicies.tabSize.IsSet());
}

TEST_F(PropertySheetTest, TypingEnablesApplyButOnlyAChangedValueMarksTheSheet) {
    Open(2);
    // The loaded tab size is already 8, so typing it again enables Apply at once, but leaving the
    // field finds no difference. The 10 further down does differ and marks the sheet.
    Page(0).Type(kTabSize, "8");
    EXPECT_TRUE(View().IsApplyEnabled());
    EXPECT_FALSE(sheet.changed);
    Page(0).LeaveControl(kTabSize); // the same value
    EXPECT_FALSE(sheet.changed);
    Page(0).Type(kTabSize, "10");
    Page(0).LeaveControl(kTabSize);
    EXPECT_TRUE(sheet.changed);
    EXPECT_GE(sheet.sample.controlUpdates, 1);
}

TEST_F(PropertySheetTest, AValueTypedWithoutLeavingItsFieldIsTakenByOkAndApply) {
    Open(2);
    // No loss of focus is sent here, so pressing the button must itself read the field before the
    // marked value is stored.
    Page(0).Type(kTabSize, "16"); // Enter presses OK: the field never loses the focus
    View().PressButton(kOkButton);
    EXPECT_EQ(owner.UserPolicies.tabSize.GetValue(), 16);

    Open(2);
    Page(0).Type(kPhrases, "Chapter Section");
    View().PressButton(kApplyButton);
    EXPECT_STREQ(owner.UserPolicies.headingKeyPhrases.GetText().GetText(), "Chapter Section");
}

TEST_F(PropertySheetTest, ARefusedValueIsReportedOnceKeepsItsValueAndHoldsThePage) {
    Open(2);
    // 81 and 1 are readable numbers outside the limits and get the range message. The other texts
    // are not accepted as positive integers at all; the last has eleven digits and does not fit a
    // 32-bit int. Neighbouring cases differ in their text, because a repeat of a text already
    // refused is not reported on leaving the field.
    const struct {
        const char* typed;
        const char* message;
    } cases[] = {
        {"81", "Please enter an integer between 2 and 80."},
        {"1", "Please enter an integer between 2 and 80."},
        {"eight", "Please enter a positive integer."},
        {"-4", "Please enter a positive integer."},
        {"", "Please enter a positive integer."},
        {"99999999999", "Please enter a positive integer."},
    };
    for (const auto& c : cases) {
        platform.messageBoxes.clear();
        Page(0).Type(kTabSize, c.typed);
        Page(0).LeaveControl(kTabSize);
        Page(0).Click(kBlankLines); // a second take of the same text says nothing
        ASSERT_EQ(platform.messageBoxes.size(), 1u) << c.typed;
        EXPECT_EQ(platform.messageBoxes[0].text, c.message);
        EXPECT_EQ(platform.messageBoxes[0].caption, "Velupage");
        EXPECT_EQ(Page(0).GetFocus(), kTabSize);
        EXPECT_EQ(sheet.sample.tabSize, 8) << c.typed; // the loaded value stays
        // A refused number must not stop the check box on the same page from being taken.
        EXPECT_EQ(sheet.sample.blankLines, Page(0).GetCheck(kBlankLines) ? 1 : 0);
        // Another tab or OK: told again, and the page stays.
        View().ClickTab(1);
        EXPECT_EQ(View().GetCurrentPage(), 0);
        View().PressButton(kOkButton);
        EXPECT_TRUE(sheet.HasWindow());
        // One message came from leaving the field, one from the tab and one from OK.
        EXPECT_EQ(platform.messageBoxes.size(), 3u);
    }
    // 2 and 80 are the ends of the range.
    for (const char* accepted : {"2", "80", " 40 "}) {
        Page(0).Type(kTabSize, accepted);
        Page(0).LeaveControl(kTabSize);
        // Blanks around the number are accepted. For the last text std::stoi skips the leading
        // blank and stops at the trailing one, so it expects 40 too.
        EXPECT_EQ(sheet.sample.tabSize, std::stoi(accepted));
    }
    // Once a good value was taken, the same bad value is told again.
    platform.messageBoxes.clear();
    Page(0).Type(kTabSize, "81");
    Page(0).LeaveControl(kTabSize);
    Page(0).Type(kTabSize, "40");
    Page(0).LeaveControl(kTabSize);
    Page(0).Type(kTabSize, "81");
    Page(0).LeaveControl(kTabSize);
    EXPECT_EQ(platform.messageBoxes.size(), 2u);
    // The page still holds 40, because the last 81 was refused. The same number must be typed
    // again to release the page, and OK stores it because the control is marked.
    Page(0).Type(kTabSize, "40");
    View().PressButton(kOkButton);
    EXPECT_FALSE(sheet.HasWindow());
    EXPECT_EQ(owner.UserPolicies.tabSize.GetValue(), 40);
}

TEST_F(PropertySheetTest, AReopenedSheetComesBackOnItsLastPageAndPlace) {
    Open(2);
    View().ClickTab(1);
    View().Move({200, 150});
    View().PressButton(kCancelButton);
    EXPECT_EQ(owner.Settings.AnalysisLeft, 200);
    EXPECT_EQ(owner.Settings.AnalysisTop, 150);
    // Neither page has code 5, so the sheet falls back to the tab clicked before Cancel, index 1.
    Open(5); // a code of no page: the last page
    EXPECT_EQ(View().GetCurrentPage(), 1);
    EXPECT_EQ(View().GetPosition(), (Point{200, 150}));
    Open(2); // an open sheet comes to the front on the page asked for
    EXPECT_EQ(View().GetCurrentPage(), 0);
    EXPECT_EQ(View().GetCalls().back(), "SelectPage 0");

    // A remembered position with a negative value is not used.
    View().PressButton(kCancelButton);
    owner.Settings.AnalysisLeft = -5;
    Open(2);
    // With a left edge of -5 the sheet goes back to its first place, 30 pixels from the left.
    EXPECT_EQ(View().GetPosition().x, 30);

    // Where windows cannot be placed, nothing is placed nor remembered.
    View().PressButton(kCancelButton);
    platform.knowsWindowPositions = false;
    // The 7 is there to be recognised: had the move to 300 been remembered, it would have been
    // overwritten.
    owner.Settings.AnalysisLeft = 7;
    Open(2);
    View().Move({300, 300});
    View().PressButton(kOkButton);
    EXPECT_EQ(owner.Settings.AnalysisLeft, 7);
}

TEST_F(PropertySheetTest, ALoadKeepsTheUsersValuesAndClearChangesLetsItReplaceThem) {
    Open(2);
    Page(0).Click(kBlankLines);
    FC converted;
    converted.expectBlankLinesBetweenParas.SetValue(1);
    converted.tabSize.SetValue(3);
    // The click turned the box off and marked it, so the 1 in this set is skipped, while the
    // unmarked tab size changes to 3. Once the marks are cleared, the same set turns the box on
    // again.
    sheet.LoadPolicies(converted, nullptr);
    EXPECT_FALSE(Page(0).GetCheck(kBlankLines)); // the user's value
    EXPECT_EQ(Page(0).GetText(kTabSize), "3");   // the new result
    sheet.ClearChanges();
    sheet.LoadPolicies(converted, nullptr);
    EXPECT_TRUE(Page(0).GetCheck(kBlankLines));
    EXPECT_TRUE(sheet.changed); // the sheet's own mark stays
}

TEST_F(PropertySheetTest, TextsAndToolTipsFollowTheLanguageAndTheSwitch) {
    Open(2);
    EXPECT_EQ(Page(0).GetToolTip(kTabSize), ToolTipUtf8(kTabSize));
    EXPECT_FALSE(Page(0).GetToolTip(kTabSize).empty());
    // The second page was never shown: no tips yet.
    owner.Settings.ToolTipsOn = 0;
    sheet.SwitchToolTips(false);
    EXPECT_EQ(Page(0).GetToolTip(kTabSize), "");
    View().ClickTab(1);
    EXPECT_EQ(Page(1).GetToolTip(kTables), ""); // first shown while tips are off
    owner.Settings.ToolTipsOn = 1;
    sheet.SwitchToolTips(true);
    EXPECT_EQ(Page(1).GetToolTip(kTables), ToolTipUtf8(kTables));

    // The text functions take no language argument and read the current one, so it must be set
    // before the sheet is relabelled and before the expected texts are fetched.
    SetTextLanguage(2);
    sheet.ApplyLanguage(2);
    EXPECT_EQ(View().GetCaption(), UiTextUtf8(685));
    // This guards the line above, which would also hold if neither the sheet nor the text table
    // had left the first language.
    EXPECT_NE(View().GetCaption(), "Analysis policies for input text file(s)");
    EXPECT_EQ(Page(0).GetText(kBlankLines), UiTextUtf8(112));
    EXPECT_EQ(Page(1).GetToolTip(kTables), ToolTipUtf8(kTables));
    EXPECT_EQ(View().GetButtonText(kCancelButton), UiTextUtf8(690));
    SetTextLanguage(1);
}

TEST_F(PropertySheetTest, TheShownSetIsRebuiltFromResultsFileAndUserChanges) {
    owner.AnalysisPassPolicies.pageWidth.SetValue(100);
    owner.AnalysisPassPolicies.tabSize.SetValue(4);
    owner.FilePolicies.tabSize.SetValue(3);
    owner.FilePolicies.tabSize.SetSetFlag(1);
    owner.UserPolicies.minChapterSize.SetValue(12);
    owner.UserPolicies.minChapterSize.SetSetFlag(1);
    owner.SheetPolicies.shortLineLength.SetValue(55); // left from before: reset

    // The first rebuild includes the user's changes but finds neither an analysis nor a loaded
    // file, so the 100, 4 and 3 prepared above are ignored and only the 12 comes through.
    RebuildSheetPolicies(owner, true);
    const FC& shown = owner.SheetPolicies;
    EXPECT_EQ(shown.pGetContext(), &context);
    EXPECT_EQ(shown.shortLineLength.GetValue(), -1);
    EXPECT_EQ(shown.pageWidth.GetValue(), 80); // no analysis available
    EXPECT_EQ(shown.tabSize.GetValue(), 8);    // no policy file loaded
    EXPECT_EQ(shown.minChapterSize.GetValue(), 12);
    EXPECT_TRUE(shown.minChapterSize.IsSet());

    owner.AnalysisAvailable = true;
    owner.PolicyFileLoaded = true;
    // For the tab size the analysis offers 4 and the file 3, and the file wins. The reference
    // taken above sees this second rebuild, and false leaves out the user's 12, so the default of
    // 8 returns.
    RebuildSheetPolicies(owner, false);
    EXPECT_EQ(shown.pageWidth.GetValue(), 100);
    EXPECT_EQ(shown.tabSize.GetValue(), 3);
    EXPECT_TRUE(shown.tabSize.IsSet());
    EXPECT_EQ(shown.minChapterSize.GetValue(), 8); // without the user's changes
}

TEST_F(PropertySheetTest, WithoutATargetOrAContextNothingIsStoredOrAsked) {
    Open(2);
    // Without a target the buttons must still work, but there is nowhere to store and no change to
    // record.
    sheet.target = nullptr;
    Page(0).Click(kBlankLines);
    View().PressButton(kApplyButton);
    View().PressButton(kOkButton);
    EXPECT_FALSE(owner.UserPolicies.expectBlankLinesBetweenParas.IsSet());
    EXPECT_FALSE(owner.HasUserChanges);

    // Opening hands the target over again, so the value is stored this time. With no context on
    // the owner, no pass can be asked for, and the detached context keeps its 0.
    owner.Context = nullptr;
    Open(2);
    Page(0).Click(kBlankLines);
    View().PressButton(kOkButton);
    EXPECT_TRUE(owner.UserPolicies.expectBlankLinesBetweenParas.IsSet());
    EXPECT_EQ(context.analysisPass, 0);
}

} // namespace
} // namespace vpg
