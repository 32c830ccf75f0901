/*
 * Builds the control tables for five settings pages. Each function returns a new table and keeps
 * no state, so its texts are those of the language current at the call. Ids from the header tie a
 * row to the page code that handles the control, while ids declared inside a function belong to
 * captions and group boxes. Edits, lists and the slider start with an empty text, as their
 * contents are not part of the table.
 */
#include "ui/desktop/sheets/ProgramSettingsControls.h"

#include "texts/TextsUtf8.h"

namespace vpg {

namespace {

// Shared by the edits that carry kFileNames, so that they ask for the same width on the different
// pages.
constexpr int kPathWidth = 48;

} // namespace

// The label spans two columns, 0 and 1, so that it reaches over both the edit and the button in
// the row below.
std::vector<ControlSpec> DocumentationControls() {
    constexpr int kLocationLabel = 1429;
    return {
        {kLocationLabel, ControlKind::Label, UiTextUtf8(556), 0, 0, 2},
        {kDocumentationEdit, ControlKind::Edit, "", 1, 0, 1, 1, 0, kStretch | kFileNames,
         kPathWidth},
        {kDocumentationSearchButton, ControlKind::PushButton, UiTextUtf8(557), 1, 1},
    };
}

// Each check box names kPropertiesGroup as its parent, and its row counts from 0 within that
// group, not within the page.
std::vector<ControlSpec> DragAndDropControls() {
    constexpr int kPropertiesGroup = 1442;
    return {
        {kPropertiesGroup, ControlKind::GroupBox, UiTextUtf8(521), 0, 0, 1, 1, 0, kStretch},
        {kDropShowStatusCheck, ControlKind::CheckBox, UiTextUtf8(522), 0, 0, 1, 1,
         kPropertiesGroup},
        {kDropViewResultsCheck, ControlKind::CheckBox, UiTextUtf8(523), 1, 0, 1, 1,
         kPropertiesGroup},
        {kDropStartProgramCheck, ControlKind::CheckBox, UiTextUtf8(524), 2, 0, 1, 1,
         kPropertiesGroup},
    };
}

// The page has three columns: the slider stands between its low and high captions in row 1, and
// the level label and the group box span all three. Inside the group the rows start again at 0.
std::vector<ControlSpec> MessagesControls() {
    constexpr int kLevelLabel = 1430;
    constexpr int kLowLabel = 1394;
    constexpr int kHighLabel = 1395;
    constexpr int kFilteringGroup = 1431;
    return {
        {kLevelLabel, ControlKind::Label, UiTextUtf8(561), 0, 0, 3},
        {kLowLabel, ControlKind::Label, UiTextUtf8(562), 1, 0},
        {kErrorLevelSlider, ControlKind::Slider, "", 1, 1, 1, 1, 0, kStretch, 30},
        {kHighLabel, ControlKind::Label, UiTextUtf8(563), 1, 2},
        {kFilteringGroup, ControlKind::GroupBox, UiTextUtf8(564), 2, 0, 3, 1, 0, kStretch},
        {kShowInfoCheck, ControlKind::CheckBox, UiTextUtf8(565), 0, 0, 1, 1, kFilteringGroup},
        {kShowProgramErrorCheck, ControlKind::CheckBox, UiTextUtf8(566), 1, 0, 1, 1,
         kFilteringGroup},
        {kShowWarningCheck, ControlKind::CheckBox, UiTextUtf8(567), 2, 0, 1, 1, kFilteringGroup},
        {kShowTagErrorCheck, ControlKind::CheckBox, UiTextUtf8(568), 3, 0, 1, 1, kFilteringGroup},
        {kShowUrlCheck, ControlKind::CheckBox, UiTextUtf8(569), 4, 0, 1, 1, kFilteringGroup},
    };
}

// Two grids are in play. The default policy's controls lie in rows 0 and 1 of the group box,
// whereas kAlwaysReloadCheck has no parent and its row 1 is the page's own, below the whole group.
std::vector<ControlSpec> PolicyFilesControls() {
    constexpr int kDefaultPolicyGroup = 1428;
    return {
        {kDefaultPolicyGroup, ControlKind::GroupBox, UiTextUtf8(546), 0, 0, 1, 1, 0, kStretch},
        {kUseDefaultPolicyCheck, ControlKind::CheckBox, UiTextUtf8(547), 0, 0, 2, 1,
         kDefaultPolicyGroup},
        {kDefaultPolicyEdit, ControlKind::Edit, "", 1, 0, 1, 1, kDefaultPolicyGroup,
         kStretch | kFileNames, kPathWidth},
        {kDefaultPolicyBrowseButton, ControlKind::PushButton, UiTextUtf8(548), 1, 1, 1, 1,
         kDefaultPolicyGroup},
        {kAlwaysReloadCheck, ControlKind::CheckBox, UiTextUtf8(549), 1, 0},
    };
}

// Row numbers are written out by hand from 0 to 9, so a control put in the middle means
// renumbering the rows after it. The entries that span two columns match the width of an edit plus
// its search button.
std::vector<ControlSpec> ViewersControls() {
    constexpr int kBrowserLabel = 1235;
    constexpr int kPdfViewerLabel = 1236;
    return {
        {kBrowserLabel, ControlKind::Label, UiTextUtf8(532), 0, 0, 2},
        {kBrowserCommandEdit, ControlKind::Edit, "", 1, 0, 1, 1, 0, kStretch | kFileNames,
         kPathWidth},
        {kBrowserSearchButton, ControlKind::PushButton, UiTextUtf8(535), 1, 1},
        {kPdfViewerLabel, ControlKind::Label, UiTextUtf8(543), 2, 0, 2},
        {kPdfViewerCommandEdit, ControlKind::Edit, "", 3, 0, 1, 1, 0, kStretch | kFileNames,
         kPathWidth},
        {kPdfViewerSearchButton, ControlKind::PushButton, UiTextUtf8(538), 3, 1},
        {kAutoViewResultsCheck, ControlKind::CheckBox, UiTextUtf8(531), 4, 0, 2},
        {kUseDdeCheck, ControlKind::CheckBox, UiTextUtf8(533), 5, 0, 2},
        {kServiceNameLabel, ControlKind::Label, UiTextUtf8(534), 6, 0, 2},
        {kServiceNameList, ControlKind::DropDownList, "", 7, 0},
        {kOtherServiceNameEdit, ControlKind::Edit, "", 8, 0, 1, 1, 0, kStretch},
        {kAddUrlPrefixCheck, ControlKind::CheckBox, UiTextUtf8(539), 9, 0, 2},
    };
}

} // namespace vpg
