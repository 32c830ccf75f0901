/*
 * Checks which labels ApplyMenuTexts gives to the main menu, without a real menu. RecordingMenu
 * stands in as the MenuTarget: it answers whether a popup exists and records each label under its
 * place in the menu. The tests change its set of popups or removed commands first, then apply the
 * texts and compare the records.
 */
#include "texts/MenuTexts.h"

#include "texts/TextTables.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace vpg {
namespace {

using Path = std::vector<int>;

// The main menu after the start-up trimming: every popup, and the commands
// that are still there.
class RecordingMenu : public MenuTarget {
public:
    // A path lists positions from the main menu down: the empty path is the main menu itself, and
    // {1, 0} is the popup at position 0 inside popup 1.
    std::set<Path> popups = {{},  {0},    {1},    {2},    {3},    {4},   {5},
                             {6}, {1, 0}, {1, 2}, {1, 4}, {5, 2}, {5, 4}};
    std::set<int> removedCommands = {32801, 32860, 32861, 32859, 32862};
    std::map<Path, std::string> popupLabels;
    // The key needs the path as well as the id, because command 32780 appears in two popups with
    // different labels.
    std::map<std::pair<Path, int>, std::string> commandLabels;
    std::vector<int> rightJustified;

    bool HasPopup(std::span<const int> path) const override {
        return popups.count(Path(path.begin(), path.end())) != 0;
    }
    void SetPopupLabel(std::span<const int> path, const std::string& label) override {
        popupLabels[Path(path.begin(), path.end())] = label;
    }
    void SetCommandLabel(std::span<const int> path, int commandId,
                         const std::string& label) override {
        // Ignores labels for removed commands, as if the menu did not hold them.
        if (removedCommands.count(commandId) == 0) {
            commandLabels[{Path(path.begin(), path.end()), commandId}] = label;
        }
    }
    void RightJustify(int position) override { rightJustified.push_back(position); }
};

class MenuTextsTest : public ::testing::Test {
protected:
    // ApplyMenuTexts takes no language, so English is set before each test.
    void SetUp() override { SetTextLanguage(1); }
};

TEST_F(MenuTextsTest, LabelsEveryPopupAndCommand) {
    RecordingMenu menu;
    // With no command removed, the count below covers every command that gets a label.
    menu.removedCommands.clear();
    ApplyMenuTexts(menu);
    // These are all the paths in popups except the empty one, which has no label.
    EXPECT_EQ(12u, menu.popupLabels.size());
    EXPECT_EQ(55u, menu.commandLabels.size());
    const std::pair<Path, std::string> popups[] = {
        {{0}, "&File"},
        {{1}, "&Conversion options"},
        {{2}, "&Settings"},
        {{3}, "&Language"},
        {{4}, "&View"},
        {{5}, "&Help"},
        {{6}, "&Updates"},
        {{1, 0}, "&Analysis policies for input text file(s)"},
        {{1, 4}, "Configuration &Files"},
        {{5, 2}, "&HTML Documentation"},
        {{5, 4}, "Other products"},
    };
    for (const auto& [path, label] : popups) {
        EXPECT_EQ(label, menu.popupLabels[path]);
    }
    EXPECT_EQ(std::vector<int>{6}, menu.rightJustified);
}

TEST_F(MenuTextsTest, TheTwoSaveCommandsTakeTheirOwnTexts) {
    RecordingMenu menu;
    ApplyMenuTexts(menu);
    EXPECT_EQ("&Save policies to file", (menu.commandLabels[{Path{0}, 32780}]));
    EXPECT_EQ("&Save policies to file...", (menu.commandLabels[{Path{1}, 32780}]));
    EXPECT_EQ("Other...", (menu.commandLabels[{Path{3}, 32843}]));
    EXPECT_EQ("Dutch", (menu.commandLabels[{Path{3}, 9112}]));
    EXPECT_EQ("Text &Commands File", (menu.commandLabels[{Path{1, 4}, 32863}]));
    EXPECT_EQ(0u, (menu.commandLabels.count({Path{1, 0}, 32801})));
}

TEST_F(MenuTextsTest, AMissingPopupIsSkippedWithItsItems) {
    RecordingMenu menu;
    // The children of popup 1 go too, because HasPopup looks up each path by itself and would
    // still report {1, 0} without its parent.
    for (const Path& gone : {Path{5, 4}, Path{1}, Path{1, 0}, Path{1, 2}, Path{1, 4}}) {
        menu.popups.erase(gone);
    }
    ApplyMenuTexts(menu);
    EXPECT_EQ(0u, menu.popupLabels.count({5, 4}));
    EXPECT_EQ(0u, menu.popupLabels.count({1}));
    EXPECT_EQ(0u, menu.popupLabels.count({1, 0}));
    for (const auto& [item, label] : menu.commandLabels) {
        EXPECT_NE(Path({5, 4}), item.first) << label;
        // Indexing an empty path would be out of range, so -1 takes its place; it never equals 1.
        EXPECT_NE(1, item.first.empty() ? -1 : item.first[0]) << label;
    }
    // Popup 5 keeps its own commands although its child {5, 4} is gone.
    EXPECT_EQ("&About", (menu.commandLabels[{Path{5}, 32778}]));
}

} // namespace
} // namespace vpg
