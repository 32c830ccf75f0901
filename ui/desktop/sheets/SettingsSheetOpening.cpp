/*
 * Opens the three settings sheets with the policy set each is to show, the set that receives
 * changes and the page to start on. Three of the openers first rebuild SheetPolicies, because Open
 * is handed that set; OpenProgramSettingsPage skips this and passes UserPolicies both as the set
 * shown and as the target.
 */
#include "ui/desktop/sheets/SettingsSheetOpening.h"

#include "ui/desktop/BaseDialog.h"
#include "ui/desktop/sheets/DocumentSettingsSheet.h"
#include "ui/desktop/sheets/ProgramSettingsSheet.h"
#include "ui/desktop/sheets/SheetPolicies.h"
#include "ui/desktop/sheets/TextSubstitutionSheet.h"

namespace vpg {

namespace {

// The pointer comes by reference, so a new sheet lands in the owner's own member and later calls
// reuse it.
template <typename SheetKind> SheetKind& SheetOf(BaseDialog& owner, SheetKind*& sheet) {
    if (sheet == nullptr) {
        sheet = new SheetKind(owner);
    }
    return *sheet;
}

} // namespace

void OpenDocumentSettings(BaseDialog& owner) {
    RebuildSheetPolicies(owner, true);
    SheetOf(owner, owner.OutputSheet)
        .Open(owner.SheetPolicies, &owner.OverridePolicies, &owner.UserPolicies,
              PDFSettingsPage::kOpeningCode);
}

void OpenTextSubstitution(BaseDialog& owner) {
    RebuildSheetPolicies(owner, true);
    SheetOf(owner, owner.ConfigSheet)
        .Open(owner.SheetPolicies, nullptr, &owner.UserPolicies, TextSubsPage::kPageCode);
}

void OpenProgramSettings(BaseDialog& owner, int pageCode, bool withUserChanges) {
    RebuildSheetPolicies(owner, withUserChanges);
    SheetOf(owner, owner.SettingsSheet)
        .Open(owner.SheetPolicies, nullptr, &owner.UserPolicies, pageCode);
}

void OpenProgramSettingsPage(BaseDialog& owner, int pageCode) {
    SheetOf(owner, owner.SettingsSheet)
        .Open(owner.UserPolicies, nullptr, &owner.UserPolicies, pageCode);
}

void DestroySettingsSheets(BaseDialog& owner) {
    delete owner.OutputSheet;
    // Nulled so that a later opening creates a new sheet instead of using the deleted one.
    owner.OutputSheet = nullptr;
    delete owner.ConfigSheet;
    owner.ConfigSheet = nullptr;
    delete owner.SettingsSheet;
    owner.SettingsSheet = nullptr;
}

} // namespace vpg
