#pragma once

#include "ui/desktop/sheets/BaseSheet.h"
#include "ui/desktop/sheets/SettingsDocoPage.h"
#include "ui/desktop/sheets/SettingsDragPage.h"
#include "ui/desktop/sheets/SettingsMessagesPage.h"
#include "ui/desktop/sheets/SettingsPolicyPage.h"
#include "ui/desktop/sheets/SettingsViewerPage.h"

namespace vpg {

// The program settings sheet: the settings that belong to the program
// rather than to a document, on five pages (Documentation, Drag'n'Drop,
// Messages, Policy files, Viewers). The messages page edits policies of the
// shown set; the others edit the program settings. OK stores what the user
// changed on any page. It opens right of and below the desktop's centre,
// or where it was last closed.
class SheetSettings : public BaseSheet {
public:
    explicit SheetSettings(BaseDialog& owner);
    ~SheetSettings() override;

    // 31 Drag'n'Drop, 32 Documentation, 35 Messages, 36 Policy files; any
    // other code the Viewers page.
    void SelectPage(int pageCode) override;
    // The sheet counts as unchanged again.
    void ClearChanges() override;

    // In the order they are built.
    SettingsDragPage dragPage;
    SettingsDocoPage docoPage;
    SettingsViewerPage viewerPage;
    SettingsPolicyPage policyPage;
    SettingsMessagesPage messagesPage;

protected:
    Point DefaultPosition(const Rect& desktop, Size size) const override;
};

} // namespace vpg
