/*
 * Decides what a preformatted region is and sends it to the matching writer. Process settles the
 * format, then the definition, layout and policies, then runs the analysis, each step relying on
 * the ones before. Regions of a special kind are written at once; for the others the marks set by
 * the user are put over the detected ones and WriteClassifiedRegion picks the first case that
 * fits. EndParse closes what a table parse has opened.
 */
#include "engine/context/Context.h"
#include "engine/tables/PreForm.h"
#include "engine/tables/TabPolicy.h"
#include "engine/tables/TableDefinition.h"
#include "engine/tables/TableLayout.h"
#include "policies/FC.h"

namespace vpg {

namespace {

// Tab counts that every line shares (give or take a few on wide tables)
// mark tab-delimited data.
int LooksTabDelimited(int least, int most) {
    if (most < least) {
        return 0;
    }
    int spread = most - least;
    // The wider the table, the more spread is allowed: 3 to 3, 5 to 6, 9 to 11 and 11 to 14 tabs
    // pass, while 4 to 5 does not.
    return (least > 2 && spread == 0) || (least > 4 && spread <= 1) || (least > 8 && spread <= 2) ||
           (least > 10 && spread <= 3);
}

// The number of lines at the top that the analysis leaves out.
int IgnoredHeaderLines(int lineCount, int policyLines) {
    // Regions of 8 to 25 lines leave out 5. With 40 lines, 5 of them policy lines, it is 35 / 5 =
    // 7; with 6 lines and 1 policy line it is 3. Very short regions could fall below zero and are
    // held at 0.
    int count = 5;
    if (lineCount >= 26) {
        count = (lineCount - policyLines) / 5;
    } else if (lineCount < 8) {
        count = lineCount - policyLines - 2;
    }
    return count < 0 ? 0 : count;
}

} // namespace

void PreForm::Process(int code) {
    if (context == nullptr) {
        fc->Message("PROGRAM ERROR : No Context passed to PreForm::Process", 10);
        return;
    }
    context->trackers.codeLocation = 3;
    int tabDelimited = 0;
    // The check runs before SetSpecialFormat because it changes the code passed there. A format
    // asked for by the caller is not second-guessed.
    if (code == kAutomaticFormat && LooksTabDelimited(minimumTabs, maximumTabs)) {
        tabDelimited = 1;
        code = kTabDelimitedFormat;
        AddMessage("INFO: Table auto-detected as having tabbed-delimited data", 10);
    }
    SetSpecialFormat(code);
    MatchTableType();
    CopyTableDefinition();
    CopyTableLayout();
    ApplyTablePolicies();
    if (tabDelimited) {
        // Set after the layout is copied and the policies applied, so that neither replaces the
        // detected tab.
        layout->delimiterCharacter.SetText("\t");
    }
    if (layout->ignoreTableHeaderDuringAnalysis.GetValue()) {
        ignoredHeaderLines = IgnoredHeaderLines(lineCount, policyLines);
    }
    if (layout->layout.GetText().GetLength() > 0) {
        layout->SetLayout(*fc, layout->layout.GetText());
    }
    if (layout->delimiterCharacter.GetText().GetLength() > 0) {
        // Only the first character of the delimiter text is used.
        delimiter = layout->delimiterCharacter.GetText().GetText()[0];
    }
    layout->tableFont.CopyValues(context->fileState.defaultCellFonts[0]);
    ApplyColumnFormats();
    AnalyseRegion();
    if (WriteSpecialRegion()) {
        return;
    }
    if (userTable) {
        // A user table clears the detected kinds first; the user's own diagram and code marks come
        // after and so still hold.
        isTable = 1;
        isDiagram = isCodeSample = isMailHeader = isIndentedTextBlock = 0;
    }
    if (userDiagram) {
        isDiagram = 1;
    }
    if (userCodeSample) {
        isCodeSample = 1;
    }
    WriteClassifiedRegion();
}

void PreForm::ApplyTablePolicies() {
    // The default policy goes to every region and goes first; the outer one follows only for
    // regions of a known table kind.
    if (TabPolicy* defaults = fc->pGetDefaultTabPolicy()) {
        defaults->ApplyToTable(*fc, 0, layout.get(), definition.get());
    }
    if (userTable || userTaggedTable || delimitedTable || underwriterSection || invertedPyramid) {
        if (TabPolicy* outer = fc->pGetOuterTabPolicy()) {
            outer->ApplyToTable(*fc, 1, layout.get(), definition.get());
        }
    }
}

// Returns 1 when the region is dealt with, which makes Process stop before the classified cases.
int PreForm::WriteSpecialRegion() {
    if (userTaggedTable) {
        AddMessage("INFO: Table is user-tagged table", 2);
        ParseUserTaggedTable();
    } else if (delimitedTable) {
        AddMessage("INFO: Table is a delimited-data table", 2);
        ParseTable(kTableParse);
    } else if (underwriterSection) {
        AddMessage("PROGRAM ERROR : Underwriter sections not supported in this variant", 10);
    } else if (invertedPyramid) {
        AddMessage("INFO: Table is inverted pyramid", 2);
        WriteInversePyramid();
    } else {
        return 0;
    }
    return 1;
}

void PreForm::WriteClassifiedRegion() {
    int dataLines = GetDataLines();
    // A detected kind counts only where the user has marked nothing else. A detected diagram also
    // needs more than one data line, while a user diagram does not.
    if (userDiagram || (isDiagram && !userTable && !userCodeSample && !userPreformatted)) {
        if (dataLines > 1 || userDiagram || userPreformatted || userTable || userCodeSample) {
            AddMessage("INFO: Table is Diagram/Code/PRE-like", 2);
            WritePreformatted();
        } else {
            WriteAsNormalTextWhenLong();
        }
    } else if (userCodeSample || (isCodeSample && !userTable && !userPreformatted)) {
        if (definition->useCodeCodeMarkup.GetValue()) {
            AddMessage("INFO: Table is Code-like", 2);
            WriteCodeSample();
        } else {
            AddMessage("INFO: Table is Diagram/PRE-like", 2);
            WritePreformatted();
        }
    } else if (isMailHeader) {
        AddMessage("INFO: Table is actually a mail header", 1);
        WriteMailHeader();
    } else if (userPreformatted) {
        AddMessage("INFO: Table is user-defined PRE section", 1);
        WritePreformatted();
    } else if (isIndentedTextBlock) {
        AddMessage("INFO: Table is a heavily indented text Block", 2);
        if (htmlMarkup) {
            ParseTable(kIndentedBlockParse);
        }
    } else if (userTable || dataLines - ruleLines >= 2) {
        ParseTable(isDefinitionList ? kDefinitionListParse : kTableParse);
    } else if (context->fileState.lineDrawingFound && ruleLines > 1) {
        AddMessage("INFO: Table is user-defined screen shot", 10);
        WritePreformatted();
    } else {
        WriteAsNormalTextWhenLong();
    }
}

void PreForm::WriteAsNormalTextWhenLong() {
    // Regions of one or two lines give neither message nor output here.
    if (lineCount > 2) {
        AddMessage("INFO: Outputing \"table\" as normal text", 7);
        WriteAsNormalText();
    }
}

void PreForm::EndParse(int parseType) {
    switch (parseType) {
    // A dry run only tests the region, so there is nothing to close.
    case kDryRunParse:
        break;
    case kTableParse:
    case kIndentedBlockParse:
        EndTable();
        break;
    case kDefinitionListParse:
        EndDefinitionList();
        break;
    default: {
        String text("UNSUPPORTED CASE: Parse type ");
        text += parseType;
        AddMessage(text.GetText(), 10);
        break;
    }
    }
}

} // namespace vpg
