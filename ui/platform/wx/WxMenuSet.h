#pragma once

#include "ui/platform/WindowSpec.h"

#include <map>
#include <vector>

class wxMenu;
class wxMenuBar;
class wxMenuItem;
class wxString;

namespace vpg {

// The main window's menu bar built from its table. The toolkit refuses item
// ids from 32767 on, so every item gets an id of the toolkit's, mapped both
// ways; an id that stands in two popups gets one toolkit id in each.
class WxMenuSet {
public:
    wxMenuBar* Build(const std::vector<MenuItemSpec>& popups);

    // The command id behind a toolkit id; 0 for none.
    int FindCommand(int toolkitId) const;
    // The popup at that path of positions; null when there is none.
    wxMenu* FindPopup(const std::vector<int>& path) const;
    // The item of that command id directly inside the popup; null when none.
    wxMenuItem* FindItem(const std::vector<int>& path, int commandId) const;
    // Every item of that command id.
    std::vector<wxMenuItem*> FindItems(int commandId) const;
    // Sets the label of the popup at that path.
    void SetPopupLabel(const std::vector<int>& path, const wxString& label);

private:
    void AddItems(wxMenu* menu, const std::vector<MenuItemSpec>& items, std::vector<int> path);

    wxMenuBar* bar_ = nullptr;
    int nextToolkitId_ = 20000;
    std::map<int, int> commandsByToolkitId_;
    std::map<std::vector<int>, wxMenu*> popups_;
    std::map<std::vector<int>, wxMenuItem*> popupItems_; // submenus' own items
};

} // namespace vpg
