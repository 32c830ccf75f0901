#pragma once

#include "ui/desktop/sheets/PropertyPage.h"

namespace vpg {

// "Pre-formatted text": the least size of a region the analysis may take
// as pre-formatted, and whether definitions may stand inside a region the
// user marked pre-formatted.
class PreFormatPage : public PropertyPage {
public:
    static constexpr int kDialogId = 146;
    static constexpr int kPageCode = 26;

    PreFormatPage();

    void LoadPolicies(const FC& shown, const FC* secondary) override;
    int StorePolicies(FC& target) override;

protected:
    std::vector<ControlSpec> BuildControls() const override;
    void OnControl(int controlId, ControlEvent event) override;

private:
    int minimumSize_ = 0;
    int allowDefinitions_ = 0;
};

} // namespace vpg
