/*
 * Builds the description of the main window as data, which the caller passes to the platform to
 * create the real one. The menu takes two steps: a tree is laid out with ids and no labels, then a
 * recursive walk looks up each label, commands by id and submenus by position. Labels are fetched
 * while the description is built, so the text tables must be set to the wanted language
 * beforehand. The controls form one flat table, in which a control names the group box it sits in.
 */
#include "ui/desktop/MainDialogLayout.h"

#include "ui/desktop/MainDialog.h"

#include "texts/MenuTextMapData.h"
#include "texts/TextsUtf8.h"
#include "ui/platform/WindowSpec.h"

namespace vpg {

namespace {

using K = MenuItemKind;

// The label stays empty here and is filled in later by LabelItems, which finds it by this id and
// the popup around it.
MenuItemSpec Command(int id) {
    return {K::Command, id};
}

MenuItemSpec Check(int id) {
    return {K::CheckItem, id};
}

// Counts as a position among its siblings, so adding or removing one shifts the positions by which
// the submenus after it find their labels.
MenuItemSpec Separator() {
    return {K::Separator};
}

// The id is 0 because a popup is found by its position in its parent, not by an id.
MenuItemSpec Popup(std::vector<MenuItemSpec> items) {
    return {K::Popup, 0, "", std::move(items)};
}

// The menu as the program shows it; the labels come from the menu texts.
std::vector<MenuItemSpec> MainMenuItems() {
    // Order matters here, since the positions are lookup keys for the submenu labels. In the
    // second popup the three inner popups stand at 0, 2 and 4, as the separators between them
    // count, so their commands are looked up under the paths {1, 0}, {1, 2} and {1, 4}. An id may
    // appear in more than one popup, as 32780 does, and each place gets its own lookup.
    return {
        Popup({Command(32772), Separator(), Command(32779), Command(32780), Separator(),
               Command(32784)}),
        Popup({
            Popup({Command(32797), Separator(), Command(32800), Command(32838), Command(32799),
                   Command(32798), Command(32802), Command(32803)}),
            Separator(),
            Popup({Separator(), Command(32868)}),
            Separator(),
            Popup({Command(32863)}),
            Separator(),
            Command(32831),
            Command(32830),
            Command(32780),
            Separator(),
            Command(32789),
            Command(32781),
        }),
        Popup({Command(32823), Command(32824), Command(32796), Command(32782), Command(32822),
               Separator(), Check(32853), Check(32854), Check(32855), Check(9020), Check(9111)}),
        Popup({Check(32840), Check(9112), Check(32842), Check(32844), Check(32841), Check(32848),
               Check(32852), Check(32849), Command(32843), Separator(), Check(32846)}),
        Popup({Command(32775), Command(32776)}),
        Popup({Command(32777), Separator(), Popup({Command(32785), Command(32786)}), Separator(),
               Popup({Command(32834), Separator(), Command(32835), Command(32836), Command(32837),
                      Command(32857)}),
               Separator(), Command(32778)}),
        Popup({Command(32850)}),
    };
}

// The menu text of an item of the popup at path: a submenu by its position,
// a command by its id; -1 when the menu texts have none.
int MenuTextIndex(const std::vector<int>& path, int idOrPosition, bool submenu) {
    for (const MenuTextRow& row : kMenuTextRows) {
        // The depth is compared before the path, so std::equal reads no more than depth entries of
        // row.path.
        if (row.submenus != submenu || row.depth != static_cast<int>(path.size()) ||
            !std::equal(path.begin(), path.end(), row.path)) {
            continue;
        }
        // A matching row that lacks the item does not end the search; a later row for the same
        // path can still supply it.
        for (int i = 0; i < row.count; ++i) {
            if (row.items[i].idOrPosition == idOrPosition) {
                return row.items[i].textIndex;
            }
        }
    }
    return -1;
}

// Labels one level and calls itself for each submenu with the path grown by that submenu's
// position. For command 32785 the walk goes through the popup at 5 on the bar and the popup at 2
// inside it: that inner popup is looked up under {5} as position 2, the command under {5, 2} by
// its id.
void LabelItems(std::vector<MenuItemSpec>& items, const std::vector<int>& path) {
    for (std::size_t position = 0; position < items.size(); ++position) {
        MenuItemSpec& item = items[position];
        const bool submenu = item.kind == K::Popup;
        const int index =
            MenuTextIndex(path, submenu ? static_cast<int>(position) : item.id, submenu);
        // An item without a menu text, as a separator may be, keeps the empty label it was built
        // with.
        if (index >= 0) {
            item.text = MenuTextUtf8(index);
        }
        if (submenu) {
            // A copy for each submenu, so that its siblings still start from this level's own
            // path.
            std::vector<int> inner = path;
            inner.push_back(static_cast<int>(position));
            LabelItems(item.items, inner);
        }
    }
}

} // namespace

std::vector<MenuItemSpec> MainMenuSpec() {
    std::vector<MenuItemSpec> menu = MainMenuItems();
    // The empty path stands for the menu bar, so its popups are looked up in the rows of depth 0.
    LabelItems(menu, {});
    return menu;
}

WindowSpec MainDialogSpec() {
    using D = MainDialog;
    WindowSpec spec;
    // The caption is left unset here; DoModal fills it with the product name before it creates the
    // window.
    spec.templateId = D::kTemplateId;
    spec.kind = WindowKind::MainWindow;
    spec.resizable = true;
    spec.menu = MainMenuSpec();
    // For the fields that hold file or folder names: three combo boxes and the output file edit.
    const unsigned files = kFileNames | kStretch;
    // After the text come row, column and the number of columns spanned, counted within the group
    // box named later in the entry, or within the window when that is 0. The input combo at row 0,
    // column 1 spans two columns, which puts its browse button in column 3. Each group box is
    // listed before the controls that name it.
    spec.controls = {
        {D::kInputGroup, ControlKind::GroupBox, UiTextUtf8(47), 0, 0, 2, 1, 0, kStretch},
        {D::kInputLabel, ControlKind::Label, UiTextUtf8(28), 0, 0, 1, 1, D::kInputGroup},
        {D::kInputCombo, ControlKind::ComboBox, "", 0, 1, 2, 1, D::kInputGroup, files, 40},
        {D::kBrowseInputButton, ControlKind::PushButton, UiTextUtf8(30), 0, 3, 1, 1,
         D::kInputGroup},
        {D::kSubFoldersCheck, ControlKind::CheckBox, UiTextUtf8(29), 1, 1, 3, 1, D::kInputGroup},
        {D::kInputTypeLabel, ControlKind::Label, UiTextUtf8(55), 2, 0, 1, 1, D::kInputGroup},
        {D::kInputTypeList, ControlKind::DropDownList, "", 2, 1, 1, 1, D::kInputGroup, kStretch},
        {D::kDelimiterLabel, ControlKind::Label, UiTextUtf8(57), 2, 2, 1, 1, D::kInputGroup,
         kAlignRight},
        {D::kDelimiterEdit, ControlKind::Edit, "", 2, 3, 1, 1, D::kInputGroup, 0, 4},

        {D::kConversionGroup, ControlKind::GroupBox, UiTextUtf8(49), 1, 0, 2, 1, 0, kStretch},
        {D::kConversionTypeLabel, ControlKind::Label, UiTextUtf8(42), 0, 0, 1, 1,
         D::kConversionGroup},
        {D::kConversionTypeList, ControlKind::DropDownList, "", 0, 1, 1, 1, D::kConversionGroup,
         kStretch},

        {D::kOutputGroup, ControlKind::GroupBox, UiTextUtf8(48), 2, 0, 2, 1, 0, kStretch},
        {D::kOutputFileLabel, ControlKind::Label, UiTextUtf8(37), 0, 0, 1, 1, D::kOutputGroup},
        {D::kOutputFileEdit, ControlKind::Edit, "", 0, 1, 3, 1, D::kOutputGroup, files, 30},
        // The extension buttons serve other editions; they stay hidden.
        {D::kLongExtensionRadio, ControlKind::RadioButton, UiTextUtf8(35), 1, 1, 1, 1,
         D::kOutputGroup, kGroupStart},
        {D::kShortExtensionRadio, ControlKind::RadioButton, UiTextUtf8(36), 1, 2, 1, 1,
         D::kOutputGroup},
        {D::kOutputDirectoryGroup, ControlKind::GroupBox, UiTextUtf8(32), 2, 0, 4, 1,
         D::kOutputGroup, kStretch},
        {D::kOutputToSourceCheck, ControlKind::CheckBox, UiTextUtf8(51), 0, 0, 2, 1,
         D::kOutputDirectoryGroup},
        {D::kOutputDirectoryCombo, ControlKind::ComboBox, "", 1, 0, 1, 1, D::kOutputDirectoryGroup,
         files, 40},
        {D::kBrowseOutputButton, ControlKind::PushButton, UiTextUtf8(40), 1, 1, 1, 1,
         D::kOutputDirectoryGroup},
        {D::kTreeCheck, ControlKind::CheckBox, UiTextUtf8(50), 2, 0, 2, 1,
         D::kOutputDirectoryGroup},
        {D::kMayOverwriteCheck, ControlKind::CheckBox, UiTextUtf8(52), 3, 0, 4, 1, D::kOutputGroup},

        {D::kPolicyGroup, ControlKind::GroupBox, UiTextUtf8(26), 3, 0, 2, 1, 0, kStretch},
        {D::kPolicyLabel, ControlKind::Label, UiTextUtf8(301), 0, 0, 1, 1, D::kPolicyGroup},
        {D::kPolicyCombo, ControlKind::ComboBox, "", 0, 1, 1, 1, D::kPolicyGroup, files, 30},
        {D::kBrowsePolicyButton, ControlKind::PushButton, UiTextUtf8(40), 0, 2, 1, 1,
         D::kPolicyGroup},
        {D::kResetButton, ControlKind::PushButton, UiTextUtf8(25), 0, 3, 1, 1, D::kPolicyGroup},
        {D::kSimpleConversionCheck, ControlKind::CheckBox, UiTextUtf8(38), 1, 1, 3, 1,
         D::kPolicyGroup},

        {D::kViewResultsButton, ControlKind::PushButton, UiTextUtf8(39), 4, 0},
        {D::kConvertButton, ControlKind::PushButton, UiTextUtf8(34), 4, 1, 1, 1, 0,
         kAlignRight | kStretch},
    };
    return spec;
}

} // namespace vpg
