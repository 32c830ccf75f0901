/*
 * Finds the text entry for a control of a dialog and returns its text, treating a negative entry
 * as no label.
 */
#include "ui/desktop/sheets/DialogLabel.h"

#include "texts/DialogTexts.h"
#include "texts/TextsUtf8.h"

namespace vpg {

std::string DialogLabel(int dialogId, int controlId) {
    const int entry = FindDialogLabelEntry(dialogId, controlId);
    return entry >= 0 ? UiTextUtf8(entry) : std::string();
}

} // namespace vpg
