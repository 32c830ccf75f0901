/*
 * Lists, dialog by dialog, the control ids that get a tool tip, and gathers the lists in one table
 * searched by dialog id. The id arrays are private to this file and reached only through the
 * pointers in that table; they have static storage, so spans made from them stay valid for the
 * whole run. The order within an array is the order in which callers receive the controls. The
 * lists hold no texts: the tip of a control is found separately, through the map from control ids
 * to tool-tip entries.
 */
#include "texts/ToolTipControlListData.h"

#include <iterator>

namespace vpg {
namespace {

// MainDialog, dialog 102
constexpr int kMainDialogControls[] = {1015, 1122, 1001, 9104, 9007, 9100, 1012, 9110, 9109,
                                       1080, 1077, 1078, 1016, 1520, 1505, 1590, 1198};
// PolicyFileDialog, dialog 144
constexpr int kPolicyFileDialogControls[] = {1121, 1003};
// HeadingLevelsDialog, dialog 202
constexpr int kHeadingLevelsDialogControls[] = {2028, 1400, 1035, 2036, 1037, 1038};
// AnalysisPage, dialog 140
constexpr int kAnalysisPageControls[] = {1039, 1199, 1040, 1045, 1048, 1049, 2022,
                                         1200, 1024, 1051, 1053, 1052, 1054, 1055};
// BulletsPage, dialog 129
constexpr int kBulletsPageControls[] = {1246, 1019, 1020, 2021, 1022, 1023, 2024};
// FileStructPage, dialog 187
constexpr int kFileStructPageControls[] = {1042, 1273, 1043, 1044, 1455, 9119, 1456,
                                           1463, 1524, 1457, 1724, 1726, 1316};
// HeadingPage, dialog 136
constexpr int kHeadingPageControls[] = {2015, 2016, 1017, 1018, 1512, 1732, 1765};
// LookForPage, dialog 171
constexpr int kLookForPageControls[] = {1238, 1239, 9118, 1241, 1240, 1245, 1244, 1257,
                                        1249, 1250, 9010, 1264, 1258, 1259, 1260, 1242};
// PreFormatPage, dialog 146
constexpr int kPreFormatPageControls[] = {1097, 2056};
// TabAnalPage, dialog 163
constexpr int kTabAnalPageControls[] = {1132, 9006, 1204, 1496, 9107, 1755,
                                        1784, 1489, 1494, 1782, 1783};
// PDFSettingsPage, dialog 239
constexpr int kPDFSettingsPageControls[] = {1485, 1468, 1469, 1475, 1476, 1477, 1478};
// TextSubsPage, dialog 228
constexpr int kTextSubsPageControls[] = {1742, 1743};
// SettingsDocoPage, dialog 179
constexpr int kSettingsDocoPageControls[] = {1128, 1076};
// SettingsDragPage, dialog 176
constexpr int kSettingsDragPageControls[] = {1130, 1129, 1237};
// SettingsMessagesPage, dialog 180
constexpr int kSettingsMessagesPageControls[] = {1217};
// SettingsPolicyPage, dialog 178
constexpr int kSettingsPolicyPageControls[] = {1124, 1125, 1126};
// SettingsViewerPage, dialog 177
constexpr int kSettingsViewerPageControls[] = {1283, 1287, 1286, 1289, 1288,
                                               1127, 1075, 1131, 2077, 1452};

} // namespace

// Each row takes its count from the array itself, so an id added to an array needs no change here:
// dialog 180 gets a count of 1, dialog 136 a count of 7. The number of rows is fixed by
// kToolTipControlListCount: an extra row without raising it does not compile, while a missing one
// would leave a zeroed row for dialog 0. ToolTipControls stops at the first row with the dialog
// id, so a second row for the same dialog would not be reached. The extern declaration in the
// included header gives this const table external linkage.
const ToolTipControlList kToolTipControlLists[kToolTipControlListCount] = {
    {102, kMainDialogControls, static_cast<int>(std::size(kMainDialogControls))},
    {144, kPolicyFileDialogControls, static_cast<int>(std::size(kPolicyFileDialogControls))},
    {202, kHeadingLevelsDialogControls, static_cast<int>(std::size(kHeadingLevelsDialogControls))},
    {140, kAnalysisPageControls, static_cast<int>(std::size(kAnalysisPageControls))},
    {129, kBulletsPageControls, static_cast<int>(std::size(kBulletsPageControls))},
    {187, kFileStructPageControls, static_cast<int>(std::size(kFileStructPageControls))},
    {136, kHeadingPageControls, static_cast<int>(std::size(kHeadingPageControls))},
    {171, kLookForPageControls, static_cast<int>(std::size(kLookForPageControls))},
    {146, kPreFormatPageControls, static_cast<int>(std::size(kPreFormatPageControls))},
    {163, kTabAnalPageControls, static_cast<int>(std::size(kTabAnalPageControls))},
    {239, kPDFSettingsPageControls, static_cast<int>(std::size(kPDFSettingsPageControls))},
    {228, kTextSubsPageControls, static_cast<int>(std::size(kTextSubsPageControls))},
    {179, kSettingsDocoPageControls, static_cast<int>(std::size(kSettingsDocoPageControls))},
    {176, kSettingsDragPageControls, static_cast<int>(std::size(kSettingsDragPageControls))},
    {180, kSettingsMessagesPageControls,
     static_cast<int>(std::size(kSettingsMessagesPageControls))},
    {178, kSettingsPolicyPageControls, static_cast<int>(std::size(kSettingsPolicyPageControls))},
    {177, kSettingsViewerPageControls, static_cast<int>(std::size(kSettingsViewerPageControls))},
};

} // namespace vpg
