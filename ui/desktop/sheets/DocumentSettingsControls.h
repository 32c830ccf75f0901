#pragma once

#include "ui/platform/WindowSpec.h"

#include <vector>

namespace vpg {

// The document settings page (dialog 239): paper, orientation, margins,
// minimum font size and leading of the PDF.
inline constexpr int kDocumentSettingsDialog = 239;
inline constexpr int kPaperSizeList = 1485;
inline constexpr int kPortraitButton = 1468;
inline constexpr int kLandscapeButton = 1469;
inline constexpr int kTopMarginEdit = 1475;
inline constexpr int kBottomMarginEdit = 1476;
inline constexpr int kLeftMarginEdit = 1477;
inline constexpr int kRightMarginEdit = 1478;
inline constexpr int kMinimumFontSizeEdit = 1486;
inline constexpr int kAdditionalLeadingEdit = 1488;

// The items of the paper list, in the order of "Paper size"'s choices.
inline constexpr int kPaperSizeCount = 7;
extern const char* const kPaperSizeItems[kPaperSizeCount];

// The page's controls, labelled in the current language.
std::vector<ControlSpec> DocumentSettingsControls();

} // namespace vpg
