#include "ui/desktop/sheets/TextSubstitutionSheet.h"

namespace vpg {

// The caption until the window takes its texts, as the menu command names it.
SheetConfig::SheetConfig(BaseDialog& owner)
    : BaseSheet(owner, SheetKind::Configuration, "Configuartion files",
                &ProgramSettings::ConfigLeft, &ProgramSettings::ConfigTop) {
    AddPage(page);
}

SheetConfig::~SheetConfig() {
    DestroyWindow();
}

} // namespace vpg
