#pragma once

namespace vpg {

// The controls of one dialog that show a tool tip, in the order they get it.
struct ToolTipControlList {
    int dialogId;
    const int* controls;
    int count;
};

inline constexpr int kToolTipControlListCount = 17;

// One list per dialog with tool tips; every other dialog has none.
extern const ToolTipControlList kToolTipControlLists[kToolTipControlListCount];

} // namespace vpg
