#pragma once

namespace vpg {

// One item of the main menu and its entry in the menu text table: a command
// by its id, or a popup by its position inside the row's popup.
struct MenuTextItem {
    int idOrPosition;
    int textIndex;
};

// The items of one popup that take texts: either its submenus (by position)
// or its commands (by id). The path leads from the menu bar to the popup;
// depth 0 is the menu bar itself.
struct MenuTextRow {
    int path[2];
    int depth;
    bool submenus;
    const MenuTextItem* items;
    int count;
};

inline constexpr int kMenuTextRowCount = 15;
// The position of the Updates popup on the menu bar.
inline constexpr int kUpdatesPopupPosition = 6;

extern const MenuTextRow kMenuTextRows[kMenuTextRowCount];

} // namespace vpg
