/*
 * Describes a group box holding the file name combo box and the browse button, with labels looked
 * up anew on each call.
 */
#include "ui/desktop/sheets/TextSubstitutionControls.h"

#include "texts/TextsUtf8.h"

namespace vpg {

std::vector<ControlSpec> TextSubstitutionControls() {
    constexpr int kFileGroup = 1741;
    return {
        {kFileGroup, ControlKind::GroupBox, UiTextUtf8(353), 0, 0, 1, 1, 0, kStretch},
        {kTextCommandFileCombo, ControlKind::ComboBox, "", 0, 0, 1, 1, kFileGroup,
         kStretch | kFileNames, 40},
        {kTextCommandBrowseButton, ControlKind::PushButton, UiTextUtf8(354), 0, 1, 1, 1,
         kFileGroup},
    };
}

} // namespace vpg
