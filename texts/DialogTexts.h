#pragma once

#include "texts/SheetTextData.h"

#include <string>

namespace vpg {

// A dialog, page or property sheet window as the dialog texts reach it; the
// desktop implements it. Texts are UTF-8. A window that does not exist yet
// ignores every call.
class DialogTarget {
public:
    virtual ~DialogTarget() = default;

    virtual void SetCaption(const std::string& text) = 0;
    // Sets the text of the control with the id, when the window has one.
    virtual void SetControlText(int controlId, const std::string& text) = 0;
};

// A property sheet: a dialog whose tabs have titles too.
class SheetTarget : public DialogTarget {
public:
    // Sets the title of tab (0 for the first).
    virtual void SetTabTitle(int tab, const std::string& text) = 0;
};

// Labels the window from the dialog text map of its template: first its
// caption, where the map has one, then each mapped control in the map's
// order. A template the map does not hold changes nothing. Labels are shown
// as the table holds them: no placeholder is filled.
void ApplyDialogTexts(DialogTarget& dialog, int dialogId);

// The user-interface entry that labels the control in the dialog's text
// map; -1 when the map gives it none.
int FindDialogLabelEntry(int dialogId, int controlId);

// Sets a property sheet's caption to the entry, then labels its standard
// buttons (OK, Cancel, Help, Apply; one the sheet lacks is skipped).
void ApplySheetTexts(DialogTarget& sheet, int captionEntry);

// Sets the title of every tab of the sheet.
void ApplySheetTabTitles(SheetTarget& sheet, SheetKind kind);

// The texts of a property sheet: its caption entry and its tabs.
const SheetTexts& GetSheetTexts(SheetKind kind);

} // namespace vpg
