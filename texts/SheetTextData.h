#pragma once

#include "texts/DialogTextMapData.h"

namespace vpg {

// A tab of a property sheet: the user-interface entry of its title and the
// dialog template of its page.
struct SheetTab {
    int titleEntry;
    int pageDialogId;
};

// The property sheets and their texts: the caption entry and the tabs, tab 0
// first.
enum class SheetKind { Analysis, Document, Configuration, Settings };
inline constexpr int kSheetKinds = 4;

struct SheetTexts {
    SheetKind kind;
    int captionEntry;
    const SheetTab* tabs;
    int tabCount;
};

extern const SheetTexts kSheetTexts[kSheetKinds];

// The standard buttons of a property sheet and their entries, in the order
// they are labelled: OK, Cancel, Help, Apply.
inline constexpr int kStandardSheetButtonCount = 4;
extern const ControlText kStandardSheetButtons[kStandardSheetButtonCount];

} // namespace vpg
