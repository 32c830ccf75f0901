/*
 * Checks how a list of recent names travels between a combo box and an array of strings, and how
 * folder and file choices are taken over. The combo lives in a bare fake view with one control.
 * Adding a name changes the combo and then the array; filling goes from the array to the combo,
 * and reading goes the other way.
 */
#include "ui/desktop/ComboHistory.h"
#include "ui/desktop/ProgramSettings.h"
#include "ui/platform/WindowSpec.h"
#include "ui/platform/fake/FakePlatform.h"
#include "ui/platform/fake/FakeView.h"

#include <gtest/gtest.h>

namespace vpg {
namespace {

constexpr int kCombo = 1122;

// The fixture is its own listener because CreateView asks for one; it handles no events itself.
class ComboHistoryTest : public ::testing::Test, public ViewListener {
protected:
    void SetUp() override {
        WindowSpec spec;
        spec.controls = {{kCombo, ControlKind::ComboBox, "", 0, 0, 1, 1, 0, kFileNames}};
        view = platform.CreateView(spec, *this, nullptr);
    }

    std::vector<std::string> Items() const {
        std::vector<std::string> items;
        for (int i = 0; i < view->GetItemCount(kCombo); ++i) {
            items.push_back(view->GetItemText(kCombo, i));
        }
        return items;
    }

    // The platform comes first, so that the view made by it is destroyed before it.
    FakePlatform platform;
    std::unique_ptr<View> view;
    String history[kHistoryEntries];
};

TEST_F(ComboHistoryTest, AReusedNameMovesToTheTopAndCaseMakesAnotherName) {
    // The oldest name goes in first, as a new one is put on top: the combo then reads a, b, c.
    for (const char* name : {"/c.txt", "/b.txt", "/a.txt"}) {
        AddToComboHistory(view.get(), kCombo, kHistoryEntries, history, String(name));
    }
    AddToComboHistory(view.get(), kCombo, kHistoryEntries, history, String("/b.txt"));
    EXPECT_EQ(Items(), (std::vector<std::string>{"/b.txt", "/a.txt", "/c.txt"}));
    AddToComboHistory(view.get(), kCombo, kHistoryEntries, history, String("/A.txt"));
    EXPECT_EQ(Items(), (std::vector<std::string>{"/A.txt", "/b.txt", "/a.txt", "/c.txt"}));
    // An empty name is not added: the count stays 4 and the top entry stays "/A.txt".
    AddToComboHistory(view.get(), kCombo, kHistoryEntries, history, String(""));
    EXPECT_EQ(Items().size(), 4u);
    EXPECT_STREQ(history[0].GetText(), "/A.txt");
    EXPECT_STREQ(history[3].GetText(), "/c.txt");
    EXPECT_STREQ(history[4].GetText(), "");
}

TEST_F(ComboHistoryTest, TheHistoryKeepsTenEntriesWhileTheComboKeepsAll) {
    // The combo gets 12 names, from /f11 at the top down to /f0. With "/new" above them it holds
    // 13, while the array takes the first ten: index 0 is "/new", index 1 is "/f11" and index 9 is
    // "/f3".
    for (int i = 11; i >= 0; --i) {
        view->AddItem(kCombo, "/f" + std::to_string(i));
    }
    AddToComboHistory(view.get(), kCombo, kHistoryEntries, history, String("/new"));
    EXPECT_EQ(view->GetItemCount(kCombo), 13);
    EXPECT_STREQ(history[0].GetText(), "/new");
    EXPECT_STREQ(history[9].GetText(), "/f3");
}

TEST_F(ComboHistoryTest, GapsCloseAndMissingEntriesAreEmpty) {
    for (const char* name : {"/1", "/2", "/3"}) {
        view->AddItem(kCombo, name);
    }
    // Lies beyond the three names of the combo, so reading has to clear it.
    history[9].Assign("stale");
    ReadComboHistory(view.get(), kCombo, kHistoryEntries, history);
    EXPECT_STREQ(history[2].GetText(), "/3");
    for (int i = 3; i < kHistoryEntries; ++i) {
        EXPECT_STREQ(history[i].GetText(), "");
    }
    history[1].Clear(); // a gap
    // The byte \xff is not valid UTF-8; it has to reach the combo unchanged.
    history[7].Assign("/8\xff");
    // Filling replaces the three names the combo held before and skips the empty entries, so those
    // left move up.
    FillComboHistory(view.get(), kCombo, kHistoryEntries, history);
    EXPECT_EQ(Items(), (std::vector<std::string>{"/1", "/3", "/8\xff"}));
    // Without a window nothing happens.
    FillComboHistory(nullptr, kCombo, kHistoryEntries, history);
    ReadComboHistory(nullptr, kCombo, kHistoryEntries, history);
    AddToComboHistory(nullptr, kCombo, kHistoryEntries, history, String("/x"));
    EXPECT_STREQ(history[0].GetText(), "/1");
}

TEST_F(ComboHistoryTest, TheFolderPickerAndTheFileDialogsResult) {
    String folder("/start/");
    // No answer is queued, which the fake treats as a cancelled picker: the result is false and
    // the folder stays.
    EXPECT_FALSE(BrowseForFolder(platform, view.get(), "Select an output directory.", folder));
    EXPECT_STREQ(folder.GetText(), "/start/");
    EXPECT_EQ(platform.fileDialogs.back().request.folder, "/start/");
    platform.folderAnswers.push_back(std::string("/chosen"));
    EXPECT_TRUE(BrowseForFolder(platform, view.get(), "Select an output directory.", folder));
    // The folder is stored as the picker gave it, with no slash added.
    EXPECT_STREQ(folder.GetText(), "/chosen");

    String path;
    String name;
    String current("/old/");
    SplitFileDialogResult("/in/x.txt", path, name, &current);
    EXPECT_STREQ(path.GetText(), "/in/");
    EXPECT_STREQ(name.GetText(), "x.txt");
    EXPECT_STREQ(current.GetText(), "/in/");
    // A bare name empties the path, but the remembered folder keeps its last real value.
    SplitFileDialogResult("x.txt", path, name, &current);
    EXPECT_STREQ(path.GetText(), "");
    EXPECT_STREQ(current.GetText(), "/in/"); // an empty folder is not remembered
}

} // namespace
} // namespace vpg
