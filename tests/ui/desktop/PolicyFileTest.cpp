/*
 * Loads, reloads, picks and saves policy files, using real files in a test folder and scripted
 * dialogs. CurrentPolicyFile has to name the file before LoadPolicyFile runs. What the file says
 * goes to FilePolicies, while the user's own edits live in UserPolicies together with
 * HasUserChanges. The tests mostly check which of these two sets survives: a successful load drops
 * the edits, a reload keeps them, and a failed load changes neither. The saving tests write both
 * sets to a file and read its text back.
 */
#include "tests/ui/desktop/ConversionFixture.h"

#include "texts/TextsUtf8.h"
#include "ui/desktop/PolicyFileDialog.h"
#include "ui/desktop/SavePoliciesDialog.h"
#include "ui/platform/fake/FakeView.h"

#include <filesystem>
#include <sys/stat.h>

namespace vpg {
namespace {

class PolicyFileTest : public ConversionFixture {
protected:
    // Builds a line in the layout that saving also produces, with the colon after column 42. "Keep
    // it simple" has 14 characters and gets 28 spaces. A name must not be longer than 42: the
    // subtraction is unsigned and would wrap to a huge count.
    static std::string PolicyLine(const std::string& name, const std::string& value) {
        return name + std::string(42 - name.size(), ' ') + ": " + value + "\n";
    }

    // A change the user made in a sheet.
    void ChangeTopMargin() {
        // An edit consists of three parts: the text, the set flag that says the policy has a
        // value, and HasUserChanges for the dialog as a whole. Tests that load a file first must
        // call this afterwards, because the load would wipe it.
        dialog->UserPolicies.topMarginInCm.SetText("1.5");
        dialog->UserPolicies.topMarginInCm.SetSetFlag(1);
        dialog->HasUserChanges = true;
    }

    // Both marks have to survive. Losing either the dialog's flag or the policy's own set flag
    // counts as losing the edit.
    bool UserChangesKept() const {
        return dialog->HasUserChanges && dialog->UserPolicies.topMarginInCm.IsSet() == 1;
    }

    // A member initializer, so the file exists before each test body begins. It can use `folder`
    // because base class members are constructed first.
    std::string good = folder.Write("good.pol", PolicyLine("Use Landscape mode", "Yes") +
                                                    PolicyLine("Keep it simple", "Yes"));
};

TEST_F(PolicyFileTest, LoadingReplacesTheUsersChangesAndTakesTheFilesChoices) {
    ChangeTopMargin();
    dialog->CurrentPolicyFile.Assign(good.c_str());
    // Put there so that the empty window checked below proves the load clears older lines as well
    // as its own.
    TheStatusWindow.AddText("an old line");
    EXPECT_EQ(dialog->LoadPolicyFile(0), 1);
    EXPECT_TRUE(dialog->PolicyFileLoaded);
    EXPECT_FALSE(dialog->HasUserChanges);
    // The policy itself is unset again, not just the overall flag: the user's whole edit has gone.
    EXPECT_EQ(dialog->UserPolicies.topMarginInCm.IsSet(), 0);
    EXPECT_EQ(dialog->FilePolicies.useLandscapeMode.GetValue(), 1);
    // The "Keep it simple" line of the file ends up in the dialog's own SimpleConversion switch.
    EXPECT_EQ(dialog->SimpleConversion, 1);
    // The window was emptied after the "Loading policy file" line: only
    // problems stay, and there were none.
    EXPECT_TRUE(StatusLines().empty());
    EXPECT_FALSE(TheStatusWindow.GetView()->IsWindowShown());
    EXPECT_TRUE(platform.messageBoxes.empty());
}

// A line with an unknown policy name is reported but does not fail the load: the result is still 1
// and the valid line takes effect. The status window, which stays hidden after a clean load, is
// shown here.
TEST_F(PolicyFileTest, AFileWithRefusedLinesStillLoadsAndShowsTheProblems) {
    const std::string bad = folder.Write("bad.pol", PolicyLine("Use Landscape mode", "Yes") +
                                                        PolicyLine("No such policy", "1"));
    dialog->CurrentPolicyFile.Assign(bad.c_str());
    EXPECT_EQ(dialog->LoadPolicyFile(0), 1);
    EXPECT_TRUE(dialog->PolicyFileLoaded);
    EXPECT_EQ(dialog->FilePolicies.useLandscapeMode.GetValue(), 1);
    // Has to be an ASSERT, since calling front() on an empty list is undefined.
    ASSERT_FALSE(StatusLines().empty());
    EXPECT_NE(StatusLines().front().find("No such policy"), std::string::npos);
    EXPECT_TRUE(TheStatusWindow.GetView()->IsWindowShown());
}

TEST_F(PolicyFileTest, AFileThatCannotBeReadLeavesEverySetAsItWas) {
    // Writing a file inside folder.pol makes folder.pol a directory, which is the second kind of
    // unreadable name.
    folder.Write("folder.pol/inside", "x");
    const std::string pipe = root + "pipe.pol";
    // Opening a pipe for reading normally blocks until a writer appears. None ever does here, so a
    // loader that simply opened the name would hang the test.
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    dialog->CurrentPolicyFile.Assign(good.c_str());
    // A good load comes first so that there is something to lose: useLandscapeMode is 1 and must
    // still be 1 after every failure.
    ASSERT_EQ(dialog->LoadPolicyFile(0), 1);
    ChangeTopMargin();
    for (const std::string& name : {root + "gone.pol", root + "folder.pol", pipe}) {
        // Each name must produce exactly one message, so the boxes of the round before are
        // dropped.
        platform.messageBoxes.clear();
        dialog->CurrentPolicyFile.Assign(name.c_str());
        EXPECT_EQ(dialog->LoadPolicyFile(0), 0) << name;
        ASSERT_EQ(platform.messageBoxes.size(), 1u) << name;
        EXPECT_EQ(platform.messageBoxes[0].caption, MessageUtf8(6));
        // The message text contains the marker "xxxxxx", which is replaced by the full path.
        EXPECT_EQ(platform.messageBoxes[0].text, FillPlaceholder(MessageUtf8(32), "xxxxxx", name));
        EXPECT_TRUE(UserChangesKept()) << name;
        EXPECT_TRUE(dialog->PolicyFileLoaded);
        EXPECT_EQ(dialog->FilePolicies.useLandscapeMode.GetValue(), 1) << name;
    }
    // No name: no policy file, and the user's changes stay.
    dialog->CurrentPolicyFile.Clear();
    // An empty name returns 0 just like a failure but acts differently: it means that no file is
    // wanted, so the file's values are dropped and useLandscapeMode goes back from 1 to 0.
    EXPECT_EQ(dialog->LoadPolicyFile(0), 0);
    EXPECT_FALSE(dialog->PolicyFileLoaded);
    EXPECT_EQ(dialog->FilePolicies.useLandscapeMode.GetValue(), 0);
    EXPECT_TRUE(UserChangesKept());
}

TEST_F(PolicyFileTest, ReloadingKeepsTheUsersChanges) {
    dialog->CurrentPolicyFile.Assign(good.c_str());
    ASSERT_EQ(dialog->LoadPolicyFile(0), 1);
    ChangeTopMargin();
    // Same name, new content. The value can only change from 1 to 0 if the file is read again from
    // disk.
    folder.Write("good.pol", PolicyLine("Use Landscape mode", "No"));
    dialog->ReloadPolicyFile();
    EXPECT_EQ(dialog->FilePolicies.useLandscapeMode.GetValue(), 0);
    EXPECT_TRUE(UserChangesKept());
    std::filesystem::remove(good);
    // A reload that finds no file reports it in the status window and opens no message box,
    // whereas LoadPolicyFile opens one for a missing file.
    dialog->ReloadPolicyFile();
    EXPECT_TRUE(HasStatusLine("ERROR: Can't find policy file " + good));
    EXPECT_TRUE(platform.messageBoxes.empty());
}

// Takes one open dialog through four ways of naming a file: typed, mistyped, chosen from the
// history and browsed. After each step the combo's text is recorded, and it must be the name of
// the file that is really loaded.
TEST_F(PolicyFileTest, TheDialogLoadsWhatIsTypedChosenOrBrowsedAndKeepsTheNameThatLoaded) {
    const std::string other = folder.Write("other.pol", PolicyLine("Use Landscape mode", "No"));
    dialog->Settings.PolicyHistory[0].Assign((root + "gone.pol").c_str());
    dialog->Settings.PolicyHistory[1].Assign(other.c_str());
    std::vector<std::string> texts;
    // The answer for the later click on Browse; it has to be waiting before the dialog runs.
    platform.openDialogAnswers.push_back({good});
    platform.modalScripts.push_back([&](FakeView& view) {
        EXPECT_EQ(view.GetCaption(), "Velupage Policy File");
        // Moved by a quarter of its size from where it opened.
        EXPECT_EQ(view.GetPosition(), (Point{100, 75}));
        EXPECT_EQ(view.GetItemCount(PolicyFileDialog::kPolicyCombo), 2);
        // Typed: loaded when the field is left.
        view.Type(PolicyFileDialog::kPolicyCombo, other);
        view.LeaveControl(PolicyFileDialog::kPolicyCombo);
        texts.push_back(view.GetText(PolicyFileDialog::kPolicyCombo));
        // A name that does not load gives the previous one back.
        view.Type(PolicyFileDialog::kPolicyCombo, root + "typo.pol");
        view.LeaveControl(PolicyFileDialog::kPolicyCombo);
        texts.push_back(view.GetText(PolicyFileDialog::kPolicyCombo));
        // The history began as gone, other. Loading other moved it to the front and the mistyped
        // name added nothing, so index 1 is now gone.pol.
        view.ChooseItem(PolicyFileDialog::kPolicyCombo, 1); // gone.pol, now second
        texts.push_back(view.GetText(PolicyFileDialog::kPolicyCombo));
        // Browsed.
        view.Click(PolicyFileDialog::kBrowseButton);
        texts.push_back(view.GetText(PolicyFileDialog::kPolicyCombo));
        view.Click(kOkButton);
    });
    PolicyFileDialog policyDialog(*dialog, nullptr);
    EXPECT_EQ(policyDialog.DoModal(), kOkButton);
    // One text for each step: other is loaded, the typo and gone.pol both fall back to other, and
    // browsing gives good. The extra parentheses keep the macro from splitting the list at its
    // commas.
    EXPECT_EQ(texts, (std::vector<std::string>{other, other, other, good}));
    EXPECT_STREQ(dialog->CurrentPolicyFile.GetText(), good.c_str());
    EXPECT_EQ(dialog->FilePolicies.useLandscapeMode.GetValue(), 1);
    // Loading good put it in front and moved the rest down by one. An entry that fails to load is
    // not removed: gone.pol is still there in third place.
    EXPECT_STREQ(dialog->Settings.PolicyHistory[0].GetText(), good.c_str());
    EXPECT_STREQ(dialog->Settings.PolicyHistory[1].GetText(), other.c_str());
    EXPECT_STREQ(dialog->Settings.PolicyHistory[2].GetText(), (root + "gone.pol").c_str());
    ASSERT_EQ(platform.messageBoxes.size(), 2u); // typo.pol and gone.pol
    EXPECT_EQ(platform.messageBoxes[1].text,
              FillPlaceholder(MessageUtf8(32), "xxxxxx", root + "gone.pol"));
    ASSERT_EQ(platform.fileDialogs.size(), 1u);
    EXPECT_EQ(platform.fileDialogs[0].request.filter, MessageUtf8(87));
}

// No file was loaded before, so the name restored after the failure is the empty one. Closing by
// the close box gives the cancel result.
TEST_F(PolicyFileTest, AChosenEntryThatFailsLeavesTheUsersChanges) {
    dialog->Settings.PolicyHistory[0].Assign((root + "gone.pol").c_str());
    ChangeTopMargin();
    platform.modalScripts.push_back([&](FakeView& view) {
        view.ChooseItem(PolicyFileDialog::kPolicyCombo, 0);
        EXPECT_EQ(view.GetText(PolicyFileDialog::kPolicyCombo), "");
        view.PressCloseBox();
    });
    PolicyFileDialog policyDialog(*dialog, nullptr);
    EXPECT_EQ(policyDialog.DoModal(), kCancelButton);
    EXPECT_TRUE(UserChangesKept());
    EXPECT_STREQ(dialog->CurrentPolicyFile.GetText(), "");
}

class SavePoliciesTest : public PolicyFileTest {
protected:
    // Runs the dialog: types the name, picks the choice, presses Save.
    void Save(const std::string& name, int choice) {
        // The name and choice are captured by copy because the script is stored in the queue first
        // and runs only inside RunSavePoliciesDialog.
        platform.modalScripts.push_back([name, choice](FakeView& view) {
            view.Type(SavePoliciesDialog::kFileNameEdit, name);
            view.Click(choice == 1 ? SavePoliciesDialog::kAllRadio
                                   : SavePoliciesDialog::kChangedOnlyRadio);
            view.Click(kOkButton);
        });
        dialog->RunSavePoliciesDialog();
    }
};

TEST_F(SavePoliciesTest, TheChangedPoliciesOrEveryPolicyAreWritten) {
    dialog->CurrentPolicyFile.Assign(good.c_str());
    ASSERT_EQ(dialog->LoadPolicyFile(0), 1);
    ChangeTopMargin();
    Save(root + "changed.pol", 0);
    const std::string changed = Read(root + "changed.pol");
    EXPECT_NE(changed.find(PolicyLine("Use Landscape mode", "Yes")), std::string::npos) << changed;
    EXPECT_NE(changed.find(PolicyLine("Top margin (in cm)", "1.5")), std::string::npos);
    // This policy is set neither by good.pol nor by the user, so it must be missing here. In the
    // second file its presence shows that every policy was written.
    EXPECT_EQ(changed.find("Avoid Tag breaks"), std::string::npos);
    EXPECT_STREQ(dialog->CurrentPolicyFile.GetText(), (root + "changed.pol").c_str());

    WriteText("a.txt");
    ChooseInput("a.txt");
    ASSERT_EQ(dialog->StartConversion(0), 1);
    Save(root + "all.pol", 1);
    const std::string all = Read(root + "all.pol");
    EXPECT_NE(all.find("Avoid Tag breaks"), std::string::npos);
    // The user's margin outlives both the first save and the conversion.
    EXPECT_NE(all.find(PolicyLine("Top margin (in cm)", "1.5")), std::string::npos);
    EXPECT_TRUE(platform.messageBoxes.empty());
}

TEST_F(SavePoliciesTest, ANameGetsTheInputFolderAndThePolicyExtension) {
    std::filesystem::create_directories(root + "my.dir");
    dialog->InputFolder.Assign(root.c_str());
    // A bare name goes into the input folder. The extension is added only when the name has none,
    // so named.txt stays as it is. A dot in a folder name does not count: my.dir/rules becomes
    // my.dir/rules.pol.
    const struct {
        std::string typed;
        std::string written;
    } cases[] = {
        {"plain", root + "plain.pol"},
        {"named.txt", root + "named.txt"},
        {root + "my.dir/rules", root + "my.dir/rules.pol"},
    };
    for (const auto& c : cases) {
        Save(c.typed, 0);
        EXPECT_TRUE(std::filesystem::exists(c.written)) << c.typed;
        EXPECT_STREQ(dialog->CurrentPolicyFile.GetText(), c.written.c_str());
    }
}

TEST_F(SavePoliciesTest, NoNameOrAnUnwritablePlaceKeepsTheDialogOpen) {
    // Used after the complaint about the empty name. The browsed name has no extension either, and
    // the file appears as browsed.pol, so it is completed like a typed one.
    platform.saveDialogAnswers.push_back(root + "browsed");
    Save("", 0);
    ASSERT_GE(platform.messageBoxes.size(), 1u);
    EXPECT_EQ(platform.messageBoxes[0].caption, MessageUtf8(10));
    EXPECT_EQ(platform.messageBoxes[0].text, MessageUtf8(50));
    EXPECT_TRUE(std::filesystem::exists(root + "browsed.pol"));

    platform.messageBoxes.clear();
    // Copies the text, since the comparison below needs the name as it was before the failed save.
    const String before(dialog->CurrentPolicyFile);
    // The folders on the way do not exist and are not created, so writing fails. The current
    // policy file must then keep its old name.
    Save(root + "no/such/folder/x.pol", 0);
    ASSERT_EQ(platform.messageBoxes.size(), 1u);
    EXPECT_EQ(platform.messageBoxes[0].text, MessageUtf8(29));
    EXPECT_STREQ(dialog->CurrentPolicyFile.GetText(), before.GetText());
}

TEST_F(SavePoliciesTest, AFileTypedOverIsReplacedOnlyWhenTheUserSaysSo) {
    folder.Write("mine.pol", "my own rules\n");
    // Taken in order: the first save is refused and leaves the text untouched, the second is
    // allowed and replaces it.
    platform.replaceAnswers = {false, true};
    Save(root + "mine.pol", 0);
    EXPECT_EQ(Read(root + "mine.pol"), "my own rules\n");
    ASSERT_EQ(platform.replaceQuestions.size(), 1u);
    Save(root + "mine.pol", 0);
    EXPECT_NE(Read(root + "mine.pol"), "my own rules\n");
    EXPECT_EQ(platform.replaceQuestions.size(), 2u);
}

} // namespace
} // namespace vpg
