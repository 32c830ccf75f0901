#pragma once

#include <vector>

namespace vpg {

struct MenuItemSpec;
struct WindowSpec;

// The main dialog's template and its controls.
inline constexpr int kMainDialogTemplate = 102;

inline constexpr int kInputGroup = 9101;
inline constexpr int kInputLabel = 1349;
inline constexpr int kInputCombo = 1122;
inline constexpr int kBrowseInputButton = 1001;
inline constexpr int kSubFoldersCheck = 9007;
inline constexpr int kInputTypeLabel = 1005;
inline constexpr int kInputTypeList = 9104;
inline constexpr int kDelimiterLabel = 1620;
inline constexpr int kDelimiterEdit = 9108;
inline constexpr int kConversionGroup = 9102;
inline constexpr int kConversionTypeLabel = 1589;
inline constexpr int kConversionTypeList = 1590;
inline constexpr int kOutputGroup = 9103;
inline constexpr int kOutputNameLabel = 1350;
inline constexpr int kOutputNameEdit = 1080;
inline constexpr int kDefaultExtensionRadio = 1077;
inline constexpr int kShortExtensionRadio = 1078;
inline constexpr int kOutputFolderGroup = 1352;
inline constexpr int kOutputToSourceCheck = 9110;
inline constexpr int kOutputFolderCombo = 1012;
inline constexpr int kBrowseOutputButton = 1291;
inline constexpr int kOutputTreeCheck = 9109;
inline constexpr int kPolicyGroup = 1508;
inline constexpr int kPolicyLabel = 1507;
inline constexpr int kPolicyCombo = 1505;
inline constexpr int kBrowsePolicyButton = 1506;
inline constexpr int kResetButton = 1520;
inline constexpr int kSimpleConversionCheck = 1016;
inline constexpr int kConvertButton = 1015;
inline constexpr int kViewResultsButton = 1198;
inline constexpr int kOverwriteCheck = 9100;

// The main dialog's window with its menu bar, labelled in the current
// language. The menu is the one the program shows: without the commands of
// other editions (the output policies hold only the PDF options, the
// configuration files only the text substitution file, the analysis
// policies no contents lists).
WindowSpec MainDialogSpec();
std::vector<MenuItemSpec> MainMenuSpec();

} // namespace vpg
