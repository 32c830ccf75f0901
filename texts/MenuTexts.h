#pragma once

#include <span>
#include <string>

namespace vpg {

// The main window's menu as ApplyMenuTexts sees it; the desktop implements
// it. A popup is addressed by its path of positions: the first on the menu
// bar, each further one inside the popup before (the Help popup's "Other
// products" submenu is {5, 4}). Labels are UTF-8.
class MenuTarget {
public:
    virtual ~MenuTarget() = default;

    // Whether the popup exists; the empty path is the menu bar.
    virtual bool HasPopup(std::span<const int> path) const = 0;
    // Sets the label of the popup at path (a non-empty path), as an item of
    // its parent; the popup keeps its items.
    virtual void SetPopupLabel(std::span<const int> path, const std::string& label) = 0;
    // Sets the label of the command item with the id inside the popup at
    // path, when the popup holds it; the item keeps its id. An item that is
    // not there (one removed at start-up) is skipped.
    virtual void SetCommandLabel(std::span<const int> path, int commandId,
                                 const std::string& label) = 0;
    // Moves the menu-bar item at the position to the right end of the bar,
    // where the platform can; its label stays.
    virtual void RightJustify(int position) = 0;
};

// Puts the menu texts of the current language on the main menu: the popups
// of the menu bar and their submenus by position, the commands by id (the
// two commands 32780, in the File and the Conversion options popups, each
// get their own text). A popup that does not exist is skipped with all its
// items. Last, the Updates popup is right-justified.
void ApplyMenuTexts(MenuTarget& menu);

} // namespace vpg
