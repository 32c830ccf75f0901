/*
 * Carries three check box values between the program's stored settings and a settings page. One
 * table ties each control id to a page member and a setting; the constructor, loading, storing and
 * click handling all loop over it, so one new row serves all four.
 */
#include "ui/desktop/sheets/SettingsDragPage.h"

#include "ui/desktop/BaseDialog.h"
#include "ui/desktop/sheets/ProgramSettingsControls.h"

namespace vpg {

namespace {

struct DropSetting {
    int checkBox;
    int SettingsDragPage::*value;
    int ProgramSettings::*setting;
};

const DropSetting kDropSettings[] = {
    {kDropShowStatusCheck, &SettingsDragPage::showStatus, &ProgramSettings::DropShowStatus},
    {kDropViewResultsCheck, &SettingsDragPage::viewResults, &ProgramSettings::DropViewResults},
    {kDropStartProgramCheck, &SettingsDragPage::startProgram, &ProgramSettings::DropStartProgram},
};

} // namespace

SettingsDragPage::SettingsDragPage() : PropertyPage(kDragAndDropDialog, kPageCode) {
    for (const DropSetting& drop : kDropSettings) {
        exchange.Check(drop.checkBox, this->*drop.value);
    }
}

std::vector<ControlSpec> SettingsDragPage::BuildControls() const {
    return DragAndDropControls();
}

// Reads the owner's settings, not the policy set passed in, and overwrites the members whether
// their controls are marked or not.
void SettingsDragPage::LoadPolicies(const FC& /*shown*/, const FC* /*secondary*/) {
    for (const DropSetting& drop : kDropSettings) {
        this->*drop.value = Owner().Settings.*drop.setting;
    }
}

int SettingsDragPage::StorePolicies(FC& /*target*/) {
    for (const DropSetting& drop : kDropSettings) {
        if (marks.IsSet(drop.checkBox)) {
            Owner().Settings.*drop.setting = this->*drop.value;
        }
    }
    // Zero because nothing goes into the policy target; the values went to the owner's settings.
    return 0;
}

void SettingsDragPage::OnControl(int controlId, ControlEvent event) {
    if (event != ControlEvent::Clicked) {
        return;
    }
    for (const DropSetting& drop : kDropSettings) {
        if (drop.checkBox == controlId) {
            TakeValues();
            marks.Set(controlId);
            MarkModified(true);
        }
    }
}

} // namespace vpg
