#pragma once

#include "ui/platform/WindowSpec.h"

#include <vector>

namespace vpg {

// The text substitution page (dialog 228): the text command file.
inline constexpr int kTextSubstitutionDialog = 228;
inline constexpr int kTextCommandFileCombo = 1742;
inline constexpr int kTextCommandBrowseButton = 1743;

// The page's controls, labelled in the current language.
std::vector<ControlSpec> TextSubstitutionControls();

} // namespace vpg
