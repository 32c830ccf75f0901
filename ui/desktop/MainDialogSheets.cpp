// The property sheets the main window owns: which exist, and their end.

#include "ui/desktop/MainDialog.h"
#include "ui/desktop/sheets/DocumentSettingsSheet.h"
#include "ui/desktop/sheets/ProgramSettingsSheet.h"
#include "ui/desktop/sheets/SettingsSheetOpening.h"
#include "ui/desktop/sheets/SheetAnalysis.h"
#include "ui/desktop/sheets/TextSubstitutionSheet.h"

#include <initializer_list>

namespace vpg {

void MainDialog::OpenSettingsPage(int pageCode) {
    OpenProgramSettingsPage(*this, pageCode);
}

// Without a window or a menu the call is ignored, so callers need not check for either first.
void MainDialog::CheckMenuItem(int commandId, bool checked) {
    if (view_ != nullptr && view_->HasMenu()) {
        view_->CheckMenuItem(commandId, checked);
    }
}

// The pointers are borrowed and come in a fixed order. Null sheets are left out, so SetLanguage
// and ShowToolTips can call each entry unchecked. The list is a snapshot and must not be kept
// across DestroySheets.
std::vector<BaseSheet*> MainDialog::ExistingSheets() const {
    std::vector<BaseSheet*> sheets;
    for (BaseSheet* sheet : std::initializer_list<BaseSheet*>{AnalysisSheet, ConfigSheet,
                                                              OutputSheet, SettingsSheet}) {
        if (sheet != nullptr) {
            sheets.push_back(sheet);
        }
    }
    return sheets;
}

void MainDialog::RefreshAnalysisSheet() {
    RefillAnalysisSheet(*this);
}

// CloseWindow calls this only after the last choices have been saved and the controls read.
void MainDialog::DestroySheets() {
    DestroyAnalysisSheet(*this);
    DestroySettingsSheets(*this);
}

} // namespace vpg
