/*
 * Checks how the program settings travel between the ProgramSettings fields and the text stored
 * under their keys. A test seeds platform.settings.file with raw text, LoadProgramSettings turns
 * it into fields, and SaveProgramSettings writes the fields back, where Stored can look at the raw
 * form. Missing and unusable values must give defaults. Trouble with the file itself is told in
 * TheStatusWindow, which is shared by all the tests, and never in a message box.
 */
#include "tests/ui/desktop/TestDialog.h"
#include "texts/TextTables.h"
#include "ui/desktop/StatusWindow.h"
#include "ui/platform/fake/FakePlatform.h"

#include <gtest/gtest.h>

#include <memory>

namespace vpg {
namespace {

class ProgramSettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The text language is global, so a language left by another test would change the
        // messages that are compared here word for word.
        SetTextLanguage(1);
        TheStatusWindow.Clear();
        dialog = std::make_unique<TestDialog>(platform);
    }
    // The status window outlives the fixture. Clearing it at both ends keeps lines from leaking
    // into or out of a test.
    void TearDown() override { TheStatusWindow.Clear(); }

    // Looks the key up with find so that asking does not create it. "<missing>" tells an absent
    // key from one stored with an empty value, and the history checks need that difference.
    std::string Stored(const char* key) {
        const auto found = platform.settings.file.find(key);
        return found != platform.settings.file.end() ? found->second : "<missing>";
    }

    // Declared before the dialog, which is built on it: members are destroyed in reverse order, so
    // the platform is still there when the dialog goes.
    FakePlatform platform;
    std::unique_ptr<TestDialog> dialog;
};

TEST_F(ProgramSettingsTest, AFreshHomeGivesTheDefaultsAndSavesThem) {
    dialog->LoadProgramSettings();
    const ProgramSettings& s = dialog->Settings;
    EXPECT_STREQ(s.ViewPdfCommand.GetText(), "");
    EXPECT_STREQ(s.BrowserCommand.GetText(), "");
    EXPECT_STREQ(s.LanguageName.GetText(), "English");
    EXPECT_STREQ(s.Delimiter.GetText(), "\t");
    EXPECT_STREQ(s.DdeWorking.GetText(), "Yes");
    EXPECT_STREQ(s.DdeServerName.GetText(), "IExplore");
    for (int on :
         {s.AlwaysReload, s.OutputToSource, s.OutputToTree, s.AddUrlPrefix, s.RememberSettings,
          s.ToolTipsOn, s.StatusWindowOn, s.ShowTipsOnStartup, s.DropViewResults}) {
        EXPECT_EQ(on, 1);
    }
    for (int off : {s.DropShowStatus, s.DropStartProgram, s.AutoCloseStatus, s.UseDefaultPolicy,
                    s.UseLanguageFile, s.LanguageChosen}) {
        EXPECT_EQ(off, 0);
    }
    // -1 means that no position was stored. It cannot be 0, which is a real position and is stored
    // as one in the round trip test.
    for (int position :
         {s.MainLeft, s.MainTop, s.AnalysisLeft, s.AnalysisTop, s.ConfigLeft, s.ConfigTop,
          s.OutputLeft, s.OutputTop, s.SettingsLeft, s.SettingsTop, s.StatusLeft, s.StatusTop}) {
        EXPECT_EQ(position, -1);
    }
    // No browser on this desktop: pages are not shown through it.
    EXPECT_EQ(s.UseDde, 0);
    EXPECT_EQ(s.AutoViewResults, 0);

    dialog->SaveProgramSettings();
    // Numbers are written with a space behind them, so a reader has to accept "-1 " as -1.
    EXPECT_EQ(Stored("/Dialogs/Status/Left"), "-1 ");
    // The stored key really is spelled this way. Correcting it on one side would make delimiters
    // in existing settings files impossible to find.
    EXPECT_EQ(Stored("/InputFile/Delimter"), "\t");
    EXPECT_EQ(Stored("/Languages/Language"), "English");
    EXPECT_EQ(Stored("/DefaultPolicy/AlwaysReload"), "Yes");
    EXPECT_EQ(Stored("/DDEWorking"), "Yes");
    EXPECT_EQ(Stored("/Options/OutputType"), "0 ");
    // A history has ten slots, numbered 00 to 09. Empty ones are written too, as empty values,
    // while a key numbered 10 must not exist.
    for (const char* key : {"/Policy/MRU00", "/Policy/MRU05", "/Policy/MRU09", "/Files/MRU09",
                            "/TextSubstitutionFile/MRU00", "/HTMLScript/MRU09"}) {
        EXPECT_EQ(Stored(key), "") << key;
    }
    EXPECT_EQ(Stored("/Policy/MRU10"), "<missing>");
    EXPECT_TRUE(platform.messageBoxes.empty());
    // A home without a settings file is a normal first start and not a problem to report.
    EXPECT_EQ(TheStatusWindow.lines.GetCount(), 0);
}

TEST_F(ProgramSettingsTest, TheBrowserDefaultsFollowTheDesktopWithoutAWord) {
    // Gives the desktop a program for .html files. That alone turns the defaults of UseDde and
    // AutoViewResults from 0 to 1.
    platform.defaultApplications[".html"] = "/usr/bin/firefox";
    dialog->LoadProgramSettings();
    EXPECT_EQ(dialog->Settings.UseDde, 1);
    EXPECT_EQ(dialog->Settings.AutoViewResults, 1);
    EXPECT_STREQ(dialog->Settings.DdeServerName.GetText(), "IExplore");
    // The browser found is the desktop's: it is not made the user's command.
    EXPECT_STREQ(dialog->Settings.BrowserCommand.GetText(), "");
    EXPECT_TRUE(platform.messageBoxes.empty());
    EXPECT_TRUE(dialog->settingsPagesOpened.empty());

    // With a browser command of the user's, the defaults do not look.
    platform.settings.file["/BrowserCommand"] = "mybrowser --new";
    // Loads into the same dialog, where both switches are 1 from the first load. They go to 0
    // although the desktop still has its browser, so fields without a key are set afresh on each
    // load.
    dialog->LoadProgramSettings();
    EXPECT_EQ(dialog->Settings.UseDde, 0);
    EXPECT_EQ(dialog->Settings.AutoViewResults, 0);
    EXPECT_STREQ(dialog->Settings.BrowserCommand.GetText(), "mybrowser --new");
}

TEST_F(ProgramSettingsTest, UnusableValuesTakeTheValueOfAMissingKey) {
    // Words must match exactly: "yes", "no" and "Yes " all fall back to the default, so "no" loads
    // as 1 where the default is 1. AlwaysReload loads as 1 even from a proper "No". Numbers may
    // have blanks around them ("  120 " gives 120), but "12x" and a value too large for an int
    // give -1. -40000 is accepted, so positions are not limited to 16 bits.
    const struct {
        const char* key;
        const char* stored;
        // A pointer to member, so that one loop can check a different field in each row.
        int ProgramSettings::*field;
        int loaded;
    } cases[] = {
        {"/RememberSettings", "yes", &ProgramSettings::RememberSettings, 1},
        {"/RememberSettings", "No", &ProgramSettings::RememberSettings, 0},
        {"/AddURLPrefix", "YES", &ProgramSettings::AddUrlPrefix, 1},
        {"/OutputFile/OutputToTree", "no", &ProgramSettings::OutputToTree, 1},
        {"/DefaultPolicy/Used", "Yes ", &ProgramSettings::UseDefaultPolicy, 0},
        {"/DefaultPolicy/Used", "Yes", &ProgramSettings::UseDefaultPolicy, 1},
        {"/DefaultPolicy/AlwaysReload", "No", &ProgramSettings::AlwaysReload, 1},
        {"/DragAndDrop/ViewResults", "maybe", &ProgramSettings::DropViewResults, 1},
        {"/DragAndDrop/ViewResults", "No", &ProgramSettings::DropViewResults, 0},
        {"/DragAndDrop/ViewStatusWindow", "", &ProgramSettings::DropShowStatus, 0},
        {"/Dialogs/Status/Left", "-1 ", &ProgramSettings::StatusLeft, -1},
        {"/Dialogs/Status/Left", "  120 ", &ProgramSettings::StatusLeft, 120},
        {"/Dialogs/Status/Left", "12x", &ProgramSettings::StatusLeft, -1},
        {"/Dialogs/Status/Left", "-99999999999 ", &ProgramSettings::StatusLeft, -1},
        {"/Dialogs/Status/Top", "-40000 ", &ProgramSettings::StatusTop, -40000},
        {"/Dialogs/LastTipNumber", "7\t", &ProgramSettings::LastTipNumber, 7},
    };
    for (const auto& c : cases) {
        // Each row must be the only stored key; otherwise a value from an earlier row for the same
        // setting or another one could take part.
        platform.settings.file.clear();
        platform.settings.file[c.key] = c.stored;
        dialog->LoadProgramSettings();
        // The brackets make leading and trailing blanks visible in a failure message.
        EXPECT_EQ(dialog->Settings.*c.field, c.loaded) << c.key << " = [" << c.stored << "]";
    }
}

// Seeds one key in lower case and one in mixed case, covering both a plain number and a history
// entry.
TEST_F(ProgramSettingsTest, KeysAreFoundWhateverTheirCase) {
    platform.settings.file["/options/outputtype"] = "3 ";
    platform.settings.file["/TEXTSUBSTITUTIONFILE/mru00"] = "/home/u/subs.txt";
    dialog->LoadProgramSettings();
    EXPECT_EQ(dialog->Settings.StoredOutputType, 3);
    EXPECT_STREQ(dialog->Settings.SubstitutionFileHistory[0].GetText(), "/home/u/subs.txt");
    dialog->SaveProgramSettings();
    // After saving, the value must be found under the program's own spelling of the key.
    EXPECT_EQ(platform.settings.file.count("/Options/OutputType"), 1u);
    EXPECT_EQ(Stored("/Options/OutputType"), "3 ");
}

// Most values set here differ from their defaults, so a field that is forgotten in either saving
// or loading shows up as a difference.
TEST_F(ProgramSettingsTest, EveryFieldRoundTrips) {
    dialog->LoadProgramSettings();
    ProgramSettings& s = dialog->Settings;
    // The first two escapes are a UTF-8 letter, but \xff is not valid UTF-8 at all. Paths are
    // plain bytes and must come back without conversion or loss.
    s.CurrentDir.Assign("/home/u/caf\xc3\xa9/\xff in/");
    s.BrowserCommand.Assign("firefox --new-window");
    s.DdeServerName.Assign("Netscape");
    s.DdeWorking.Assign("No");
    s.ViewPdfCommand.Assign("evince");
    s.ViewRtfCommand.Assign("rtf");
    s.ViewTextCommand.Assign("less");
    s.HtmlDocumentation.Assign("/usr/share/doc/velupage/velupage.html");
    // Must come back as written, with $HOME not expanded by saving or loading.
    s.DefaultPolicyFile.Assign("$HOME/default.pol");
    s.LanguageName.Assign("German");
    s.LanguageFile.Assign("/tmp/x.lng");
    s.Delimiter.Assign(";");
    s.UseDde = 1;
    s.AddUrlPrefix = 0;
    s.DropShowStatus = 1;
    s.LanguageChosen = 1;
    s.LastTipNumber = 41;
    s.InputFileType = 4;
    s.ConversionType = 2;
    s.TextEncoding = 5;
    s.StoredOutputType = 3;
    // Checks that zero is kept and not taken for a missing position.
    s.StatusLeft = 0;
    s.StatusTop = 765;
    s.MainLeft = -7;
    s.PolicyHistory[0].Assign("/a.pol");
    // Slot 1 is left empty, so the entry has to return to slot 2. Loading must not close gaps in a
    // history.
    s.PolicyHistory[2].Assign("/c.pol");
    // The last slot, to catch a loop that ends one entry early.
    s.LinkDictionaryHistory[9].Assign("/links.txt");
    dialog->SaveProgramSettings();

    // A second dialog on the same platform shares nothing with the first but the store, so its
    // values can only have come from there.
    auto again = std::make_unique<TestDialog>(platform);
    again->LoadProgramSettings();
    const ProgramSettings& t = again->Settings;
    // All members of a braced list in a range-based for must have one type, so the strings are
    // checked here and the int fields in a loop of their own.
    for (auto field : {&ProgramSettings::CurrentDir, &ProgramSettings::BrowserCommand,
                       &ProgramSettings::DdeServerName, &ProgramSettings::DdeWorking,
                       &ProgramSettings::ViewPdfCommand, &ProgramSettings::ViewRtfCommand,
                       &ProgramSettings::ViewTextCommand, &ProgramSettings::HtmlDocumentation,
                       &ProgramSettings::DefaultPolicyFile, &ProgramSettings::LanguageName,
                       &ProgramSettings::LanguageFile, &ProgramSettings::Delimiter}) {
        EXPECT_STREQ((t.*field).GetText(), (s.*field).GetText());
    }
    for (auto field : {&ProgramSettings::UseDde, &ProgramSettings::AddUrlPrefix,
                       &ProgramSettings::DropShowStatus, &ProgramSettings::LanguageChosen,
                       &ProgramSettings::LastTipNumber, &ProgramSettings::InputFileType,
                       &ProgramSettings::ConversionType, &ProgramSettings::TextEncoding,
                       &ProgramSettings::StoredOutputType, &ProgramSettings::StatusLeft,
                       &ProgramSettings::StatusTop, &ProgramSettings::MainLeft,
                       &ProgramSettings::AlwaysReload, &ProgramSettings::RememberSettings}) {
        EXPECT_EQ(t.*field, s.*field);
    }
    for (int i = 0; i < kHistoryEntries; ++i) {
        EXPECT_STREQ(t.PolicyHistory[i].GetText(), s.PolicyHistory[i].GetText());
        EXPECT_STREQ(t.LinkDictionaryHistory[i].GetText(), s.LinkDictionaryHistory[i].GetText());
    }
}

// Plants three kinds of trouble in turn: skipped lines, an unreadable file and a failed save. Each
// must give exactly one line, which names the settings file, and the load or save must still
// return normally.
TEST_F(ProgramSettingsTest, ProblemsOfTheFileAreOneStatusLineAndNoDialog) {
    platform.settings.loadReport.skippedLines = 3;
    dialog->LoadProgramSettings();
    ASSERT_EQ(TheStatusWindow.lines.GetCount(), 1);
    EXPECT_STREQ(TheStatusWindow.lines.GetItem(0)->GetText(),
                 "WARNING: 3 lines of the settings file /home/user/.config/velupage/settings.ini "
                 "were not a setting and skipped");

    TheStatusWindow.Clear();
    // Resets the whole report, since the skipped line count from the first part would otherwise
    // still be set.
    platform.settings.loadReport = {};
    platform.settings.loadReport.unreadable = true;
    platform.settings.loadReport.errorNumber = 13;
    // The message ends with this name so that the user can find the file that was moved away.
    platform.settings.loadReport.renamedTo = "/home/user/.config/velupage/settings.ini.bad";
    dialog->LoadProgramSettings();
    ASSERT_EQ(TheStatusWindow.lines.GetCount(), 1);
    EXPECT_STREQ(TheStatusWindow.lines.GetItem(0)->GetText(),
                 "ERROR: The settings file /home/user/.config/velupage/settings.ini could not be "
                 "read (error 13); the settings start from their defaults, and the file was moved "
                 "to /home/user/.config/velupage/settings.ini.bad");

    TheStatusWindow.Clear();
    // The error number appears unchanged at the end of the message.
    platform.settings.saveError = 28;
    dialog->SaveProgramSettings();
    ASSERT_EQ(TheStatusWindow.lines.GetCount(), 1);
    EXPECT_STREQ(TheStatusWindow.lines.GetItem(0)->GetText(),
                 "ERROR: The settings could not be saved in "
                 "/home/user/.config/velupage/settings.ini (error 28)");
    // Checked once at the end, which covers all three problems because the boxes are not cleared
    // in between.
    EXPECT_TRUE(platform.messageBoxes.empty());
}

} // namespace
} // namespace vpg
