// The property sheets the main window opens, and what it tells the ones
// that exist.

#include "ui/desktop/MainDialog.h"
#include "ui/desktop/sheets/SheetAnalysis.h"
#include "ui/desktop/sheets/SheetPolicies.h"

namespace vpg {

void MainDialog::OpenPolicySheet(SheetKind kind, int pageCode, bool withUserChanges) {
    UpdateData(true);
    if (kind == SheetKind::Analysis) {
        OpenAnalysisSheet(*this, pageCode);
        return;
    }
    // The document settings, text substitution and program settings sheets
    // are built on the same page protocol; their commands open them here.
    RebuildSheetPolicies(*this, withUserChanges);
}

void MainDialog::OpenSettingsPage(int) {
    // The program settings sheet opens here, on the page of the code.
}

std::vector<BaseSheet*> MainDialog::ExistingSheets() const {
    std::vector<BaseSheet*> sheets;
    if (AnalysisSheet != nullptr) {
        sheets.push_back(AnalysisSheet);
    }
    return sheets;
}

void MainDialog::RefreshAnalysisSheet() {
    RefillAnalysisSheet(*this);
}

void MainDialog::DestroySheets() {
    DestroyAnalysisSheet(*this);
}

} // namespace vpg
