#pragma once

#include <vector>

namespace vpg {

struct MenuItemSpec;
struct WindowSpec;

// The main dialog's window with its menu bar, labelled in the current
// language. The menu is the one the program shows: without the commands of
// other editions (the output policies hold only the PDF options, the
// configuration files only the text substitution file, the analysis
// policies no contents lists).
WindowSpec MainDialogSpec();
std::vector<MenuItemSpec> MainMenuSpec();

} // namespace vpg
