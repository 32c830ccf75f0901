/*
 * Shows an error reporting level on a slider and five kinds of message as check boxes, all backed
 * by policies of an FC set. Loading fills only members whose control is unmarked, a user's action
 * marks its control, and storing writes only marked ones, so pending edits survive a reload and
 * untouched policies are left alone. The check boxes go through the control exchange; the slider
 * is not registered there and is read and positioned by hand.
 */
#include "ui/desktop/sheets/SettingsMessagesPage.h"

#include "policies/FC.h"
#include "ui/desktop/sheets/ProgramSettingsControls.h"

namespace vpg {

namespace {

constexpr int kLowestLevel = 0;
constexpr int kHighestLevel = 10;

struct ShownMessages {
    int checkBox;
    int SettingsMessagesPage::*shown;
    BoolPolicy FC::*suppress;
};

// Each row pairs a box with a policy of the opposite sense: a suppress value of 0 loads as shown
// 1, and a marked box at 1 stores 0.
const ShownMessages kShownMessages[] = {
    {kShowInfoCheck, &SettingsMessagesPage::showInfo, &FC::suppressInfoMessages},
    {kShowProgramErrorCheck, &SettingsMessagesPage::showProgramErrors,
     &FC::suppressProgramErrorMessages},
    {kShowWarningCheck, &SettingsMessagesPage::showWarnings, &FC::suppressWarningMessages},
    {kShowTagErrorCheck, &SettingsMessagesPage::showTagErrors, &FC::suppressTagErrorMessages},
    {kShowUrlCheck, &SettingsMessagesPage::showUrls, &FC::suppressUrlMessages},
};

} // namespace

SettingsMessagesPage::SettingsMessagesPage() : PropertyPage(kMessagesDialog, kPageCode) {
    for (const ShownMessages& messages : kShownMessages) {
        exchange.Check(messages.checkBox, this->*messages.shown);
    }
}

std::vector<ControlSpec> SettingsMessagesPage::BuildControls() const {
    return MessagesControls();
}

void SettingsMessagesPage::PrepareWindow() {
    GetView()->SetSliderRange(kErrorLevelSlider, kLowestLevel, kHighestLevel);
}

void SettingsMessagesPage::RefreshOtherControls() {
    GetView()->SetSliderPosition(kErrorLevelSlider, level);
}

void SettingsMessagesPage::OnSetActive() {
    PropertyPage::OnSetActive();
    RefreshOtherControls();
}

void SettingsMessagesPage::LoadPolicies(const FC& shown, const FC* /*secondary*/) {
    // With the level marked at 7, loading a set that holds 3 leaves 7 in place.
    if (!marks.IsSet(kErrorLevelSlider)) {
        level = shown.errorReportingLevel.GetValue();
    }
    for (const ShownMessages& messages : kShownMessages) {
        if (!marks.IsSet(messages.checkBox)) {
            this->*messages.shown = (shown.*messages.suppress).GetValue() == 0 ? 1 : 0;
        }
    }
}

int SettingsMessagesPage::StorePolicies(FC& target) {
    int stored = 0;
    if (marks.IsSet(kErrorLevelSlider)) {
        stored += StoreValue(target.errorReportingLevel, level);
    }
    for (const ShownMessages& messages : kShownMessages) {
        if (marks.IsSet(messages.checkBox)) {
            stored += StoreValue(target.*messages.suppress, this->*messages.shown != 0 ? 0 : 1);
        }
    }
    return stored;
}

void SettingsMessagesPage::OnControl(int controlId, ControlEvent event) {
    if (controlId == kErrorLevelSlider && event == ControlEvent::Scrolled) {
        // The exchange does not cover the slider, so its position is fetched separately; a scroll
        // from 4 that ends on 4 sets no mark.
        const int before = level;
        TakeValues();
        level = GetView()->GetSliderPosition(kErrorLevelSlider);
        if (level != before) {
            marks.Set(kErrorLevelSlider);
            MarkModified(true);
        }
        return;
    }
    for (const ShownMessages& messages : kShownMessages) {
        if (messages.checkBox == controlId && event == ControlEvent::Clicked) {
            marks.Set(controlId);
            MarkModified(true);
            TakeValues();
        }
    }
}

} // namespace vpg
