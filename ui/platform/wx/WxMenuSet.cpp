/*
 * Builds the menu bar from a tree of item specs and later finds its parts again. Build walks the
 * top popups and AddItems recurses into submenus; on the way they fill the maps that the lookups
 * read, from toolkit id to command and from path to popup. A path lists the positions from the bar
 * downwards. Build has to run before FindItems and SetPopupLabel, which use the bar.
 */
#include "ui/platform/wx/WxMenuSet.h"

#include "ui/platform/wx/WxText.h"

#include <wx/menu.h>

namespace vpg {

wxMenuBar* WxMenuSet::Build(const std::vector<MenuItemSpec>& popups) {
    bar_ = new wxMenuBar;
    for (std::size_t i = 0; i < popups.size(); ++i) {
        auto* menu = new wxMenu;
        const std::vector<int> path{static_cast<int>(i)};
        popups_[path] = menu;
        AddItems(menu, popups[i].items, path);
        bar_->Append(menu, MenuLabel(popups[i].text));
    }
    return bar_;
}

void WxMenuSet::AddItems(wxMenu* menu, const std::vector<MenuItemSpec>& items,
                         std::vector<int> path) {
    for (std::size_t i = 0; i < items.size(); ++i) {
        const MenuItemSpec& item = items[i];
        // Separators take a position too: the third entry of the second popup has the path {1, 2}
        // whatever stands before it.
        std::vector<int> itemPath = path;
        itemPath.push_back(static_cast<int>(i));
        switch (item.kind) {
        case MenuItemKind::Separator:
            menu->AppendSeparator();
            break;
        case MenuItemKind::Popup: {
            auto* submenu = new wxMenu;
            popups_[itemPath] = submenu;
            AddItems(submenu, item.items, itemPath);
            popupItems_[itemPath] = menu->AppendSubMenu(submenu, MenuLabel(item.text));
            break;
        }
        case MenuItemKind::Command:
        case MenuItemKind::CheckItem: {
            const int toolkitId = nextToolkitId_++;
            commandsByToolkitId_[toolkitId] = item.id;
            menu->Append(toolkitId, MenuLabel(item.text), wxString(),
                         item.kind == MenuItemKind::CheckItem ? wxITEM_CHECK : wxITEM_NORMAL);
            break;
        }
        }
    }
}

int WxMenuSet::FindCommand(int toolkitId) const {
    const auto found = commandsByToolkitId_.find(toolkitId);
    return found != commandsByToolkitId_.end() ? found->second : 0;
}

wxMenu* WxMenuSet::FindPopup(const std::vector<int>& path) const {
    const auto found = popups_.find(path);
    return found != popups_.end() ? found->second : nullptr;
}

wxMenuItem* WxMenuSet::FindItem(const std::vector<int>& path, int commandId) const {
    const wxMenu* menu = FindPopup(path);
    if (menu == nullptr) {
        return nullptr;
    }
    for (wxMenuItem* item : menu->GetMenuItems()) {
        // Submenu items and separators have no entry in the command map, so FindCommand would give
        // 0 for them and match a commandId of 0.
        if (!item->IsSubMenu() && !item->IsSeparator() && FindCommand(item->GetId()) == commandId) {
            return item;
        }
    }
    return nullptr;
}

std::vector<wxMenuItem*> WxMenuSet::FindItems(int commandId) const {
    std::vector<wxMenuItem*> items;
    for (const auto& [toolkitId, command] : commandsByToolkitId_) {
        if (command == commandId) {
            if (wxMenuItem* item = bar_->FindItem(toolkitId)) {
                items.push_back(item);
            }
        }
    }
    return items;
}

void WxMenuSet::SetPopupLabel(const std::vector<int>& path, const wxString& label) {
    // A top popup has no menu item of its own; its label belongs to the bar and is set by
    // position. A deeper path such as {0, 3} goes through popupItems_, and a path that leads
    // nowhere changes nothing.
    if (path.size() == 1) {
        if (path[0] >= 0 && path[0] < static_cast<int>(bar_->GetMenuCount())) {
            bar_->SetMenuLabel(path[0], label);
        }
        return;
    }
    const auto found = popupItems_.find(path);
    if (found != popupItems_.end()) {
        found->second->SetItemLabel(label);
    }
}

} // namespace vpg
