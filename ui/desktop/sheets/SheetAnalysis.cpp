/*
 * Builds the sheet of seven analysis pages and opens, refills and destroys the one instance its
 * owner keeps. Opening goes through SheetPolicies, rebuilt first; refilling composes a set of its
 * own and hands it to the existing sheet.
 */
#include "ui/desktop/sheets/SheetAnalysis.h"

#include "ui/desktop/BaseDialog.h"
#include "ui/desktop/sheets/SheetPolicies.h"

namespace vpg {

SheetAnalysis::SheetAnalysis(BaseDialog& owner, std::string caption)
    : BaseSheet(owner, SheetKind::Analysis, std::move(caption), &ProgramSettings::AnalysisLeft,
                &ProgramSettings::AnalysisTop),
      lookFor(*this), analysis(*this), bullets(*this), tabAnal(*this) {
    // The tabs: File structure comes before Headings.
    AddPage(lookFor);
    AddPage(analysis);
    AddPage(bullets);
    AddPage(fileStruct);
    AddPage(heading);
    AddPage(preFormat);
    AddPage(tabAnal);
    // Loading takes lookFor before analysis, while refreshing and storing take analysis first; all
    // three put heading before fileStruct, the reverse of the tabs.
    SetLoadOrder({&lookFor, &analysis, &bullets, &heading, &fileStruct, &preFormat, &tabAnal});
    SetRefreshOrder({&analysis, &lookFor, &bullets, &heading, &fileStruct, &preFormat, &tabAnal});
    SetStoreOrder({&analysis, &lookFor, &bullets, &heading, &fileStruct, &preFormat, &tabAnal});
}

SheetAnalysis::~SheetAnalysis() {
    // The window goes while the page members still exist, since they are destroyed after this
    // body.
    DestroyWindow();
}

void OpenAnalysisSheet(BaseDialog& owner, int pageCode) {
    RebuildSheetPolicies(owner, true);
    if (owner.AnalysisSheet == nullptr) {
        owner.AnalysisSheet = new SheetAnalysis(owner);
    }
    owner.AnalysisSheet->Open(owner.SheetPolicies, nullptr, &owner.UserPolicies, pageCode);
}

void RefillAnalysisSheet(BaseDialog& owner) {
    if (owner.AnalysisSheet == nullptr) {
        return;
    }
    FC shown;
    // Later copies win: the analysis results are the base, the policy file covers them and the
    // user's changes cover both.
    shown.AssignPolicies(owner.AnalysisPassPolicies);
    if (owner.PolicyFileLoaded) {
        shown.CopyPolicies(owner.FilePolicies, 1);
    }
    if (owner.HasUserChanges) {
        shown.CopyPolicies(owner.UserPolicies, 1);
    }
    owner.AnalysisSheet->LoadPolicies(shown, nullptr);
}

void DestroyAnalysisSheet(BaseDialog& owner) {
    delete owner.AnalysisSheet;
    owner.AnalysisSheet = nullptr;
}

} // namespace vpg
