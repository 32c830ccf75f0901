#pragma once

#include "foundation/String.h"
#include "ui/desktop/sheets/HeadingLevels.h"
#include "ui/desktop/sheets/PropertyPage.h"

#include <map>

namespace vpg {

// "Headings": the kinds of headings the analysis expects, the phrases that
// start a heading line, the first-line and centring choices and the
// indentation check; its "Advanced Options" open the heading-levels dialog
// for the numbering style of each level.
class HeadingPage : public PropertyPage {
public:
    static constexpr int kDialogId = 136;
    static constexpr int kPageCode = 17;

    HeadingPage();

    void LoadPolicies(const FC& shown, const FC* secondary) override;
    int StorePolicies(FC& target) override;

protected:
    std::vector<ControlSpec> BuildControls() const override;
    void OnControl(int controlId, ControlEvent event) override;

private:
    void RunHeadingLevels();
    void LoadLevels(const FC& shown);

    std::map<int, int> checks_; // by control id; "Numbered headings" is in levels_
    String keyPhrases_;
    int secondWordHeadings_ = 0; // shown by no control, stored with the styles
    HeadingLevels levels_;
};

} // namespace vpg
