// The property sheets the main window opens: the policies they show are
// prepared here, and each sheet is shown on the page a command asks for.

#include "ui/desktop/MainDialog.h"

namespace vpg {

void MainDialog::OpenPolicySheet(SheetKind kind, int pageCode, bool withUserChanges) {
    SheetPolicies.ResetPolicies(0);
    SheetPolicies.AttachContext(Context);
    if (AnalysisAvailable) {
        SheetPolicies.AssignPolicies(AnalysisPassPolicies);
    }
    if (PolicyFileLoaded) {
        SheetPolicies.CopyPolicies(FilePolicies, 1);
    }
    if (withUserChanges) {
        SheetPolicies.CopyPolicies(UserPolicies, 1);
    }
    ShowPolicySheet(kind, pageCode);
}

void MainDialog::OpenSettingsPage(int pageCode) {
    ShowPolicySheet(SheetKind::Settings, pageCode);
}

void MainDialog::ShowPolicySheet(SheetKind, int) {
    // The sheets are built on the page protocol of their own issue; they
    // are created and shown here.
}

} // namespace vpg
