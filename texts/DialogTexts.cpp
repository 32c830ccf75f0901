/*
 * Puts the texts of the current tables on dialogs and property sheets by walking constant maps of
 * control ids and entry numbers. The maps know no windows: every change goes through the
 * DialogTarget or SheetTarget passed in.
 */
#include "texts/DialogTexts.h"

#include "texts/TextsUtf8.h"

namespace vpg {

void ApplyDialogTexts(DialogTarget& dialog, int dialogId) {
    for (const DialogTextMap& map : kDialogTextMaps) {
        if (map.dialogId != dialogId) {
            continue;
        }
        if (map.captionEntry != kNoCaption) {
            dialog.SetCaption(UiTextUtf8(map.captionEntry));
        }
        for (int i = 0; i < map.count; ++i) {
            dialog.SetControlText(map.labels[i].controlId, UiTextUtf8(map.labels[i].entry));
        }
        // A dialog id has one row in the map, so the search ends here.
        return;
    }
}

int FindDialogLabelEntry(int dialogId, int controlId) {
    for (const DialogTextMap& map : kDialogTextMaps) {
        if (map.dialogId != dialogId) {
            continue;
        }
        for (int i = 0; i < map.count; ++i) {
            if (map.labels[i].controlId == controlId) {
                return map.labels[i].entry;
            }
        }
    }
    // Reached both for a dialog without a row and for a control its row does not list.
    return -1;
}

void ApplySheetTexts(DialogTarget& sheet, int captionEntry) {
    sheet.SetCaption(UiTextUtf8(captionEntry));
    for (const ControlText& button : kStandardSheetButtons) {
        sheet.SetControlText(button.controlId, UiTextUtf8(button.entry));
    }
}

void ApplySheetTabTitles(SheetTarget& sheet, SheetKind kind) {
    const SheetTexts& texts = GetSheetTexts(kind);
    for (int tab = 0; tab < texts.tabCount; ++tab) {
        sheet.SetTabTitle(tab, UiTextUtf8(texts.tabs[tab].titleEntry));
    }
}

const SheetTexts& GetSheetTexts(SheetKind kind) {
    // The kind is used directly as an index, so the rows of kSheetTexts must stand in the order of
    // the SheetKind values.
    return kSheetTexts[static_cast<int>(kind)];
}

} // namespace vpg
