/*
 * Describes the controls of the document settings page as a list of specs, and supplies the texts
 * for its paper list. Labels are looked up while the list is built, so the result carries the
 * language of that moment and must be built again after a change.
 */
#include "ui/desktop/sheets/DocumentSettingsControls.h"

#include "texts/TextsUtf8.h"

namespace vpg {

namespace {

// Ids of the labels and group boxes, needed only for the layout below; the header declares those
// of the controls that hold values.
constexpr int kPaperSizeLabel = 1483;
constexpr int kOrientationGroup = 1470;
constexpr int kMarginsGroup = 1471;
constexpr int kTopLabel = 1479;
constexpr int kBottomLabel = 1480;
constexpr int kLeftLabel = 1481;
constexpr int kRightLabel = 1482;
constexpr int kFontsGroup = 1521;
constexpr int kMinimumFontSizeLabel = 1484;
constexpr int kTypesettingGroup = 1824;
constexpr int kAdditionalLeadingLabel = 1487;

// Shared by the four margins, the font size and the leading, so that the number fields line up.
constexpr int kNumberWidth = 8;

} // namespace

// The position of a text is the value of the choice, so the order must not change. An extra entry
// fails to compile, but a missing one would leave a null pointer at the end.
const char* const kPaperSizeItems[kPaperSizeCount] = {
    "A3",
    "A4",
    "A5",
    "Letter (11\" x 8.5\")",
    "Legal (14\" x 8.5\")",
    "Executive (10.5\" x 7.25\")",
    "Tabloid (17\" x 11\")",
};

// Controls inside a group name its id, and their row and column count within that group. Text
// entries do not follow the layout: the left label takes 599 in row 0 and the bottom label 598 in
// row 1. Only the first radio button carries kGroupStart, so the two form one choice.
std::vector<ControlSpec> DocumentSettingsControls() {
    // The four labels without an entry of their own keep the window's English.
    return {
        {kPaperSizeLabel, ControlKind::Label, UiTextUtf8(592), 0, 0},
        {kPaperSizeList, ControlKind::DropDownList, "", 0, 1},
        {kOrientationGroup, ControlKind::GroupBox, UiTextUtf8(593), 1, 0},
        {kPortraitButton, ControlKind::RadioButton, UiTextUtf8(594), 0, 0, 1, 1, kOrientationGroup,
         kGroupStart},
        {kLandscapeButton, ControlKind::RadioButton, UiTextUtf8(595), 1, 0, 1, 1,
         kOrientationGroup},
        {kMarginsGroup, ControlKind::GroupBox, UiTextUtf8(596), 1, 1},
        {kTopLabel, ControlKind::Label, UiTextUtf8(597), 0, 0, 1, 1, kMarginsGroup},
        {kTopMarginEdit, ControlKind::Edit, "", 0, 1, 1, 1, kMarginsGroup, 0, kNumberWidth},
        {kLeftLabel, ControlKind::Label, UiTextUtf8(599), 0, 2, 1, 1, kMarginsGroup},
        {kLeftMarginEdit, ControlKind::Edit, "", 0, 3, 1, 1, kMarginsGroup, 0, kNumberWidth},
        {kBottomLabel, ControlKind::Label, UiTextUtf8(598), 1, 0, 1, 1, kMarginsGroup},
        {kBottomMarginEdit, ControlKind::Edit, "", 1, 1, 1, 1, kMarginsGroup, 0, kNumberWidth},
        {kRightLabel, ControlKind::Label, UiTextUtf8(600), 1, 2, 1, 1, kMarginsGroup},
        {kRightMarginEdit, ControlKind::Edit, "", 1, 3, 1, 1, kMarginsGroup, 0, kNumberWidth},
        {kFontsGroup, ControlKind::GroupBox, "Fonts", 2, 0},
        {kMinimumFontSizeLabel, ControlKind::Label, "Minimum font size", 0, 0, 1, 1, kFontsGroup},
        {kMinimumFontSizeEdit, ControlKind::Edit, "", 0, 1, 1, 1, kFontsGroup, 0, kNumberWidth},
        {kTypesettingGroup, ControlKind::GroupBox, "Typesetting", 2, 1},
        {kAdditionalLeadingLabel, ControlKind::Label, "Additional leading (in pts)", 0, 0, 1, 1,
         kTypesettingGroup},
        {kAdditionalLeadingEdit, ControlKind::Edit, "", 0, 1, 1, 1, kTypesettingGroup, 0,
         kNumberWidth},
    };
}

} // namespace vpg
