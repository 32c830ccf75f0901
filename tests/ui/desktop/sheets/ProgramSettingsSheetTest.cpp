// The program settings sheet: its five pages, what each reads and writes
// of the program settings and the policy sets, and the settings file after.

#include "ui/desktop/sheets/ProgramSettingsSheet.h"
#include "tests/foundation/TemporaryFolder.h"
#include "tests/ui/desktop/sheets/SettingsSheetFixture.h"
#include "ui/desktop/sheets/ProgramSettingsControls.h"

#include <gtest/gtest.h>

namespace vpg {
namespace {

// Opens the program settings sheet by page code, works its controls through the fake view and
// looks at the places where a change may land: the owner's settings, the user policies and the
// settings file. The enumerators follow the order of the tabs, while the codes 31 to 36 are a
// numbering of their own. The owner and its sheet live through a whole test, so stored values, the
// page last shown and changes not yet cleared carry over from one opening to the next. Answers for
// file dialogs are queued before the click that asks for them.
enum Tab { kDocumentation, kDragAndDrop, kMessages, kPolicyFiles, kViewers };

class ProgramSettingsSheetTest : public ::testing::Test, public SettingsSheetOwner {
protected:
    void Open(int pageCode) { OpenProgramSettings(owner, pageCode, true); }
    void Press(int button) { View().PressButton(button); }
    // The settings as the settings file holds them after a save.
    std::string Saved(const char* key) {
        owner.SaveProgramSettings();
        const auto found = platform.settings.file.find(key);
        // A key that was never written must not pass for one stored empty, as several tests expect
        // an empty value.
        return found != platform.settings.file.end() ? found->second : "<missing>";
    }

    // Holds the policy files that have to exist on disk for a load to succeed.
    TemporaryFolder folder;
};

TEST_F(ProgramSettingsSheetTest, EachCodeOpensItsPageAndAnyOtherTheViewers) {
    // Codes and tabs run in different orders: 31 is tab 1 and 32 is tab 0. Codes 33 and 5 both end
    // at the viewers, and the sheet then records 34 instead of the code asked for.
    const struct {
        int code;
        int tab;
        int recorded;
    } cases[] = {{31, kDragAndDrop, 31}, {32, kDocumentation, 32}, {35, kMessages, 35},
                 {36, kPolicyFiles, 36}, {34, kViewers, 34},       {33, kViewers, 34},
                 {5, kViewers, 34}};
    for (const auto& c : cases) {
        // Emptied so that the comparison below sees the exchanges of this opening alone.
        owner.dataExchanges.clear();
        Open(c.code);
        // The main window's values are taken first.
        EXPECT_EQ(owner.dataExchanges, std::vector<bool>{true});
        EXPECT_EQ(View().GetCurrentPage(), c.tab) << c.code;
        EXPECT_EQ(owner.SettingsSheet->currentPageCode, c.recorded) << c.code;
        Press(kCancelButton);
    }
    // A new window opens on the page last shown.
    Open(31);
    Press(kCancelButton);
    OpenProgramSettings(owner, 31, true);
    EXPECT_EQ(View().GetCurrentPage(), kDragAndDrop);
    const std::vector<std::string> titles = {"Documentation", "Drag'n'Drop", "Messages",
                                             "Policy files", "Viewers"};
    for (int tab = 0; tab < 5; ++tab) {
        EXPECT_EQ(View().GetPageTitle(tab), titles[tab]);
    }
    EXPECT_EQ(View().GetCaption(), "Program Settings");
    const Size size = View().GetSize();
    // The window is centred in an area of 1280 by 1024 that starts at (100, 50). A window 480
    // wide, for instance, would get a left edge of (1280 - 480) / 2 + 100 = 500.
    EXPECT_EQ(View().GetPosition(),
              (Point{(1280 - size.width) / 2 + 100, (1024 - size.height) / 2 + 50}));
    View().Move({40, 60});
    Press(kOkButton);
    // The numbers are stored with a blank after them, which the comparison has to include.
    EXPECT_EQ(Saved("/Dialogs/Settings/Left"), "40 ");
    EXPECT_EQ(Saved("/Dialogs/Settings/Top"), "60 ");
}

TEST_F(ProgramSettingsSheetTest, TheDocumentationIsStoredWholeAndByOk) {
    Open(32);
    FakeView& page = Page(kDocumentation);
    const std::string shown = page.GetText(kDocumentationEdit);
    const std::string installed = "/share/doc/velupage/velupage.html";
    // Only the ending is compared, and what stands before it is left open. The assertion also
    // keeps the unsigned subtraction below from wrapping round when the text is too short.
    ASSERT_GT(shown.size(), installed.size());
    EXPECT_EQ(shown.substr(shown.size() - installed.size()), installed);
    // More than 300 characters, to show that the location is stored without being cut.
    const std::string location = "/home/user/" + std::string(300, 'd') + "/manual.html";
    Enter(kDocumentation, kDocumentationEdit, location);
    Press(kOkButton); // the only change, on a page other than the messages
    EXPECT_STREQ(owner.Settings.HtmlDocumentation.GetText(), location.c_str());
    EXPECT_EQ(Saved("/HTMLDoco"), location);
    // The location is a program setting and no policy, so it must not mark the policies as changed
    // by the user.
    EXPECT_FALSE(owner.HasUserChanges);

    Open(32);
    platform.openDialogAnswers.push_back({"/usr/share/doc/velupage/index.html"});
    Page(kDocumentation).Click(kDocumentationSearchButton);
    EXPECT_EQ(platform.fileDialogs.back().request.filter,
              "HTML files (*.htm,*.html)|*.htm;*.html|All files (*.*)|*.*|");
    // Apply has to store the browsed name just as OK stored the typed one.
    Press(kApplyButton);
    EXPECT_EQ(Saved("/HTMLDoco"), "/usr/share/doc/velupage/index.html");
}

TEST_F(ProgramSettingsSheetTest, DragAndDropStoresTheBoxesTheUserClicked) {
    // Set before the sheet opens, so that the page loads this box ticked and the other one not.
    owner.Settings.DropViewResults = 1;
    Open(31);
    FakeView& page = Page(kDragAndDrop);
    EXPECT_FALSE(page.GetCheck(kDropShowStatusCheck));
    EXPECT_TRUE(page.GetCheck(kDropViewResultsCheck));
    page.Click(kDropShowStatusCheck);
    owner.Settings.DropViewResults = 0; // changed elsewhere meanwhile: not stored over
    Press(kOkButton);
    EXPECT_EQ(owner.Settings.DropShowStatus, 1);
    EXPECT_EQ(owner.Settings.DropViewResults, 0);
    EXPECT_EQ(Saved("/DragAndDrop/ViewStatusWindow"), "Yes");
    EXPECT_EQ(Saved("/DragAndDrop/StartProgram"), "No");
}

TEST_F(ProgramSettingsSheetTest, TheMessagesPageStoresItsPoliciesAndAsksForTheirPasses) {
    // The box shows the reverse of its policy: suppress at 0 is a ticked box, and unticking it
    // stores 1.
    owner.FilePolicies.suppressUrlMessages.SetValue(0);
    owner.FilePolicies.suppressUrlMessages.SetSetFlag(1);
    owner.PolicyFileLoaded = true;
    Open(35);
    FakeView& page = Page(kMessages);
    EXPECT_EQ(page.GetSliderPosition(kErrorLevelSlider), 5);
    EXPECT_TRUE(page.GetCheck(kShowInfoCheck));
    EXPECT_TRUE(page.GetCheck(kShowUrlCheck));
    page.Click(kShowUrlCheck);
    // The slider's position is not the stored value: the left end, -3, arrives in the policy as 0.
    page.MoveSlider(kErrorLevelSlider, -3); // the left end
    Press(kApplyButton);
    const FC& user = owner.UserPolicies;
    EXPECT_EQ(user.suppressUrlMessages.GetValue(), 1);
    EXPECT_TRUE(user.suppressUrlMessages.IsSet());
    EXPECT_EQ(user.errorReportingLevel.GetValue(), 0);
    EXPECT_TRUE(user.errorReportingLevel.IsSet());
    // The info box was shown ticked but never clicked, so its policy stays unset.
    EXPECT_FALSE(user.suppressInfoMessages.IsSet());
    EXPECT_TRUE(owner.HasUserChanges);
    EXPECT_EQ(context.contentsPass, 1); // the level is of category 4
    EXPECT_EQ(context.outputPass, 1);
    EXPECT_EQ(context.analysisPass, 0);
}

TEST_F(ProgramSettingsSheetTest, DiagnosticsShowsThePoliciesWithoutTheUsersChanges) {
    owner.UserPolicies.suppressInfoMessages.SetValue(1);
    owner.UserPolicies.suppressInfoMessages.SetSetFlag(1);
    // The last argument decides whether the user's changes are counted in. With false the suppress
    // value of 1 is left out and the box is ticked; with true it applies and the box is clear.
    OpenProgramSettings(owner, 35, false);
    EXPECT_TRUE(Page(kMessages).GetCheck(kShowInfoCheck));
    Press(kCancelButton);
    OpenProgramSettings(owner, 35, true);
    EXPECT_FALSE(Page(kMessages).GetCheck(kShowInfoCheck));
    Press(kCancelButton);
    // Opened for a settings page, it shows the user's changes themselves.
    OpenProgramSettingsPage(owner, 35);
    EXPECT_FALSE(Page(kMessages).GetCheck(kShowInfoCheck));
    EXPECT_EQ(owner.SettingsSheet->target, &owner.UserPolicies);
}

TEST_F(ProgramSettingsSheetTest, ADefaultPolicyFileIsLoadedWhenStoredAndForgottenWhenOff) {
    // A section without entries is enough for a load that succeeds.
    const std::string policyFile = folder.Write("house.pol", "[Messages]\n\n");
    Open(36);
    FakeView& page = Page(kPolicyFiles);
    EXPECT_FALSE(page.IsControlEnabled(kDefaultPolicyEdit));
    EXPECT_FALSE(page.IsControlEnabled(kDefaultPolicyBrowseButton));
    // Ticking the box is what enables the edit and the browse button, so it has to come before the
    // browsing.
    page.Click(kUseDefaultPolicyCheck);
    EXPECT_TRUE(page.IsControlEnabled(kDefaultPolicyEdit));
    platform.openDialogAnswers.push_back({policyFile});
    page.Click(kDefaultPolicyBrowseButton);
    EXPECT_EQ(platform.fileDialogs.back().request.filter,
              "Policy files (*.pol)|*.pol|All files (*.*)|*.*|");
    EXPECT_EQ(page.GetText(kDefaultPolicyEdit), policyFile);
    Press(kOkButton);
    // OK does more than note the name: the file is loaded at once and becomes the current policy
    // file.
    EXPECT_STREQ(owner.CurrentPolicyFile.GetText(), policyFile.c_str());
    EXPECT_TRUE(owner.PolicyFileLoaded);
    EXPECT_EQ(Saved("/DefaultPolicy/Used"), "Yes");
    EXPECT_EQ(Saved("/DefaultPolicy/File"), policyFile);

    // Stored, the marks are cleared: a later OK of another page loads nothing.
    owner.PolicyFileLoaded = false;
    Open(31);
    Page(kDragAndDrop).Click(kDropStartProgramCheck);
    Press(kOkButton);
    EXPECT_FALSE(owner.PolicyFileLoaded);

    // Off: start-up has no default to load.
    Open(36);
    EXPECT_EQ(Page(kPolicyFiles).GetText(kDefaultPolicyEdit), policyFile);
    Page(kPolicyFiles).Click(kUseDefaultPolicyCheck);
    Press(kOkButton);
    // Turning the default off also drops its name, so the key is stored empty and the reopened
    // page shows no file.
    EXPECT_EQ(Saved("/DefaultPolicy/Used"), "No");
    EXPECT_EQ(Saved("/DefaultPolicy/File"), "");
    Open(36);
    EXPECT_EQ(Page(kPolicyFiles).GetText(kDefaultPolicyEdit), "");
}

TEST_F(ProgramSettingsSheetTest, APolicyFileThatDoesNotLoadIsNeverTheDefault) {
    const std::string good = folder.Write("good.pol", "[Messages]\n\n");
    // Three names are in play: a default that loads, a different current file and the one about to
    // be typed. Only so can the test tell that a failed load disturbs neither of the first two.
    owner.Settings.UseDefaultPolicy = 1;
    owner.Settings.DefaultPolicyFile.Assign(good.c_str());
    owner.CurrentPolicyFile.Assign("/work/current.pol");
    Open(36);
    FakeView& page = Page(kPolicyFiles);
    // Typed and left: loaded at once, and when that fails all is as before.
    Enter(kPolicyFiles, kDefaultPolicyEdit, "/no/such.pol");
    ASSERT_EQ(platform.messageBoxes.size(), 1u); // the load tells why
    EXPECT_NE(platform.messageBoxes[0].text.find("/no/such.pol"), std::string::npos);
    // The edit goes back to the stored default, so the refused name cannot be stored by a later
    // OK.
    EXPECT_EQ(page.GetText(kDefaultPolicyEdit), good);
    EXPECT_STREQ(owner.CurrentPolicyFile.GetText(), "/work/current.pol");
    EXPECT_STREQ(owner.Settings.DefaultPolicyFile.GetText(), good.c_str());
    Press(kCancelButton);

    // Chosen and stored: the same.
    owner.SettingsSheet->ClearChanges();
    Open(36);
    platform.openDialogAnswers.push_back({"/no/other.pol"});
    Page(kPolicyFiles).Click(kDefaultPolicyBrowseButton);
    Press(kOkButton);
    EXPECT_STREQ(owner.CurrentPolicyFile.GetText(), "/work/current.pol");
    EXPECT_EQ(Saved("/DefaultPolicy/File"), good);

    // The current policy file typed as the default is kept without a load.
    Open(36);
    // The test never writes this file to disk. The name is accepted because it equals
    // CurrentPolicyFile, and the loaded flag, still false below, shows that no load took place.
    Enter(kPolicyFiles, kDefaultPolicyEdit, "/work/current.pol");
    Press(kOkButton);
    EXPECT_EQ(Saved("/DefaultPolicy/File"), "/work/current.pol");
    EXPECT_FALSE(owner.PolicyFileLoaded);
}

TEST_F(ProgramSettingsSheetTest, AlwaysReloadIsStoredWhenClicked) {
    // The starting value matters: only from 1 does a single click have to save No.
    EXPECT_EQ(owner.Settings.AlwaysReload, 1);
    Open(36);
    Page(kPolicyFiles).Click(kAlwaysReloadCheck);
    Press(kOkButton);
    EXPECT_EQ(Saved("/DefaultPolicy/AlwaysReload"), "No");
}

TEST_F(ProgramSettingsSheetTest, EmptyViewerCommandsNameTheDefaultAndStayEmpty) {
    // The fake finds the default application by file extension; these two names should turn up as
    // hints and nowhere else.
    platform.defaultApplications[".html"] = "/usr/bin/firefox";
    platform.defaultApplications[".pdf"] = "/usr/bin/evince";
    Open(34);
    FakeView& page = Page(kViewers);
    // The default is a hint and not the edit's text, because text would be stored and tie the user
    // to the application that happens to be the default now.
    EXPECT_EQ(page.GetText(kBrowserCommandEdit), "");
    EXPECT_EQ(page.GetHint(kBrowserCommandEdit), "/usr/bin/firefox");
    EXPECT_EQ(page.GetText(kPdfViewerCommandEdit), "");
    EXPECT_EQ(page.GetHint(kPdfViewerCommandEdit), "/usr/bin/evince");
    // Leaving the empty edit must neither copy the hint into it nor raise a message, which the
    // last line checks.
    page.LeaveControl(kBrowserCommandEdit);
    Press(kOkButton);
    EXPECT_EQ(Saved("/BrowserCommand"), "");
    EXPECT_EQ(Saved("/ViewPDFCommand"), "");
    EXPECT_TRUE(platform.messageBoxes.empty());
}

TEST_F(ProgramSettingsSheetTest, AViewerCommandSetHereGetsThePdfAsItsLastWord) {
    Open(34);
    Enter(kViewers, kPdfViewerCommandEdit, "okular --unique");
    Press(kOkButton);
    EXPECT_EQ(Saved("/ViewPDFCommand"), "okular --unique");
    // The path contains a blank. It travels as a separate argument beside the command and its
    // option, so the blank cannot split it into two words.
    owner.ViewPdfResult(String("/out/my result.pdf"), owner.Settings.ViewPdfCommand);
    ASSERT_EQ(platform.launches.size(), 1u);
    EXPECT_FALSE(platform.launches[0].defaultApplication);
    EXPECT_EQ(platform.launches[0].command, "okular --unique");
    EXPECT_EQ(platform.launches[0].argument, "/out/my result.pdf");

    // A program chosen by browsing is one word of its command.
    Open(34);
    platform.openDialogAnswers.push_back({"/opt/My Browser/run it"});
    Page(kViewers).Click(kBrowserSearchButton);
    EXPECT_EQ(platform.fileDialogs.back().request.filter, "All files (*.*)|*.*|");
    Press(kOkButton);
    // Each blank of the chosen path gets a backslash, so the command is read as one word. In a
    // typed command such as okular --unique the blank stays a separator.
    EXPECT_EQ(Saved("/BrowserCommand"), "/opt/My\\ Browser/run\\ it");
}

TEST_F(ProgramSettingsSheetTest, TheServiceListShowsAnOtherNameAndStoresItBack) {
    owner.Settings.DdeServerName.Assign("Netscape");
    owner.Settings.UseDde = 0;
    Open(34);
    FakeView& page = Page(kViewers);
    // The list has no Netscape, so its entry 6 is selected and the name itself goes into the edit
    // beside it.
    EXPECT_EQ(page.GetSelection(kServiceNameList), 6);
    EXPECT_EQ(page.GetItemText(kServiceNameList, 6), "Other");
    EXPECT_EQ(page.GetText(kOtherServiceNameEdit), "Netscape");
    // With UseDde at 0 both controls are filled but disabled; the click on the box below enables
    // them.
    EXPECT_FALSE(page.IsControlEnabled(kServiceNameList));
    EXPECT_FALSE(page.IsControlEnabled(kOtherServiceNameEdit));
    // The click sets DdeWorking to Yes at once, without waiting for OK. No is put in first so that
    // the change can be seen.
    owner.Settings.DdeWorking.Assign("No");
    page.Click(kUseDdeCheck);
    EXPECT_STREQ(owner.Settings.DdeWorking.GetText(), "Yes");
    EXPECT_TRUE(page.IsControlEnabled(kServiceNameList));
    EXPECT_TRUE(page.IsControlEnabled(kOtherServiceNameEdit));
    Press(kOkButton);
    EXPECT_EQ(Saved("/DDEServerName"), "Netscape");
    EXPECT_EQ(Saved("/UseDDEToViewHTML"), "Yes");

    Open(34);
    // Item 5 is a name of the list's own, so the edit for another name is disabled and OK saves
    // Firefox in place of Netscape.
    Page(kViewers).ChooseItem(kServiceNameList, 5);
    EXPECT_FALSE(Page(kViewers).IsControlEnabled(kOtherServiceNameEdit));
    Page(kViewers).Click(kAutoViewResultsCheck);
    Press(kOkButton);
    EXPECT_EQ(Saved("/DDEServerName"), "Firefox");
    EXPECT_EQ(owner.Settings.AutoViewResults, 1);
    // Storing the setting also ticks menu command 32855, so that menu and sheet agree.
    EXPECT_TRUE(owner.menuChecks.at(32855));
}

TEST_F(ProgramSettingsSheetTest, ClearingLeavesTheViewersPageStoringAndTheSheetUnchanged) {
    Open(31);
    Page(kDragAndDrop).Click(kDropStartProgramCheck);
    Press(kCancelButton);
    // Drops the tick made before the Cancel, so that no later OK can store it: DropStartProgram is
    // still 0 at the end.
    owner.SettingsSheet->ClearChanges();
    EXPECT_FALSE(owner.SettingsSheet->changed);
    // OK without a change stores nothing; the viewers page would store all.
    owner.Settings.AddUrlPrefix = 0;
    Open(34);
    Page(kViewers).Click(kAddUrlPrefixCheck);
    owner.Settings.UseDde = 1; // changed meanwhile; the page shows 0
    // One change on the viewers page makes OK store all the page shows. The 0 shown for UseDde
    // therefore replaces the 1 set meanwhile, whereas the drag and drop page stores only the boxes
    // clicked.
    Press(kOkButton);
    EXPECT_EQ(owner.Settings.AddUrlPrefix, 1);
    EXPECT_EQ(owner.Settings.UseDde, 0);
    EXPECT_EQ(owner.Settings.DropStartProgram, 0);
}

} // namespace
} // namespace vpg
