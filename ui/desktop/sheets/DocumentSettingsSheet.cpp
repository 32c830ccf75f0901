/*
 * Builds the one-page output sheet on the base sheet, supplying its settings fields and its
 * default corner.
 */
#include "ui/desktop/sheets/DocumentSettingsSheet.h"

#include "ui/desktop/WindowPlacement.h"

namespace vpg {

Sheet::Sheet(BaseDialog& owner)
    : BaseSheet(owner, SheetKind::Document, "Output Policies", &ProgramSettings::OutputLeft,
                &ProgramSettings::OutputTop) {
    AddPage(page);
}

// The page member is destroyed before the base destructor runs, so it is detached here while it
// still exists.
Sheet::~Sheet() {
    DestroyWindow();
}

Point Sheet::DefaultPosition(const Rect& desktop, Size size) const {
    return LowerRightCorner(desktop, size);
}

} // namespace vpg
