#pragma once

#include "ui/desktop/sheets/PropertyPage.h"

#include <map>

namespace vpg {

class SheetAnalysis;

// "What to look for": one check box for each feature the analysis may
// detect. The features this product does not offer are shown, with their
// loaded values, but stay disabled. The other analysis pages keep this
// page's twins of their values in step through its setters.
class LookForPage : public PropertyPage {
public:
    static constexpr int kDialogId = 171;
    static constexpr int kPageCode = 20;

    explicit LookForPage(SheetAnalysis& analysis);

    void LoadPolicies(const FC& shown, const FC* secondary) override;
    int StorePolicies(FC& target) override;
    void UpdateControls() override;

    // A twin on another page changed: the value is marked changed here too.
    void SetLookForBullets(int value);
    void SetSearchForDefinitions(int value);
    void SetAttemptTables(int value);

protected:
    std::vector<ControlSpec> BuildControls() const override;
    void OnControl(int controlId, ControlEvent event) override;

private:
    void SetFromOtherPage(int controlId, int value);

    SheetAnalysis& analysis_;
    std::map<int, int> checks_; // by control id
    int minimumRulerLength_ = 0;
};

} // namespace vpg
