#pragma once

#include "foundation/String.h"
#include "ui/desktop/sheets/PropertyPage.h"

namespace vpg {

class SheetAnalysis;

// "Table analysis": whether tables are recognised, how far pre-formatted
// regions are extended to take in table lines and the longest candidate
// table line. The row and column settings of the default table policy are
// hidden in this product, but still loaded and stored.
class TabAnalPage : public PropertyPage {
public:
    static constexpr int kDialogId = 163;
    static constexpr int kPageCode = 38;

    explicit TabAnalPage(SheetAnalysis& analysis);

    void LoadPolicies(const FC& shown, const FC* secondary) override;
    int StorePolicies(FC& target) override;
    void UpdateControls() override;

    // "Tables within these regions" changed on the What-to-look-for page.
    void SetAttemptTables(int value);

protected:
    std::vector<ControlSpec> BuildControls() const override;
    void OnControl(int controlId, ControlEvent event) override;
    void PrepareWindow() override;
    void RefreshOtherControls() override;

private:
    void TakeSlider(int controlId, int& position);

    SheetAnalysis& analysis_;
    int attemptTables_ = 0;
    int minimumSeparation_ = 0;
    int sparse_ = 0;
    int ignoreHeader_ = 0;
    int blankLineSeparated_ = 0;
    String layout_;
    int zeroWidth_ = 0;
    int maxLineLength_ = 0;
    int colspan_ = 0;
    int extendingFactor_ = 0; // slider 1489
    int mergingFactor_ = 0;   // slider 1494
};

} // namespace vpg
