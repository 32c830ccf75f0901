/*
 * Layers the policy set a sheet shows, each later source overriding the earlier ones, after a
 * reset so that nothing from a previous opening remains.
 */
#include "ui/desktop/sheets/SheetPolicies.h"

#include "ui/desktop/BaseDialog.h"

namespace vpg {

void RebuildSheetPolicies(BaseDialog& owner, bool withUserChanges) {
    FC& shown = owner.SheetPolicies;
    shown.ResetPolicies(0);
    shown.AttachContext(owner.Context);
    if (owner.AnalysisAvailable) {
        shown.AssignPolicies(owner.AnalysisPassPolicies);
    }
    if (owner.PolicyFileLoaded) {
        shown.CopyPolicies(owner.FilePolicies, 1);
    }
    if (withUserChanges) {
        shown.CopyPolicies(owner.UserPolicies, 1);
    }
}

} // namespace vpg
