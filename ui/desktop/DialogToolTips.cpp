/*
 * Applies dialog labels and tool tips in the current language. The tools list records which
 * controls have a tip: adding only enters a control there, updating gives text to the controls
 * entered, and removing clears the text and the entry. RelabelDialog is the entry point for a
 * language change and leaves tips alone while they are switched off.
 */
#include "ui/desktop/DialogToolTips.h"

#include "texts/DialogTexts.h"
#include "texts/TextsUtf8.h"
#include "texts/ToolTips.h"
#include "ui/desktop/ViewTextTargets.h"
#include "ui/platform/View.h"

#include <algorithm>

namespace vpg {

bool ToolTipControl::HasTool(int controlId) const {
    return std::find(tools.begin(), tools.end(), controlId) != tools.end();
}

void SetupDialogToolTips(int mode, View* dialog, int dialogId, ToolTipControl& toolTip) {
    if (dialog == nullptr) {
        return;
    }
    // Updating skips controls without a tool, so an empty list is filled first. This also brings
    // the tips back after a removal has emptied the list. The inner call runs in add mode and
    // therefore can't recurse again.
    if (toolTip.created && toolTip.tools.empty() && mode == kUpdateToolTips) {
        SetupDialogToolTips(kAddToolTips, dialog, dialogId, toolTip);
    }
    if (mode == kUpdateToolTips) {
        ViewDialogTarget target(dialog);
        ApplyDialogTexts(target, dialogId);
    }
    for (const int controlId : ToolTipControls(dialogId)) {
        SetupControlToolTip(mode, dialog, toolTip, controlId);
    }
}

// The dialog must not be null once the tool-tip control is created; SetupDialogToolTips checks
// that before its loop.
void SetupControlToolTip(int mode, View* dialog, ToolTipControl& toolTip, int controlId) {
    switch (mode) {
    case kAddToolTips:
        // Refusing a second entry keeps one tool per control, which lets removal erase a single
        // entry and be done.
        if (toolTip.created && dialog->HasControl(controlId) && !toolTip.HasTool(controlId)) {
            toolTip.tools.push_back(controlId);
        }
        break;
    case kUpdateToolTips:
        if (toolTip.created && dialog->HasControl(controlId) && toolTip.HasTool(controlId)) {
            // An empty text (the reset button's) shows no tip.
            dialog->SetToolTip(controlId, ToolTipUtf8(controlId));
        }
        break;
    case kRemoveToolTips:
        RemoveControlToolTip(dialog, toolTip, controlId);
        break;
    default:
        break;
    }
}

void RemoveControlToolTip(View* dialog, ToolTipControl& toolTip, int controlId) {
    // The HasTool test also guards the erase below, since erasing at end() is undefined.
    if (!toolTip.created || !dialog->HasControl(controlId) || !toolTip.HasTool(controlId)) {
        return;
    }
    toolTip.tools.erase(std::find(toolTip.tools.begin(), toolTip.tools.end(), controlId));
    dialog->SetToolTip(controlId, "");
}

void RelabelDialog(View* dialog, int dialogId, ToolTipControl& toolTip, bool toolTipsOn) {
    if (dialog == nullptr) {
        return;
    }
    if (toolTipsOn) {
        SetupDialogToolTips(kUpdateToolTips, dialog, dialogId, toolTip);
        return;
    }
    ViewDialogTarget target(dialog);
    ApplyDialogTexts(target, dialogId);
}

} // namespace vpg
