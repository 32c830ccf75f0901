/*
 * Holds the ids that the control tables and the page classes must agree on. A table creates a
 * control under its id, and the page then uses the same id to register a member with the exchange,
 * to mark a change and to recognise an event. Within a page the ids therefore have to stay
 * distinct.
 */
#pragma once

#include "ui/platform/WindowSpec.h"

#include <vector>

namespace vpg {

// The five pages of the program settings sheet and their controls.

// Documentation (dialog 179).
inline constexpr int kDocumentationDialog = 179;
inline constexpr int kDocumentationEdit = 1128;
inline constexpr int kDocumentationSearchButton = 1076;

// Drag'n'Drop (dialog 176).
inline constexpr int kDragAndDropDialog = 176;
inline constexpr int kDropShowStatusCheck = 1130;
// Ids do not follow the order on the page: this box, 1129, stands below the status box, 1130.
inline constexpr int kDropViewResultsCheck = 1129;
inline constexpr int kDropStartProgramCheck = 1237;

// Messages (dialog 180).
inline constexpr int kMessagesDialog = 180;
inline constexpr int kErrorLevelSlider = 1217;
inline constexpr int kShowInfoCheck = 1276;
inline constexpr int kShowProgramErrorCheck = 1277;
inline constexpr int kShowWarningCheck = 1278;
inline constexpr int kShowTagErrorCheck = 1279;
inline constexpr int kShowUrlCheck = 1280;

// Policy files (dialog 178).
inline constexpr int kPolicyFilesDialog = 178;
inline constexpr int kUseDefaultPolicyCheck = 1124;
inline constexpr int kDefaultPolicyEdit = 1125;
inline constexpr int kDefaultPolicyBrowseButton = 1126;
inline constexpr int kAlwaysReloadCheck = 1310;

// Viewers (dialog 177).
inline constexpr int kViewersDialog = 177;
inline constexpr int kBrowserCommandEdit = 1127;
inline constexpr int kBrowserSearchButton = 1075;
inline constexpr int kPdfViewerCommandEdit = 1131;
inline constexpr int kPdfViewerSearchButton = 2077;
inline constexpr int kUseDdeCheck = 1283;
inline constexpr int kAutoViewResultsCheck = 1288;
// Named here, unlike the other captions, whose ids are local to the functions that build the
// tables.
inline constexpr int kServiceNameLabel = 1287;
inline constexpr int kServiceNameList = 1286;
inline constexpr int kOtherServiceNameEdit = 1289;
inline constexpr int kAddUrlPrefixCheck = 1452;

// The pages' controls, labelled in the current language.
std::vector<ControlSpec> DocumentationControls();
std::vector<ControlSpec> DragAndDropControls();
std::vector<ControlSpec> MessagesControls();
std::vector<ControlSpec> PolicyFilesControls();
std::vector<ControlSpec> ViewersControls();

} // namespace vpg
