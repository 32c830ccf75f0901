/*
 * Ties two controls, a number and a check box, to members and to the policies behind them. The
 * constructor registers both with the exchange, loading fills the members from the shown set,
 * OnControl sets the marks, and storing writes back the marked values and returns how many there
 * were.
 */
#include "ui/desktop/sheets/PreFormatPage.h"

#include "policies/FC.h"

namespace vpg {

namespace {

enum : int {
    kRegionsGroup = 1421,
    kMinimumSizeLabel = 1392,
    kMinimumSize = 1097,
    kAllowDefinitions = 2056,
};

} // namespace

PreFormatPage::PreFormatPage() : PropertyPage(kDialogId, kPageCode) {
    exchange.Number(kMinimumSize, minimumSize_, false);
    exchange.Check(kAllowDefinitions, allowDefinitions_);
}

std::vector<ControlSpec> PreFormatPage::BuildControls() const {
    return {
        {kRegionsGroup, ControlKind::GroupBox, Label(kRegionsGroup), 0, 0, 1, 1, 0, kStretch},
        {kMinimumSizeLabel, ControlKind::Label, Label(kMinimumSizeLabel), 0, 0, 1, 1,
         kRegionsGroup},
        {kMinimumSize, ControlKind::Edit, "", 0, 1, 1, 1, kRegionsGroup, 0, 6},
        {kAllowDefinitions, ControlKind::CheckBox, Label(kAllowDefinitions), 1, 0},
    };
}

void PreFormatPage::LoadPolicies(const FC& shown, const FC* /*secondary*/) {
    if (!marks.IsSet(kMinimumSize)) {
        // A negative policy value is shown as 0: -1 gives 0, while 5 stays 5.
        const int size = shown.minimumAutomaticPreSize.GetValue();
        minimumSize_ = size > 0 ? size : 0;
    }
    if (!marks.IsSet(kAllowDefinitions)) {
        allowDefinitions_ = shown.allowDefinitionsInsidePre.GetValue();
    }
}

int PreFormatPage::StorePolicies(FC& target) {
    int stored = 0;
    if (marks.IsSet(kMinimumSize)) {
        stored += StoreValue(target.minimumAutomaticPreSize, minimumSize_);
    }
    if (marks.IsSet(kAllowDefinitions)) {
        stored += StoreValue(target.allowDefinitionsInsidePre, allowDefinitions_);
    }
    return stored;
}

void PreFormatPage::OnControl(int controlId, ControlEvent event) {
    // Typing marks the size at once but leaves minimumSize_ alone. The number is taken when the
    // focus leaves, so a half-typed entry is not judged.
    if (controlId == kMinimumSize && event == ControlEvent::TextChanged) {
        marks.Set(controlId);
        MarkModified(false);
    } else if (controlId == kMinimumSize && event == ControlEvent::FocusLost) {
        TakeChangedNumber(controlId, minimumSize_);
    } else if (controlId == kAllowDefinitions && event == ControlEvent::Clicked) {
        marks.Set(controlId);
        MarkModified(true);
        // Takes the size along with the check box, since TakeValues runs the whole exchange.
        TakeValues();
    }
}

} // namespace vpg
