#pragma once

#include "foundation/String.h"
#include "ui/desktop/sheets/PropertyPage.h"

namespace vpg {

class SheetAnalysis;

// "Bullets": whether bullets and numbered lists are detected at all, the
// kinds of numbered bullets to expect and the characters taken as bullets.
class BulletsPage : public PropertyPage {
public:
    static constexpr int kDialogId = 129;
    static constexpr int kPageCode = 3;

    explicit BulletsPage(SheetAnalysis& analysis);

    void LoadPolicies(const FC& shown, const FC* secondary) override;
    int StorePolicies(FC& target) override;
    void UpdateControls() override;
    bool OnKillActive() override;

    // "Bullet points and numbered lists" changed on the What-to-look-for
    // page: the same policy, marked changed here too.
    void SetLookForBullets(int value);

protected:
    std::vector<ControlSpec> BuildControls() const override;
    void OnControl(int controlId, ControlEvent event) override;

private:
    SheetAnalysis& analysis_;
    int alphabetic_ = 0;
    String otherBullets_;
    int hyphen_ = 0;
    int numbered_ = 0;
    int letterO_ = 0;
    int roman_ = 0;
    int lookForBullets_ = 0;
};

} // namespace vpg
