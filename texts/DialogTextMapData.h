#pragma once

namespace vpg {

// A control of a dialog and the user-interface entry that labels it.
struct ControlText {
    int controlId;
    int entry;
};

inline constexpr int kNoCaption = -1;

// The texts of one dialog template: its caption entry (kNoCaption when the
// caption is left alone) and its labels in the order they are applied.
struct DialogTextMap {
    int dialogId;
    int captionEntry;
    const ControlText* labels;
    int count;
};

inline constexpr int kDialogTextMapCount = 24;

extern const DialogTextMap kDialogTextMaps[kDialogTextMapCount];

} // namespace vpg
