#pragma once

#include "ui/desktop/sheets/PropertyPage.h"

namespace vpg {

// The documentation page of the program settings: where the local HTML
// documentation lies (the installed one when the setting is empty). Every
// store writes the location into the settings.
class SettingsDocoPage : public PropertyPage {
public:
    static constexpr int kPageCode = 32;

    SettingsDocoPage();

    void LoadPolicies(const FC& shown, const FC* secondary) override;
    int StorePolicies(FC& target) override;

    String location;

protected:
    std::vector<ControlSpec> BuildControls() const override;
    void OnControl(int controlId, ControlEvent event) override;
};

} // namespace vpg
