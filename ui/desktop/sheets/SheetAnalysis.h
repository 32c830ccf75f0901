#pragma once

#include "ui/desktop/sheets/AnalysisPage.h"
#include "ui/desktop/sheets/BaseSheet.h"
#include "ui/desktop/sheets/BulletsPage.h"
#include "ui/desktop/sheets/FileStructPage.h"
#include "ui/desktop/sheets/HeadingPage.h"
#include "ui/desktop/sheets/LookForPage.h"
#include "ui/desktop/sheets/PreFormatPage.h"
#include "ui/desktop/sheets/TabAnalPage.h"

namespace vpg {

// The analysis sheet: seven pages that show and change the policies of the
// analysis. Its tabs: What to look for (page code 20), General layout (2),
// Bullets (3), File structure (14), Headings (17), Pre-formatted text (26)
// and Table analysis (38). Three values stand on two pages each and are
// kept in step: "Look for bullets", "Search for definitions" and "Attempt
// TABLE generation".
class SheetAnalysis : public BaseSheet {
public:
    explicit SheetAnalysis(BaseDialog& owner, std::string caption = "Analysis Policies");
    ~SheetAnalysis() override;

    // In their order as members: loading, updating and switching tool tips
    // follow it.
    LookForPage lookFor;
    AnalysisPage analysis;
    BulletsPage bullets;
    HeadingPage heading;
    FileStructPage fileStruct;
    PreFormatPage preFormat;
    TabAnalPage tabAnal;
};

// The owner's commands for the analysis sheet.
//
// Opens it on the page of the code (a code of no page leaves it on the page
// it last showed), creating it on first use into owner.AnalysisSheet: the
// shown set (SheetPolicies) is rebuilt from the analysis results, the
// policy file and the user's changes, and changes go to UserPolicies. The
// owner takes its own controls' values first.
void OpenAnalysisSheet(BaseDialog& owner, int pageCode);
// Re-fills an existing sheet, open or not, after a conversion, a
// re-analysis or a policy file load: from the analysis results, the policy
// file when one is loaded and the user's changes when there are any. What
// the user changed in the sheet stays.
void RefillAnalysisSheet(BaseDialog& owner);
// The owner's end: the sheet's window and object go.
void DestroyAnalysisSheet(BaseDialog& owner);

} // namespace vpg
