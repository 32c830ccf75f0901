/*
 * Finds the tip entry of a control and the control list of a dialog by linear search through
 * constant tables; the first match wins, and a miss gives -1 or an empty span.
 */
#include "texts/ToolTips.h"

#include "texts/ToolTipControlListData.h"
#include "texts/ToolTipControlMapData.h"

namespace vpg {

int ToolTipEntryOfControl(int controlId) {
    for (const ControlToolTip& tip : kControlToolTips) {
        if (tip.controlId == controlId) {
            return tip.entry;
        }
    }
    return -1;
}

std::span<const int> ToolTipControls(int dialogId) {
    for (const ToolTipControlList& list : kToolTipControlLists) {
        if (list.dialogId == dialogId) {
            return {list.controls, static_cast<std::size_t>(list.count)};
        }
    }
    return {};
}

} // namespace vpg
