#pragma once

#include <span>

namespace vpg {

// The tool-tip entry of a dialog control; -1 for a control without one.
int ToolTipEntryOfControl(int controlId);

// The controls of a dialog that show a tool tip, in order; empty for a
// dialog without tool tips.
std::span<const int> ToolTipControls(int dialogId);

} // namespace vpg
