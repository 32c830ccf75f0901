/*
 * Checks the control list and the menu that describe the main dialog; the first two tests need no
 * window for it. The specs carry texts in the current language, so a test sets the language before
 * it asks for one. Ids and positions matter because the label maps, the tooltip list and the menu
 * texts find controls and popups by them. The last test makes a fake window from one language's
 * spec and applies the menu texts of another to it.
 */
#include "ui/desktop/MainDialogLayout.h"
#include "texts/DialogTextMapData.h"
#include "texts/MenuTexts.h"
#include "texts/TextTables.h"
#include "texts/ToolTips.h"
#include "ui/desktop/MainDialog.h"
#include "ui/desktop/ViewTextTargets.h"
#include "ui/platform/WindowSpec.h"
#include "ui/platform/fake/FakePlatform.h"
#include "ui/platform/fake/FakeView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace vpg {
namespace {

bool HasControl(const WindowSpec& spec, int id) {
    return std::any_of(spec.controls.begin(), spec.controls.end(),
                       [id](const ControlSpec& control) { return control.id == id; });
}

// Walks depth first, so an item comes before the contents of its own submenu. The result holds
// pointers into the given vectors, which must outlive it and stay unchanged meanwhile.
void CollectItems(const std::vector<MenuItemSpec>& items, std::vector<const MenuItemSpec*>& all) {
    for (const MenuItemSpec& item : items) {
        all.push_back(&item);
        CollectItems(item.items, all);
    }
}

TEST(MainDialogLayoutTest, EveryLabelledAndTippedControlIsThere) {
    SetTextLanguage(1);
    const WindowSpec spec = MainDialogSpec();
    EXPECT_EQ(spec.controls.size(), 31u);
    std::set<int> ids;
    for (const ControlSpec& control : spec.controls) {
        // The second member of the result is false when the id is already in the set, so a
        // duplicate fails here.
        EXPECT_TRUE(ids.insert(control.id).second) << control.id;
        // A group of 0 means none; another value must be the id of a control in the same spec.
        if (control.group != 0) {
            EXPECT_TRUE(HasControl(spec, control.group)) << control.id;
        }
    }
    for (const int id : ToolTipControls(MainDialog::kTemplateId)) {
        EXPECT_TRUE(HasControl(spec, id)) << id;
    }
    for (const DialogTextMap& map : kDialogTextMaps) {
        if (map.dialogId != MainDialog::kTemplateId) {
            continue;
        }
        for (int i = 0; i < map.count; ++i) {
            EXPECT_TRUE(HasControl(spec, map.labels[i].controlId)) << map.labels[i].controlId;
        }
    }
    // The paths and file names keep their bytes.
    for (const int id : {MainDialog::kInputCombo, MainDialog::kOutputDirectoryCombo,
                         MainDialog::kPolicyCombo, MainDialog::kOutputFileEdit}) {
        const auto control = std::find_if(spec.controls.begin(), spec.controls.end(),
                                          [id](const ControlSpec& c) { return c.id == id; });
        // Tests the one style bit, whatever other bits are set.
        EXPECT_NE(control->style & kFileNames, 0u) << id;
    }
}

TEST(MainDialogLayoutTest, TheMenuIsTheTrimmedOneWithItsLabelsAndCheckItems) {
    SetTextLanguage(1);
    const std::vector<MenuItemSpec> menu = MainMenuSpec();
    ASSERT_EQ(menu.size(), 7u);
    std::vector<const MenuItemSpec*> items;
    CollectItems(menu, items);
    // A multiset keeps repeats, so 32780 can be expected twice and the total of 50 counts both.
    // Check items go in here as well as into checkItems.
    std::multiset<int> commands;
    std::set<int> checkItems;
    for (const MenuItemSpec* item : items) {
        if (item->kind != MenuItemKind::Separator) {
            EXPECT_FALSE(item->text.empty()) << item->id;
        }
        if (item->kind == MenuItemKind::Command || item->kind == MenuItemKind::CheckItem) {
            commands.insert(item->id);
        }
        if (item->kind == MenuItemKind::CheckItem) {
            checkItems.insert(item->id);
        }
    }
    EXPECT_EQ(checkItems, (std::set<int>{32853, 32854, 32855, 9020, 9111, 32840, 9112, 32842, 32844,
                                         32841, 32848, 32852, 32849, 32846}));
    EXPECT_EQ(commands.count(32780), 2u);
    for (const int trimmed : {32801, 32860, 32861, 32859, 32862, 32839, 32832, 32821, 32847}) {
        EXPECT_EQ(commands.count(trimmed), 0u) << trimmed;
    }
    EXPECT_EQ(commands.size(), 50u);
    // The submenus the texts address by position.
    EXPECT_EQ(menu[1].items[0].text, "&Analysis policies for input text file(s)");
    // Separators take up a position too, so the options sit at index 1 and not 0.
    EXPECT_EQ(menu[1].items[2].items.size(), 2u); // a separator and the PDF options
    EXPECT_EQ(menu[1].items[2].items[1].text, "&Document Settings");
    EXPECT_EQ(menu[1].items[4].text, "Configuration &Files");
    EXPECT_EQ(menu[5].items[4].text, "Other products");
    EXPECT_EQ(menu[0].items[3].text, "&Save policies to file");
    EXPECT_EQ(menu[1].items[8].text, "&Save policies to file...");
}

TEST(MainDialogLayoutTest, ApplyingTheMenuTextsOfAnotherLanguageReachesEveryPopup) {
    SetTextLanguage(1);
    FakePlatform platform;
    ViewListener listener;
    std::unique_ptr<View> view = platform.CreateView(MainDialogSpec(), listener, nullptr);
    auto* fake = dynamic_cast<FakeView*>(view.get());
    // The window already has the English menu, so German texts can reach it only through
    // ApplyMenuTexts.
    SetTextLanguage(2);
    ViewMenuTarget target(view.get());
    ApplyMenuTexts(target);
    // A spec built now carries the German texts and supplies the expected values.
    const WindowSpec german = MainDialogSpec();
    std::vector<const MenuItemSpec*> items;
    CollectItems(german.menu, items);
    EXPECT_EQ(fake->GetPopupText({1}), german.menu[1].text);
    // The path holds zero-based positions: the popup at 4 inside the menu at 5.
    EXPECT_EQ(fake->GetPopupText({5, 4}), german.menu[5].items[4].text);
    EXPECT_EQ(view->GetMenuItemText({3}, 32849), german.menu[3].items[7].text);
    // Guards the comparison above, which would also hold if the item were in English on both
    // sides.
    EXPECT_NE(german.menu[3].items[7].text, "French");
    // The tables are global and no fixture resets them here, so the test puts the language back
    // itself.
    SetTextLanguage(1);
}

} // namespace
} // namespace vpg
