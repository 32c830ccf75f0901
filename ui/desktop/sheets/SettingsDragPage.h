#pragma once

#include "ui/desktop/sheets/PropertyPage.h"

namespace vpg {

// The drag-and-drop page of the program settings: what a conversion of files
// named on the command line (or dropped on the program) does besides.
class SettingsDragPage : public PropertyPage {
public:
    static constexpr int kPageCode = 31;

    SettingsDragPage();

    void LoadPolicies(const FC& shown, const FC* secondary) override;
    int StorePolicies(FC& target) override;

    int showStatus = 0;
    int viewResults = 0;
    int startProgram = 0;

protected:
    std::vector<ControlSpec> BuildControls() const override;
    void OnControl(int controlId, ControlEvent event) override;
};

} // namespace vpg
