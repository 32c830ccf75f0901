/*
 * Assembles the settings sheet from its five pages and fixes two separate orders: the one in which
 * pages are added and the one in which they load and store.
 */
#include "ui/desktop/sheets/ProgramSettingsSheet.h"

namespace vpg {

SheetSettings::SheetSettings(BaseDialog& owner)
    : BaseSheet(owner, SheetKind::Settings, "Program Settings", &ProgramSettings::SettingsLeft,
                &ProgramSettings::SettingsTop) {
    AddPage(docoPage);
    AddPage(dragPage);
    AddPage(messagesPage);
    AddPage(policyPage);
    AddPage(viewerPage);
    // The default policy file is stored (and loaded) before the messages
    // page stores its policies, since a load discards the user's changes.
    const std::vector<PropertyPage*> order = {&policyPage, &viewerPage, &dragPage, &docoPage,
                                              &messagesPage};
    SetLoadOrder(order);
    SetStoreOrder(order);
}

// The window has to go here, while the pages still exist: they are members of this class and are
// destroyed before the base class destructor runs.
SheetSettings::~SheetSettings() {
    DestroyWindow();
}

void SheetSettings::SelectPage(int pageCode) {
    switch (pageCode) {
    case SettingsDragPage::kPageCode:
    case SettingsDocoPage::kPageCode:
    case SettingsMessagesPage::kPageCode:
    case SettingsPolicyPage::kPageCode:
        BaseSheet::SelectPage(pageCode);
        break;
    default:
        BaseSheet::SelectPage(SettingsViewerPage::kPageCode);
        break;
    }
}

void SheetSettings::ClearChanges() {
    BaseSheet::ClearChanges();
    changed = false;
}

// Centres the sheet, then shifts it. A 600 by 400 sheet on a 1920 by 1080 desktop at 0, 0 opens at
// 760, 390.
Point SheetSettings::DefaultPosition(const Rect& desktop, Size size) const {
    return {desktop.x + (desktop.width - size.width) / 2 + 100,
            desktop.y + (desktop.height - size.height) / 2 + 50};
}

} // namespace vpg
