/*
 * Shows one tip at a time and steps round through the table in both directions. The current number
 * lives in the owner's settings, not in the dialog: the step methods change it there, and ShowTip
 * reads it back, lays the tip out in tip_ and invalidates the tip area. The drawing itself happens
 * in OnPaint, from tip_.
 */
#include "ui/desktop/TipsDialog.h"

#include "texts/TextsUtf8.h"
#include "ui/desktop/BaseDialog.h"
#include "ui/desktop/DialogToolTips.h"
#include "ui/desktop/TipTextData.h"
#include "ui/platform/Platform.h"
#include "ui/platform/WindowSpec.h"

namespace vpg {

WindowSpec TipsDialogSpec() {
    WindowSpec spec;
    spec.templateId = TipsDialog::kTemplateId;
    spec.caption = UiTextUtf8(265);
    spec.controls = {
        {TipsDialog::kTipArea, ControlKind::PaintSurface, "", 0, 0, 4, 1, 0, kStretch, 460, 212},
        {TipsDialog::kShowOnStartup, ControlKind::CheckBox, UiTextUtf8(266), 1, 0, 1, 1, 0,
         kStretch},
        {TipsDialog::kPreviousButton, ControlKind::PushButton, "<<", 1, 1},
        {TipsDialog::kNextButton, ControlKind::PushButton, ">>", 1, 2},
        {TipsDialog::kCloseButton, ControlKind::PushButton, UiTextUtf8(268), 1, 3, 1, 1, 0,
         kDefaultButton},
    };
    return spec;
}

TipsDialog::TipsDialog(BaseDialog& owner, View* parent)
    : ModalDialog(owner.GetPlatform(), parent), owner_(owner) {}

TipsDialog::~TipsDialog() = default;

WindowSpec TipsDialog::BuildWindowSpec() const {
    return TipsDialogSpec();
}

void TipsDialog::OnInitDialog() {
    // Opening counts as a step, so a stored 5 shows tip 6.
    ShowNextTip();
    // The dialog has no tips of its own: this applies its labels.
    ToolTipControl neverCreated;
    SetupDialogToolTips(kUpdateToolTips, view_.get(), kTemplateId, neverCreated);
    view_->SetCheck(kShowOnStartup, owner_.Settings.ShowTipsOnStartup != 0);
}

void TipsDialog::ShowNextTip() {
    // A reference into the settings, so each change below is stored at once. From 42 the step
    // gives 43 and wraps to 1; a stored 57 becomes 0 and then 1.
    int& number = owner_.Settings.LastTipNumber;
    if (number < 0 || number > kTipCount) {
        number = 0;
    }
    ++number;
    if (number > kTipCount) {
        number = 1;
    }
    ShowTip();
}

void TipsDialog::ShowPreviousTip() {
    int& number = owner_.Settings.LastTipNumber;
    if (number < 0 || number > kTipCount) {
        number = 0;
    }
    // Both 1 and 0 wrap to the last tip: 1 goes to 0 and 0 to -1, and either becomes 42.
    --number;
    if (number < 1) {
        number = kTipCount;
    }
    ShowTip();
}

void TipsDialog::ShowTip() {
    const int number = owner_.Settings.LastTipNumber;
    // The number must be 1 to kTipCount here, as it indexes the table after subtracting one. Both
    // step methods ensure that before they call.
    tip_.SetTip(kTipTexts[number - 1], number, kTipCount);
    if (view_ != nullptr) {
        view_->InvalidateSurface(kTipArea);
    }
}

void TipsDialog::OnDialogControl(int controlId, ControlEvent event) {
    if (event != ControlEvent::Clicked) {
        return;
    }
    switch (controlId) {
    case kShowOnStartup:
        owner_.Settings.ShowTipsOnStartup = view_->GetCheck(kShowOnStartup) ? 1 : 0;
        break;
    case kPreviousButton:
        ShowPreviousTip();
        break;
    case kNextButton:
        ShowNextTip();
        break;
    default:
        break;
    }
}

void TipsDialog::OnPaint(int controlId, Painter& painter) {
    if (controlId == kTipArea) {
        tip_.Paint(painter);
    }
}

} // namespace vpg
