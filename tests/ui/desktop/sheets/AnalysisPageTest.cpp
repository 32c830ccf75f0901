// The General layout page: its measures (0 for a calculated value), their
// ranges, the indentation positions and the disabled definition settings.

#include "tests/ui/desktop/sheets/AnalysisSheetFixture.h"

namespace vpg {
namespace {

TEST_F(AnalysisSheetTest, MeasuresShowZeroForACalculatedValueAndStoreZeroAsMinusOne) {
    // With AnalysisAvailable on, the sheet shows AnalysisPassPolicies, so the -1 put there is what
    // control 1039 turns into "0".
    owner.AnalysisPassPolicies.pageWidth.SetValue(-1);
    owner.AnalysisAvailable = true;
    Open(2);
    EXPECT_EQ(Page(2).GetText(1039), "0");
    EXPECT_EQ(Page(2).GetText(1040), "0"); // "Short line length" -1
    EXPECT_EQ(Page(2).GetText(1199), "8");
    // Only the typed "0" changes on its way to the set: it is stored as -1, the mark of a
    // calculated value. The other measures are stored as typed.
    const struct {
        int id;
        const char* typed;
        IntPolicy FC::*policy;
        int stored;
    } cases[] = {
        {1039, "100", &FC::pageWidth, 100},   {1040, "60", &FC::shortLineLength, 60},
        {1045, "0", &FC::minChapterSize, -1}, {1049, "3", &FC::newParagraphOffset, 3},
        {1199, "2", &FC::tabSize, 2},
    };
    for (const auto& c : cases) {
        Enter(2, c.id, c.typed);
    }
    EXPECT_TRUE(platform.messageBoxes.empty());
    Press(kOkButton);
    // The pointers to members let one loop check value and set flag together, because a stored
    // measure must also count as set by the user.
    for (const auto& c : cases) {
        EXPECT_EQ((owner.UserPolicies.*c.policy).GetValue(), c.stored) << c.id;
        EXPECT_TRUE((owner.UserPolicies.*c.policy).IsSet()) << c.id;
    }
    EXPECT_EQ(Passes(), "A--");
}

TEST_F(AnalysisSheetTest, MeasuresOutsideTheirRangesAreRefusedWithTheRangeMessage) {
    owner.AnalysisPassPolicies.pageWidth.SetValue(-1);
    owner.AnalysisAvailable = true;
    Open(2);
    // Ten thousand digits are far beyond what an int holds. The text must get the ordinary refusal
    // and not wrap round to some accepted number.
    const std::string huge(10000, '9');
    // Two kinds of check appear here: page width and TAB size have a range with both ends named,
    // while the other measures only refuse what is not a positive integer. "00" does not pass as
    // the 0 of a calculated width.
    const struct {
        int id;
        std::string typed;
        const char* message;
    } cases[] = {
        {1039, "39", "Please enter an integer between 40 and 256."},
        {1039, "257", "Please enter an integer between 40 and 256."},
        {1039, "00", "Please enter an integer between 40 and 256."},
        {1199, "1", "Please enter an integer between 2 and 80."},
        {1199, "81", "Please enter an integer between 2 and 80."},
        {1045, "x12", "Please enter a positive integer."},
        {1049, "-1", "Please enter a positive integer."},
        {1040, huge, "Please enter a positive integer."},
    };
    for (const auto& c : cases) {
        platform.messageBoxes.clear();
        Enter(2, c.id, c.typed);
        // Enter leaves the control, and that alone must raise the message, once, before any button
        // is pressed. An ASSERT is used because the next line reads element 0.
        ASSERT_EQ(platform.messageBoxes.size(), 1u) << c.typed.substr(0, 9);
        EXPECT_EQ(platform.messageBoxes[0].text, c.message) << c.typed.substr(0, 9);
        EXPECT_EQ(Page(2).GetFocus(), c.id);
        Sheet().LoadPolicies(owner.SheetPolicies, nullptr); // show the loaded values again
    }
    // Edges of the ranges are taken; nothing refused is stored.
    Enter(2, 1039, "40");
    // With 40 and 80 here and 39 and 81 refused above, the lower end of one range and the upper
    // end of the other are shown to be inclusive.
    Enter(2, 1199, "80");
    platform.messageBoxes.clear();
    Press(kOkButton);
    EXPECT_TRUE(platform.messageBoxes.empty());
    EXPECT_EQ(owner.UserPolicies.pageWidth.GetValue(), 40);
    EXPECT_EQ(owner.UserPolicies.tabSize.GetValue(), 80);
    // The refused texts for these three left no trace: the user's set still holds 8, -1 and -1.
    EXPECT_EQ(owner.UserPolicies.minChapterSize.GetValue(), 8);
    EXPECT_EQ(owner.UserPolicies.newParagraphOffset.GetValue(), -1);
    EXPECT_EQ(owner.UserPolicies.shortLineLength.GetValue(), -1);
}

TEST_F(AnalysisSheetTest, TypingAMeasureEnablesApplyButOnlyLeavingItChangedMarksTheSheet) {
    Open(2);
    // Typing is enough to enable Apply, but the sheet is marked only when the control is left with
    // a text other than the one shown. The TAB size opens as "8", so 9 typed over by 8 leaves no
    // change, while 12 does.
    Page(2).Type(1199, "9");
    EXPECT_TRUE(View().IsApplyEnabled());
    EXPECT_FALSE(Sheet().changed);
    Page(2).Type(1199, "8");
    Page(2).LeaveControl(1199);
    EXPECT_FALSE(Sheet().changed);
    Enter(2, 1199, "12");
    EXPECT_TRUE(Sheet().changed);
}

TEST_F(AnalysisSheetTest, IndentationPositionsAreReadFieldByFieldUpToSix) {
    Open(2);
    // Runs of blanks and tabs separate the fields, also at both ends. The text has eight fields:
    // "x" is no number but keeps its place as -1, and 24 and 28 fall beyond the six places.
    Page(2).Type(2022, "  4 8\tx 12  16\t\t20 24 28 ");
    Press(kOkButton);
    const FC& user = owner.UserPolicies;
    ASSERT_EQ(user.indentPositionCount, 6);
    const int expected[] = {4, 8, -1, 12, 16, 20};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(user.indentPositions[i], expected[i]) << i;
    }
    EXPECT_EQ(user.indentPositionsValid, 1);
    EXPECT_EQ(user.indentPositionsSet, 1);
    EXPECT_EQ(Passes(), "A--");
    // The text form puts a blank after each position, the last one included, and writes the
    // unreadable field as -1.
    EXPECT_EQ(IndentPositionsText(user).GetText(), std::string("4 8 -1 12 16 20 "));

    // An empty text stores an empty list, still in use and set.
    Open(2);
    Page(2).Type(2022, "");
    Press(kOkButton);
    EXPECT_EQ(user.indentPositionCount, 0);
    EXPECT_EQ(user.indentPositions[0], -1);
    EXPECT_EQ(user.indentPositionsValid, 1);
    EXPECT_EQ(user.indentPositionsSet, 1);
}

TEST_F(AnalysisSheetTest, TheDefinitionSettingsAreShownDisabled) {
    LoadPolicyFile(kBusyPolicyFile);
    Open(2);
    // The file's "0 4 8" comes back with the closing blank that the text form adds.
    EXPECT_EQ(Page(2).GetText(2022), "0 4 8 ");
    EXPECT_EQ(Page(2).GetText(1045), "3");
    for (int id : {1405, 1200, 1068, 1055, 1024, 1051, 1052, 1053, 1054}) {
        EXPECT_FALSE(Page(2).IsControlEnabled(id)) << id;
    }
    // PDF output does without definitions: their label follows.
    EXPECT_FALSE(Page(2).GetCheck(1200));
    EXPECT_FALSE(Page(2).IsControlEnabled(1201));

    // A set of the defaults, without a context, looks for definitions.
    FC defaults;
    // LoadPolicies replaces what the open sheet shows, so no second opening is needed to compare
    // the two sets.
    Sheet().LoadPolicies(defaults, nullptr);
    EXPECT_TRUE(Page(2).GetCheck(1200));
    EXPECT_TRUE(Page(2).IsControlEnabled(1201));
    EXPECT_EQ(Page(2).GetCheck(1052), defaults.colonIsDefinitionChar != 0);
    EXPECT_EQ(Page(2).GetCheck(1051), defaults.hyphenIsDefinitionChar != 0);
    // Loading sets the check mark from the policy but does not enable the control: only the label
    // 1201 follows the set.
    EXPECT_FALSE(Page(2).IsControlEnabled(1052));
}

} // namespace
} // namespace vpg
