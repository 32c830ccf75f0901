#pragma once

#include <vector>

namespace vpg {

class View;

// A window's tool-tip control: it exists from its owner's first showing (or
// a page's first activation) and holds one tool per control that shows a
// tip. A tool's text is the control's tip in the language of the last update.
struct ToolTipControl {
    bool created = false;
    std::vector<int> tools; // the controls with a tool, in the order added

    void Create() { created = true; }
    bool HasTool(int controlId) const;
};

// What SetupDialogToolTips does to the tips of a dialog.
enum ToolTipMode : int {
    kAddToolTips = 1,    // a tool for every listed control (no text yet)
    kUpdateToolTips = 2, // the dialog's labels, then every tool's text, in the current language
    kRemoveToolTips = 3, // every tool removed
};

// Adds, updates or removes the tips of a dialog's listed controls (the
// tool-tip lists of the text tables). An update of a control without tools
// adds them first; an update applies the dialog's labels whether or not the
// tool-tip control exists. Nothing happens for a dialog without a window.
void SetupDialogToolTips(int mode, View* dialog, int dialogId, ToolTipControl& toolTip);
// The step of one control: 1 add, 2 update, 3 remove, anything else nothing.
void SetupControlToolTip(int mode, View* dialog, ToolTipControl& toolTip, int controlId);
void RemoveControlToolTip(View* dialog, ToolTipControl& toolTip, int controlId);

// The language step of a window: its labels in the current language, and its
// tips only while tool tips are on (then updated, or added first).
void RelabelDialog(View* dialog, int dialogId, ToolTipControl& toolTip, bool toolTipsOn);

// The mode of a switch of tool tips: on updates, off removes.
inline int ToolTipSwitchMode(bool on) {
    return on ? kUpdateToolTips : kRemoveToolTips;
}

} // namespace vpg
