// The text substitution sheet: the text command file, its history and the
// support files read again when it is stored.

#include "ui/desktop/sheets/TextSubstitutionSheet.h"
#include "tests/foundation/TemporaryFolder.h"
#include "tests/ui/desktop/sheets/SettingsSheetFixture.h"
#include "ui/desktop/sheets/TextSubstitutionControls.h"

#include <gtest/gtest.h>

namespace vpg {
namespace {

// Drives the text substitution sheet through a fake view and checks three things: what the sheet
// shows, how it reorders the file history in the owner's settings, and what OK or Apply writes to
// the user's policies. A test fills the owner's settings or policies first, since Open() builds
// the sheet from them, then types, chooses or browses on page 0. History() reads the stored names
// and Items() the list on the page, so the two can be compared after each step.
class TextSubstitutionSheetTest : public ::testing::Test, public SettingsSheetOwner {
protected:
    void Open() { OpenTextSubstitution(owner); }
    FakeView& PageView() { return Page(0); }
    std::vector<std::string> History() const {
        std::vector<std::string> entries;
        for (const String& entry : owner.Settings.SubstitutionFileHistory) {
            entries.emplace_back(entry.GetText());
        }
        // With the last place gone, back() is the tenth name. Places not in use come out as empty
        // strings.
        entries.pop_back(); // the eleventh, never used
        return entries;
    }
    std::vector<std::string> Items() {
        std::vector<std::string> items;
        for (int i = 0; i < PageView().GetItemCount(kTextCommandFileCombo); ++i) {
            items.push_back(PageView().GetItemText(kTextCommandFileCombo, i));
        }
        return items;
    }

    TemporaryFolder folder;
};

TEST_F(TextSubstitutionSheetTest, OpeningShowsTheFileAndTheHistory) {
    owner.Settings.SubstitutionFileHistory[0].Assign("/docs/a.inc");
    // Place 1 stays empty on purpose: the list must pass over the gap and show two items, not
    // three.
    owner.Settings.SubstitutionFileHistory[2].Assign("/docs/b.inc");
    // The shown name comes from the policy file's set and is in neither history place, so the text
    // of the combo need not be one of its items.
    owner.FilePolicies.textCommandFile.SetText("/docs/file.inc");
    owner.FilePolicies.textCommandFile.SetSetFlag(1);
    owner.PolicyFileLoaded = true;
    Open();
    EXPECT_EQ(PageView().GetText(kTextCommandFileCombo), "/docs/file.inc");
    EXPECT_EQ(Items(), (std::vector<std::string>{"/docs/a.inc", "/docs/b.inc"}));
    EXPECT_EQ(View().GetCaption(), "Configuration Files");
    EXPECT_EQ(View().GetPageTitle(0), "Text Commands");
    EXPECT_EQ(PageView().GetText(1741), "Text Commands File");
    EXPECT_EQ(owner.ConfigSheet->currentPageCode, 50);
    // 30 pixels from the lower left corner.
    const Size size = View().GetSize();
    // The height is taken from the view, as the top edge depends on it: a sheet 400 high has its
    // top at 1024 - 400 - 30 = 594.
    EXPECT_EQ(View().GetPosition(), (Point{30, 1024 - size.height - 30}));
}

TEST_F(TextSubstitutionSheetTest, NamesTypedOrChosenGoToTheTopOfTheHistoryOnce) {
    owner.Settings.SubstitutionFileHistory[0].Assign("/docs/a.inc");
    owner.Settings.SubstitutionFileHistory[1].Assign("/docs/b.inc");
    Open();
    // This name is already second in the history, so it has to move up and not be added again;
    // that is why place 2 is still empty below.
    Enter(0, kTextCommandFileCombo, "/docs/b.inc");
    EXPECT_EQ(Items(), (std::vector<std::string>{"/docs/b.inc", "/docs/a.inc"}));
    EXPECT_EQ(History()[0], "/docs/b.inc");
    EXPECT_EQ(History()[1], "/docs/a.inc");
    EXPECT_EQ(History()[2], "");
    // Item 1 is a.inc by now, because the entry before has reordered the list.
    PageView().ChooseItem(kTextCommandFileCombo, 1);
    EXPECT_EQ(PageView().GetText(kTextCommandFileCombo), "/docs/a.inc");
    EXPECT_EQ(History()[0], "/docs/a.inc");
    // The page holds the new name at once, before any OK or Apply.
    EXPECT_STREQ(owner.ConfigSheet->page.fileName.GetText(), "/docs/a.inc");
    // Eleven names: the ten most recent stay.
    for (int i = 0; i < 11; ++i) {
        // The names run from 0.inc to 10.inc. The last one typed is on top, 1.inc is tenth, and
        // 0.inc has dropped out together with a.inc and b.inc.
        Enter(0, kTextCommandFileCombo, "/docs/" + std::to_string(i) + ".inc");
    }
    EXPECT_EQ(History().front(), "/docs/10.inc");
    EXPECT_EQ(History().back(), "/docs/1.inc");
    // An empty name is no entry.
    Enter(0, kTextCommandFileCombo, "");
    // Both ends are checked, because an empty entry at the top would also push 1.inc out of the
    // tenth place.
    EXPECT_EQ(History().front(), "/docs/10.inc");
    EXPECT_EQ(History().back(), "/docs/1.inc");
}

TEST_F(TextSubstitutionSheetTest, OkStoresTheNameAndReadsTheCommandsAgain) {
    // A real file is needed, as OK reads it. It holds two commands, one on each line, which gives
    // the count of 2 below.
    const std::string commands =
        folder.Write("sub/cmds.inc", "remove_text exact_string \"DELETEME\"\n"
                                     "replace_text string \"draft\" by_string \"final\"\n");
    Open();
    EXPECT_FALSE(View().IsApplyEnabled());
    Enter(0, kTextCommandFileCombo, commands);
    EXPECT_TRUE(View().IsApplyEnabled());
    View().PressButton(kOkButton);
    EXPECT_FALSE(owner.ConfigSheet->HasWindow());
    EXPECT_STREQ(owner.UserPolicies.textCommandFile.GetText().GetText(), commands.c_str());
    EXPECT_TRUE(owner.UserPolicies.textCommandFile.IsSet());
    EXPECT_EQ(owner.UserPolicies.textCommands.GetCount(), 2);
    EXPECT_TRUE(owner.HasUserChanges);
    // A sum of zero means that storing the file name has asked for none of the three passes,
    // although the user's policies did change.
    EXPECT_EQ(context.analysisPass + context.contentsPass + context.outputPass, 0);
    EXPECT_EQ(History()[0], commands);

    // An empty name is stored as such, and reads no commands.
    Open();
    Enter(0, kTextCommandFileCombo, "");
    View().PressButton(kOkButton);
    EXPECT_STREQ(owner.UserPolicies.textCommandFile.GetText().GetText(), "");
    // An empty name still counts as set, which tells a cleared name from one the user never gave.
    EXPECT_TRUE(owner.UserPolicies.textCommandFile.IsSet());
    EXPECT_EQ(History()[0], commands);
}

TEST_F(TextSubstitutionSheetTest, BrowsingOffersIncludeFilesAndCancellingKeepsTheName) {
    Open();
    Enter(0, kTextCommandFileCombo, "/docs/typed.inc");
    // Only one answer is queued, so the second press of the browse button gets no file and counts
    // as cancelled.
    platform.openDialogAnswers.push_back({"/docs/chosen file.inc"});
    PageView().Click(kTextCommandBrowseButton);
    ASSERT_EQ(platform.fileDialogs.size(), 1u);
    EXPECT_EQ(platform.fileDialogs[0].request.filter,
              "Include files (*.inc)|*.inc|All files (*.*)|*.*||");
    EXPECT_EQ(PageView().GetText(kTextCommandFileCombo), "/docs/chosen file.inc");
    EXPECT_EQ(History()[0], "/docs/chosen file.inc");
    PageView().Click(kTextCommandBrowseButton); // cancelled
    EXPECT_EQ(PageView().GetText(kTextCommandFileCombo), "/docs/chosen file.inc");
    // Apply stores the name chosen in the dialog, not the one typed before it.
    View().PressButton(kApplyButton);
    EXPECT_STREQ(owner.UserPolicies.textCommandFile.GetText().GetText(), "/docs/chosen file.inc");
}

TEST_F(TextSubstitutionSheetTest, AnUntouchedSheetStoresNothing) {
    owner.FilePolicies.textCommandFile.SetText("/docs/file.inc");
    owner.FilePolicies.textCommandFile.SetSetFlag(1);
    owner.PolicyFileLoaded = true;
    Open();
    // The sheet shows the policy file's name. OK must not copy it into the user's policies just
    // because it was on the page.
    View().PressButton(kOkButton);
    Open();
    // Apply is disabled while nothing has changed, so it is enabled by hand here to make the press
    // reach the sheet.
    View().EnableApply(true);
    View().PressButton(kApplyButton);
    EXPECT_FALSE(owner.UserPolicies.textCommandFile.IsSet());
    EXPECT_FALSE(owner.HasUserChanges);
}

} // namespace
} // namespace vpg
