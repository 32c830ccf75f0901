// BaseDialog's conversion of one file of a batch, and the analysis pass
// alone on the window's input.

#include "engine/context/Context.h"
#include "engine/context/ConvertFile.h"
#include "engine/context/OutputSafety.h"
#include "foundation/PathHelpers.h"
#include "output/pdf/PdfConverter.h"
#include "texts/TextsUtf8.h"
#include "ui/desktop/BaseDialog.h"
#include "ui/desktop/WaitCursor.h"

namespace vpg {

// Returns 1 when the file was converted and 0 when an existing output, a failed conversion or a
// refused output stopped it. The flag is handed on unchanged to ConvertFile.
int BaseDialog::ConvertOneFile(const String& fullPath, PdfConverter& converter, int flag) {
    UpdateData(true);
    WaitCursor waitCursor(platform_);
    PrepareFileConversion();
    // The pass policies are members shared by all files of a batch, so they are reset before each
    // one.
    for (FC* policies : {&AnalysisPassPolicies, &ContentsPassPolicies, &OutputPassPolicies}) {
        policies->ResetPolicies(0);
    }
    for (FC* policies : {&FilePolicies, &AnalysisPassPolicies, &OutputPassPolicies}) {
        PrepareAndRouteMessages(*policies);
    }
    // ReanalyseFile leaves both of these passes switched off, so they are switched on again for
    // each conversion.
    Context->contentsPass = 1;
    Context->outputPass = 1;
    if (!MayOverwrite()) {
        // The path the output pass will write, named as it names it.
        const String path =
            PlannedOutputFileName(FilePolicies, OverridePolicies, *Context, fullPath,
                                  GetInputFileSpec(), DerivedOutputName, converter);
        // The check comes before any pass runs, so a conflict leaves the existing file untouched.
        // An empty path means there is no name to test, and the conversion goes on.
        if (path.GetLength() > 0 && FileExists(path)) {
            platform_.ShowMessageBox(nullptr, MessageUtf8(10), MessageUtf8(116),
                                     MessageBoxKind::Warning);
            FilePolicies.Message((String("ERROR: File already exists - ") + path).GetText(), 10);
            FilePolicies.Message(
                "======: Enable 'May overwrite existing files' or change output file name", 10);
            return 0;
        }
    }
    const String outputName(DerivedOutputName);
    // Both the value and its set flag are cleared before UserPolicies is copied, so the override
    // set does not ask for joined output. The change stays in UserPolicies after the call.
    UserPolicies.concatenateResultsIntoOneFile.SetValue(0);
    UserPolicies.concatenateResultsIntoOneFile.SetSetFlag(0);
    String folder;
    String name;
    String extension;
    // Only the folder is needed here, to find the support files beside the policy file; the other
    // parts are overwritten by the second split below.
    SplitPath(CurrentPolicyFile, folder, name, extension);
    UserPolicies.LoadSupportFiles(folder, nullptr);
    // The copy has to follow the two changes to UserPolicies above, or the conversion would run
    // without them.
    OverridePolicies.CopyPolicies(UserPolicies, 1);
    PrepareAndRouteMessages(OverridePolicies);
    if (!RunConversion(FilePolicies, OverridePolicies, AnalysisPassPolicies, ContentsPassPolicies,
                       OutputPassPolicies, *Context, fullPath, GetInputFileSpec(), outputName,
                       converter, nullptr, flag)) {
        return 0;
    }
    // An output that would have been the input itself was not written.
    if (Context->fileState.outputRefused) {
        return 0;
    }
    // The folder is dropped from the result: an output report.pdf in any folder gives
    // "report.pdf". With frames on and no frame name set, the result becomes "report_frame.pdf"
    // instead.
    SplitPath(Context->fileState.firstOutputFileName, folder, name, extension);
    String result = name + extension;
    if (OutputPassPolicies.placeDocumentInFrames.GetValue()) {
        const TextPolicy& frameName = OutputPassPolicies.outputFrameName;
        result = frameName.IsSet() && frameName.GetText().GetLength() > 0
                     ? frameName.GetText()
                     : name + "_frame" + extension;
    }
    // An empty name keeps the result of an earlier file.
    if (result.GetLength() > 0) {
        LastResultFile = result;
    }
    // With the folder tree kept, the pass's output folder is the file's
    // place in the tree below the chosen folder, which stays the chosen one.
    const bool keepChosenFolder = Context->options.tree && !Settings.OutputToSource;
    // Read before the refresh, which can put the pass's folder in its place.
    const String chosenFolder = GetOutputDirectory();
    RefreshFromPolicies(OutputPassPolicies, &OverridePolicies);
    if (keepChosenFolder) {
        SetOutputDirectory(chosenFolder);
    }
    return 1;
}

// Common path of the batch conversion and the analysis alone. Which passes run is set by the
// caller in the context beforehand; the return value is that of ConvertFile.
int BaseDialog::RunConversion(FC& filePolicies, FC& overridePolicies, FC& analysisPolicies,
                              FC& contentsPolicies, FC& outputPolicies, vpg::Context& context,
                              const String& input, const String& inputSpecification,
                              const String& outputName, OutputConverter& converter,
                              StringList* clipboardList, int flag) {
    for (FC* policies : {&analysisPolicies, &contentsPolicies, &outputPolicies}) {
        // The reset comes first and the message settings after it, so that the settings copied
        // from the file policies are the ones in force during the passes.
        policies->ResetPolicies(0);
        policies->CopyMessageSettings(filePolicies);
    }
    context.BuildInlineTags(&filePolicies);
    return ConvertFile(filePolicies, overridePolicies, analysisPolicies, contentsPolicies,
                       outputPolicies, context, input, inputSpecification, outputName, 0, converter,
                       nullptr, clipboardList, flag);
}

// Returns 0 without analysing when the input is empty or when Context->analysisPass is off, each
// with its own message. The caller must therefore have that switch on before the call.
int BaseDialog::ReanalyseFile(const String& inputSpecification) {
    UpdateData(true);
    WaitCursor waitCursor(platform_);
    // Reads only: with the output pass off, nothing is written.
    PdfConverter reader(OutputPassPolicies);
    if (inputSpecification.GetLength() == 0) {
        ShowMessage(1, 26);
        return 0;
    }
    PrepareAndRouteMessages(OutputPassPolicies);
    if (!Context->analysisPass) {
        ShowMessage(2, 27);
        return 0;
    }
    Context->contentsPass = 0;
    Context->outputPass = 0;
    OverridePolicies.CopyPolicies(UserPolicies, 1);
    const int analysed =
        RunConversion(FilePolicies, OverridePolicies, AnalysisPassPolicies, ContentsPassPolicies,
                      OutputPassPolicies, *Context, inputSpecification, inputSpecification,
                      String(), reader, nullptr, 0);
    if (analysed) {
        LastResultFile = Context->fileState.firstOutputFileName;
        String derived;
        DeriveOutputName(LastResultFile, derived);
        RefreshFromPolicies(OutputPassPolicies, &OverridePolicies);
    }
    // Cleared whether or not the analysis succeeded, so another call needs the switch set again
    // first.
    Context->analysisPass = 0;
    return analysed;
}

} // namespace vpg
