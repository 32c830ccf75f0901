#pragma once

#include "ui/desktop/sheets/PropertyPage.h"

namespace vpg {

// The messages page of the program settings: the error reporting level on a
// slider (0 low to 10 high) and which kinds of engine message are shown.
// These are policies of the shown set, stored into the target like the
// policies of the other sheets; each check box shows the opposite of a
// "Suppress" policy.
class SettingsMessagesPage : public PropertyPage {
public:
    static constexpr int kPageCode = 35;

    SettingsMessagesPage();

    void LoadPolicies(const FC& shown, const FC* secondary) override;
    int StorePolicies(FC& target) override;
    void OnSetActive() override;

    int level = 0;
    int showInfo = 0;
    int showProgramErrors = 0;
    int showWarnings = 0;
    int showTagErrors = 0;
    int showUrls = 0;

protected:
    std::vector<ControlSpec> BuildControls() const override;
    void OnControl(int controlId, ControlEvent event) override;
    void RefreshOtherControls() override;
    void PrepareWindow() override;
};

} // namespace vpg
