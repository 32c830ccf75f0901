/*
 * Walks the rows of the menu map and hands each label to the MenuTarget, checking that a popup
 * exists before it labels anything there.
 */
#include "texts/MenuTexts.h"

#include "texts/MenuTextMapData.h"
#include "texts/TextsUtf8.h"

namespace vpg {
namespace {

void ApplyRow(MenuTarget& menu, const MenuTextRow& row) {
    // The third slot leaves room for a submenu position below a popup of depth 2. The popup span
    // ends before path[depth], so writing there leaves it unchanged.
    int path[3] = {row.path[0], row.path[1], 0};
    const std::span<const int> popup(path, static_cast<std::size_t>(row.depth));
    if (!menu.HasPopup(popup)) {
        return;
    }
    for (int i = 0; i < row.count; ++i) {
        const MenuTextItem& item = row.items[i];
        if (!row.submenus) {
            menu.SetCommandLabel(popup, item.idOrPosition, MenuTextUtf8(item.textIndex));
            continue;
        }
        path[row.depth] = item.idOrPosition;
        const std::span<const int> submenu(path, static_cast<std::size_t>(row.depth) + 1);
        if (menu.HasPopup(submenu)) {
            menu.SetPopupLabel(submenu, MenuTextUtf8(item.textIndex));
        }
    }
}

} // namespace

void ApplyMenuTexts(MenuTarget& menu) {
    for (const MenuTextRow& row : kMenuTextRows) {
        ApplyRow(menu, row);
    }
    menu.RightJustify(kUpdatesPopupPosition);
}

} // namespace vpg
