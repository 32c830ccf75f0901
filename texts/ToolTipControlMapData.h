#pragma once

namespace vpg {

// A dialog control and the tool-tip entry that holds its tip.
struct ControlToolTip {
    int controlId;
    int entry;
};

inline constexpr int kControlToolTipCount = 126;

// Every control with a tool-tip entry, grouped by dialog; several controls
// may share an entry.
extern const ControlToolTip kControlToolTips[kControlToolTipCount];

} // namespace vpg
