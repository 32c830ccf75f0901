#pragma once

namespace vpg {

class FC;

// The indices of the six contents-list switches of the file state.
enum ContentsListSwitch {
    AddContentsListSwitch,
    AddSplitContentsListsSwitch,
    GenerateExternalContentsSwitch,
    UseExistingContentsListSwitch,
    DirectiveContentsListSwitch,
    DirectiveContentsPlacedSwitch,
};

// Sets the contents-list switches of the output pass from the contents
// policies, the output files and a CONTENTS_LIST directive.
void SetContentsListSwitches(FC& fc);

} // namespace vpg
