// The document settings sheet: what it shows of a policy set, what it
// stores, what it refuses, and what the next PDF makes of it.

#include "ui/desktop/sheets/DocumentSettingsSheet.h"
#include "foundation/TextFile.h"
#include "tests/foundation/TemporaryFolder.h"
#include "tests/ui/desktop/ConversionChecks.h"
#include "tests/ui/desktop/sheets/SettingsSheetFixture.h"
#include "ui/desktop/sheets/DocumentSettingsControls.h"

#include <gtest/gtest.h>

namespace vpg {
namespace {

// In this section, policy 240 is the minimum font size and 241 the additional leading, as the
// Apply test below shows.
constexpr FamilySection kTypesetting = kPdfTypesettingSection;

class DocumentSettingsSheetTest : public ::testing::Test, public SettingsSheetOwner {
protected:
    // Opening goes through the owner, which creates OutputSheet, so SheetPage and the checks on
    // the sheet need a call of this first.
    void Open() { OpenDocumentSettings(owner); }
    FakeView& PageView() { return Page(0); }
    PDFSettingsPage& SheetPage() { return owner.OutputSheet->page; }
    void Press(int button) { View().PressButton(button); }

    // The user's changes as "Save policies" writes them.
    std::string SavedPolicies() {
        // The 0 given to WritePolicies writes only the policies that are set, so the text holds
        // the user's changes and no defaults. The writer is closed before the file is read back.
        const std::string path = (folder.GetPath() / "saved.pol").string();
        TextFile writer;
        writer.OpenWrite(path.c_str(), 0, 0);
        owner.UserPolicies.WritePolicies(writer, 0);
        writer.CloseAll();
        return Read(path);
    }

    TemporaryFolder folder;
};

TEST_F(DocumentSettingsSheetTest, OpeningShowsTheSetLabelledAndInTheLowerRightCorner) {
    Open();
    ASSERT_NE(owner.OutputSheet, nullptr);
    EXPECT_EQ(PageView().GetSelection(kPaperSizeList), 1); // A4
    EXPECT_EQ(PageView().GetItemText(kPaperSizeList, 3), "Letter (11\" x 8.5\")");
    EXPECT_TRUE(PageView().GetCheck(kPortraitButton));
    EXPECT_FALSE(PageView().GetCheck(kLandscapeButton));
    EXPECT_EQ(PageView().GetText(kTopMarginEdit), "2.54");
    EXPECT_EQ(PageView().GetText(kBottomMarginEdit), "2.54");
    // The margins are shown in centimetres without closing zeros: 3.175 cm is 1.25 inches, as 2.54
    // cm is one inch.
    EXPECT_EQ(PageView().GetText(kLeftMarginEdit), "3.175");
    EXPECT_EQ(PageView().GetText(kRightMarginEdit), "3.175");
    EXPECT_EQ(PageView().GetText(kMinimumFontSizeEdit), "5");
    EXPECT_EQ(PageView().GetText(kAdditionalLeadingEdit), "0");
    EXPECT_EQ(View().GetCaption(), "Output policies for generated PDF file(s)");
    EXPECT_EQ(View().GetPageTitle(0), "Document Settings");
    EXPECT_EQ(PageView().GetText(1471), "Margins (in cm)");
    EXPECT_EQ(owner.OutputSheet->currentPageCode, 9);
    const Size size = View().GetSize();
    // The desktop is 1280 by 1024 pixels, and the first opening leaves 30 pixels free at the right
    // and at the bottom.
    EXPECT_EQ(View().GetPosition(), (Point{1280 - size.width - 30, 1024 - size.height - 30}));
    // Closed elsewhere, it opens there again.
    View().Move({100, 200});
    Press(kCancelButton);
    // Cancel drops changed values but still keeps the window's place, which the next opening uses
    // instead of the corner.
    EXPECT_EQ(owner.Settings.OutputLeft, 100);
    EXPECT_EQ(owner.Settings.OutputTop, 200);
    Open();
    EXPECT_EQ(View().GetPosition(), (Point{100, 200}));
}

TEST_F(DocumentSettingsSheetTest, PaperAndMarginsThatAreNoChoiceShowNone) {
    // Three kinds of unusable values: a paper size with no place in the list, a margin with a unit
    // behind the number, and an empty margin. The set flags and PolicyFileLoaded make the sheet
    // show them as loaded values.
    owner.FilePolicies.paperSize.SetValue(9);
    owner.FilePolicies.paperSize.SetSetFlag(1);
    owner.FilePolicies.leftMarginInCm.SetText("3 cm");
    owner.FilePolicies.leftMarginInCm.SetSetFlag(1);
    owner.FilePolicies.topMarginInCm.SetText("");
    owner.FilePolicies.topMarginInCm.SetSetFlag(1);
    owner.PolicyFileLoaded = true;
    Open();
    // A selection of -1 means that no item is chosen, and a margin that cannot be read is shown as
    // "-1", which the page would refuse if it were typed.
    EXPECT_EQ(PageView().GetSelection(kPaperSizeList), -1);
    EXPECT_EQ(PageView().GetText(kLeftMarginEdit), "-1");
    EXPECT_EQ(PageView().GetText(kTopMarginEdit), "-1");
    // Left alone, they are neither refused nor stored.
    PageView().Click(kLandscapeButton);
    // The click above gives OK something to store. Only changed controls are checked and stored,
    // so the "-1" texts raise no message and the user's set does not take them over.
    Press(kOkButton);
    EXPECT_FALSE(owner.OutputSheet->HasWindow());
    EXPECT_TRUE(platform.messageBoxes.empty());
    EXPECT_EQ(owner.UserPolicies.useLandscapeMode.GetValue(), 1);
    EXPECT_FALSE(owner.UserPolicies.paperSize.IsSet());
    EXPECT_FALSE(owner.UserPolicies.leftMarginInCm.IsSet());
    EXPECT_FALSE(owner.UserPolicies.topMarginInCm.IsSet());
}

TEST_F(DocumentSettingsSheetTest, ChangedValuesAreStoredAsSavePoliciesWritesThem) {
    Open();
    PageView().ChooseItem(kPaperSizeList, 3);
    PageView().Click(kLandscapeButton);
    Enter(0, kTopMarginEdit, "2.5");
    Press(kOkButton);
    EXPECT_FALSE(owner.OutputSheet->HasWindow());
    const FC& user = owner.UserPolicies;
    // The stored paper size is the list position plus one: position 3 gives 4, as position 2 gives
    // 3 in the A5 test below.
    EXPECT_EQ(user.paperSize.GetValue(), 4);
    EXPECT_TRUE(user.paperSize.IsSet());
    EXPECT_EQ(user.useLandscapeMode.GetValue(), 1);
    EXPECT_TRUE(user.useLandscapeMode.IsSet());
    // A margin is stored as text with three decimals, so "2.5" becomes "2.500". The page drops the
    // closing zeros again when it shows the value.
    EXPECT_STREQ(user.topMarginInCm.GetText().GetText(), "2.500");
    EXPECT_TRUE(user.topMarginInCm.IsSet());
    EXPECT_FALSE(user.bottomMarginInCm.IsSet());
    EXPECT_TRUE(owner.HasUserChanges);
    // Category 3: no pass is asked for.
    EXPECT_EQ(context.analysisPass + context.contentsPass + context.outputPass, 0);

    const std::string saved = SavedPolicies();
    EXPECT_NE(saved.find("Top margin (in cm)"), std::string::npos) << saved;
    EXPECT_NE(saved.find(": 2.500\n"), std::string::npos) << saved;

    // Shown again at the next opening, as stored.
    Open();
    EXPECT_EQ(PageView().GetSelection(kPaperSizeList), 3);
    EXPECT_TRUE(PageView().GetCheck(kLandscapeButton));
    EXPECT_EQ(PageView().GetText(kTopMarginEdit), "2.5");
}

TEST_F(DocumentSettingsSheetTest, OutOfRangeValuesAreRefusedAndNothingIsStored) {
    // The upper limit of a margin depends on the paper and on the opposite margin: A4 is about 21
    // cm wide, and less 3.175 cm that leaves about 17.8. A decimal comma and an empty text are no
    // numbers, so they get the message without a range.
    const struct {
        int control;
        const char* typed;
        const char* message;
    } cases[] = {
        {kMinimumFontSizeEdit, "43", "Please enter an integer between 1 and 42."},
        {kMinimumFontSizeEdit, "0", "Please enter an integer between 1 and 42."},
        {kMinimumFontSizeEdit, "big", "Please enter an integer."},
        {kLeftMarginEdit, "30", "Please enter a number between 0 and 17.814."},
        {kRightMarginEdit, "-1", "Please enter a number between 0 and 17.814."},
        {kTopMarginEdit, "28", "Please enter a number between 0 and 27.127."},
        {kBottomMarginEdit, "2,5", "Please enter a number."},
        {kBottomMarginEdit, "", "Please enter a number."},
        {kAdditionalLeadingEdit, "800", "Please enter an integer between -13 and 683."},
        {kAdditionalLeadingEdit, "-14", "Please enter an integer between -13 and 683."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        Open();
        platform.messageBoxes.clear();
        Enter(0, c.control, c.typed);
        ASSERT_EQ(platform.messageBoxes.size(), 1u);
        EXPECT_EQ(platform.messageBoxes[0].text, c.message);
        EXPECT_EQ(PageView().GetFocus(), c.control);
        // OK keeps the sheet open and stores nothing; Cancel closes it.
        Press(kOkButton);
        EXPECT_TRUE(owner.OutputSheet->HasWindow());
        // The first message came from leaving the control and the second from OK, which checks the
        // text again. The list is not cleared in between, hence 2.
        EXPECT_EQ(platform.messageBoxes.size(), 2u);
        Press(kApplyButton);
        Press(kCancelButton);
        EXPECT_FALSE(owner.OutputSheet->HasWindow());
        // Marks outlive Cancel, so they are dropped here. Otherwise a later case would also store
        // or check the control of an earlier one.
        owner.OutputSheet->ClearChanges();
    }
    const PolicySection& typesetting = owner.UserPolicies.familyPolicies.Section(kTypesetting);
    EXPECT_FALSE(typesetting.IsSet(240));
    EXPECT_FALSE(typesetting.IsSet(241));
    EXPECT_FALSE(owner.UserPolicies.leftMarginInCm.IsSet());
    EXPECT_FALSE(owner.HasUserChanges);
}

TEST_F(DocumentSettingsSheetTest, AMarginIsCheckedAgainstThePaperChosenAfterIt) {
    Open();
    // The limit on A4 is about 17.8 cm, so 12 passes when the control is left. On A5 it is about
    // 14.8 less 3.175, or 11.6, and the same 12 is too much.
    Enter(0, kLeftMarginEdit, "12"); // fits on A4
    EXPECT_TRUE(platform.messageBoxes.empty());
    PageView().ChooseItem(kPaperSizeList, 2); // A5 is 14.8 cm wide
    // Choosing the paper raises no message by itself. OK checks the margin again, now against the
    // new paper, and moves the focus to the control to correct.
    Press(kOkButton);
    ASSERT_EQ(platform.messageBoxes.size(), 1u);
    EXPECT_EQ(platform.messageBoxes[0].text, "Please enter a number between 0 and 11.605.");
    EXPECT_EQ(PageView().GetFocus(), kLeftMarginEdit);
    EXPECT_TRUE(owner.OutputSheet->HasWindow());
    // One refused value holds back the others too: the paper size was a valid choice but is not
    // stored until the margin fits.
    EXPECT_FALSE(owner.UserPolicies.paperSize.IsSet());
    Enter(0, kLeftMarginEdit, "11");
    Press(kOkButton);
    EXPECT_FALSE(owner.OutputSheet->HasWindow());
    EXPECT_EQ(owner.UserPolicies.paperSize.GetValue(), 3);
    EXPECT_STREQ(owner.UserPolicies.leftMarginInCm.GetText().GetText(), "11.000");
}

TEST_F(DocumentSettingsSheetTest, ApplyStoresTheMarkedValuesAndOkOnlyAfterAChange) {
    Open();
    // OK without a change closes the sheet and stores nothing, so the defaults shown do not become
    // the user's settings.
    Press(kOkButton); // no change
    EXPECT_FALSE(owner.UserPolicies.paperSize.IsSet());
    EXPECT_FALSE(owner.HasUserChanges);

    Open();
    Enter(0, kMinimumFontSizeEdit, "8");
    Enter(0, kAdditionalLeadingEdit, "-5");
    EXPECT_TRUE(View().IsApplyEnabled());
    Press(kApplyButton);
    // Apply switches itself off once the values are stored, and the sheet stays open for the steps
    // below.
    EXPECT_FALSE(View().IsApplyEnabled());
    const PolicySection& typesetting = owner.UserPolicies.familyPolicies.Section(kTypesetting);
    EXPECT_EQ(typesetting.GetInt(240), 8);
    EXPECT_EQ(typesetting.GetInt(241), -5);
    EXPECT_TRUE(typesetting.IsSet(240));
    // These two ask for no pass either.
    EXPECT_EQ(context.contentsPass + context.outputPass, 0);

    // A stored value stays marked: the next Apply stores it again.
    owner.UserPolicies.ResetPolicies(0);
    owner.HasUserChanges = false;
    // Apply is off after the last store and nothing new is typed, so the test enables it by hand.
    // The 8 must then come from the mark that is still there, since the user's set was emptied
    // just above.
    View().EnableApply(true);
    Press(kApplyButton);
    EXPECT_EQ(owner.UserPolicies.familyPolicies.Section(kTypesetting).GetInt(240), 8);

    // Cancel forgets nothing the marks hold, but the next opening shows the
    // shown set again.
    Enter(0, kMinimumFontSizeEdit, "9");
    Press(kCancelButton);
    // The user's set is emptied so that the 8 stored before cannot show. The 5 is then the
    // default, and neither 8 nor the cancelled 9 comes back.
    owner.UserPolicies.ResetPolicies(0);
    Open();
    EXPECT_EQ(PageView().GetText(kMinimumFontSizeEdit), "5");
}

TEST_F(DocumentSettingsSheetTest, TheLeadingStaysWithinWhatAPolicyFileMayHold) {
    Open();
    // With this paper and no margins, the page height would leave room for 1100 points, so the
    // refusal can only come from the fixed limit of 1000. The margins are entered first because
    // the range is worked out when the leading control is left.
    PageView().ChooseItem(kPaperSizeList, 6); // Tabloid: 1224 points high
    Enter(0, kTopMarginEdit, "0");
    Enter(0, kBottomMarginEdit, "0");
    Enter(0, kAdditionalLeadingEdit, "1100");
    ASSERT_EQ(platform.messageBoxes.size(), 1u);
    EXPECT_EQ(platform.messageBoxes[0].text, "Please enter an integer between -13 and 1000.");
    Enter(0, kAdditionalLeadingEdit, "1000");
    Press(kOkButton);
    EXPECT_EQ(owner.UserPolicies.familyPolicies.Section(kTypesetting).GetInt(241), 1000);
}

TEST_F(DocumentSettingsSheetTest, TheLeadingFollowsTheBodyFontOfTheShownSet) {
    // The font is one text of name, style and size, here 30 points. Against the range of -13 to
    // 683 for the default set, both limits drop by 22, to -35 and 661: a taller line can lose more
    // leading but leaves less height to add.
    owner.FilePolicies.defaultFont.SetText("Times New Roman, Regular, 30");
    owner.FilePolicies.defaultFont.SetSetFlag(1);
    owner.PolicyFileLoaded = true;
    Open();
    Enter(0, kAdditionalLeadingEdit, "-36");
    ASSERT_EQ(platform.messageBoxes.size(), 1u);
    EXPECT_EQ(platform.messageBoxes[0].text, "Please enter an integer between -35 and 661.");
}

} // namespace
} // namespace vpg
