/*
 * Takes one input file through its whole conversion: it works out the names, fills a policy set
 * for each pass and runs the analysis, contents and output passes in that order. A pass set is
 * built by laying the file's policies, the directives' changes and the overrides over the command
 * options. The passes hand results on through the context, whose file state is reset once at the
 * start, and the outcome of the contents pass can still change the output set. A failed pass ends
 * the conversion with 0. PlannedOutputFileName finds the output path by the same steps without
 * converting.
 */
#include "engine/context/ConvertFile.h"

#include "engine/context/Context.h"
#include "engine/context/ConversionFileNames.h"
#include "engine/context/ConversionPasses.h"
#include "engine/context/InputEncoding.h"
#include "engine/context/OutputConverter.h"
#include "engine/context/OutputSafety.h"
#include "engine/lines/LineTypeCode.h"
#include "foundation/PathHelpers.h"
#include "foundation/TextFile.h"
#include "policies/FC.h"

namespace vpg {
namespace {

constexpr const char* kSeparatorLine = "%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%";

// The file names of one conversion.
struct ConversionNames {
    String inputFolder;
    String outputFolder;
    String outputName;
    String outputExtension;
    String firstListingName;
    String secondListingName;
    String statisticsName;
};

// The sets copied into a pass set, later ones winning: the file set (its
// values marked set), the policy changes of the directives and the override
// set (marked set when markSet is 1).
void CopySourceSets(FC& target, FC& filePolicies, Context& context, FC& overridePolicies,
                    int markSet) {
    target.CopyPolicies(filePolicies, 1);
    // The context may have no policies of its own; the overrides then follow the file set
    // directly.
    if (FC* own = context.pGetPolicies()) {
        target.CopyPolicies(*own, markSet);
    }
    target.CopyPolicies(overridePolicies, markSet);
}

void MakeNames(FC& filePolicies, FC& overridePolicies, Context& context, const String& inputName,
               const String& inputSpecification, const String& outputSpecification,
               ConversionNames& names) {
    // A set for this one purpose: the pass sets are given the folders found here and so cannot
    // serve to find them. Its own folders are emptied, and the carried output folder reaches the
    // naming through the attached context.
    FC naming;
    naming.AttachContext(&context);
    naming.ApplyCommandOptions(context);
    naming.inputDirectory.SetText("");
    naming.outputDirectory.SetText("");
    CopySourceSets(naming, filePolicies, context, overridePolicies, 0);
    MakeConversionFileNames(inputName, inputSpecification, outputSpecification, naming,
                            context.options, names.inputFolder, names.outputFolder,
                            names.outputName, names.outputExtension, names.firstListingName,
                            names.secondListingName, names.statisticsName);
}

void ReportProcessing(FC& filePolicies, const String& inputName, const String& inputSpecification) {
    String folder;
    String name;
    String extension;
    SplitPath(inputName, folder, name, extension);
    String specificationFolder;
    GetFolderPartOf(inputSpecification, specificationFolder);
    if (specificationFolder.GetLength() > 0) {
        folder.Replace(0, specificationFolder.GetText(), "", 1, 1, nullptr, nullptr);
    }
    filePolicies.InfoMessage(kSeparatorLine);
    filePolicies.InfoMessage(
        (String("Processing : \"") + folder + name + extension + "\"").GetText());
}

// Has to run before CopySourceSets, so that the copied policies are laid over the command options
// and not the other way round.
void PreparePassSet(FC& policies, Context& context, const ConversionNames& names) {
    policies.AttachContext(&context);
    policies.ApplyCommandOptions(context);
    policies.inputDirectory.SetText(names.inputFolder);
    policies.outputDirectory.SetText(names.outputFolder);
}

void SetInputNameText(FC& policies, const String& inputName, const String& inputFolder) {
    policies.inputName = inputName;
    // For "in/a.txt" with input folder "in/" the set keeps "a.txt"; a name without a folder stays
    // whole.
    if (inputFolder.GetLength() > 0) {
        policies.inputName.Replace(0, inputFolder.GetText(), "", 1, 1, nullptr, nullptr);
    }
}

void WriteSamplePolicyFile(FC& outputPolicies, Context& context, const String& inputName) {
    outputPolicies.MakePolicyFileName(inputName.GetText());
    String resolved;
    ResolveOutputFileName(outputPolicies.outputDirectory.GetText(), outputPolicies.policyFileName,
                          resolved);
    outputPolicies.InfoMessage((String("Generating policy file ") + resolved).GetText());
    // Asked before the test for an existing file, so that the source is kept even when overwriting
    // is allowed.
    if (RefusesToReplaceSource(outputPolicies, context, resolved)) {
        return;
    }
    // A policy file of the user's own that happens to bear the sample's name
    // is kept unless overwriting was allowed, as for the PDF itself.
    if (!context.fileLists.overwrite && FileExists(resolved)) {
        outputPolicies.Message(
            (String("WARNING: Policy file already exists, not replaced - ") + resolved).GetText(),
            8);
        return;
    }
    TextFile file;
    // Passed on to the file as well, since another file can take the name after the test above.
    file.SetMayReplace(context.fileLists.overwrite);
    if (file.OpenWrite(resolved.GetText(), 0, 0)) {
        outputPolicies.WritePolicies(file, 1);
        file.CloseAll();
    }
}

int CountNumberedHeadings(const Context& context) {
    const HeadingList& headings = context.fileState.headingList;
    int count = 0;
    for (int i = 0; i < headings.GetCount(); ++i) {
        // Adds the result of the type test directly, so the count relies on that test giving 0 or
        // 1.
        count += IsNumberedHeadingType(headings.pGetEntry(i)->type);
    }
    return count;
}

// Without any numbered heading the search for them is given up, unless the
// policy file asked for it.
void CheckNumberedHeadings(FC& filePolicies, FC& outputPolicies, const Context& context) {
    // Nothing to do when numbered headings are not expected or at least one was found.
    if (!outputPolicies.expectNumberedHeadings.GetValue() || CountNumberedHeadings(context) > 0) {
        return;
    }
    outputPolicies.Message("WARNING: Failed to find any numbered headings to match contents list",
                           8);
    // The file's own set is asked, because the output set is a mixture and may hold an expectation
    // that was calculated. An explicit wish in the file keeps the search on; the warning is given
    // either way.
    if (!filePolicies.expectNumberedHeadings.IsSet()) {
        outputPolicies.InfoMessage("INFO: Disabling search for numbered headings");
        outputPolicies.expectNumberedHeadings.SetValue(0);
        outputPolicies.expectNumberedHeadings.SetSetFlag(1);
    }
}

// Each pass starts with the directive delimiter of its own policy set: a
// change by a directive in an earlier pass applies from its line on.
void BuildPassDirectiveTags(FC& policies, Context& context) {
    context.BuildDirectiveTags(&policies, policies.directiveDelimiter.GetText().GetText());
}

int Fail(FC& outputPolicies, const char* text) {
    outputPolicies.Message(text, 10);
    return 0;
}

} // namespace

// Returns an empty text for console output and when the path would be the input file itself, the
// cases in which the conversion writes no file of its own.
String PlannedOutputFileName(FC& filePolicies, FC& overridePolicies, Context& context,
                             const String& inputName, const String& inputSpecification,
                             const String& outputSpecification, OutputConverter& converter) {
    if (context.options.console) {
        return String();
    }
    ConversionNames names;
    MakeNames(filePolicies, overridePolicies, context, inputName, inputSpecification,
              outputSpecification, names);
    // Filled in the same way as the output pass's set, with the copied values marked set, so that
    // the converter makes its name from matching policies.
    FC pass;
    PreparePassSet(pass, context, names);
    CopySourceSets(pass, filePolicies, context, overridePolicies, 1);
    // The base name as the conversion will set it, without touching the
    // file state of the file before.
    const String keptBaseName(context.fileState.outputBaseName);
    // The base name is written into the context's file state, from where it is read; the kept
    // value is put back before the path is made.
    filePolicies.SetOutputBaseName(names.outputName);
    const String baseName(context.fileState.outputBaseName);
    context.fileState.outputBaseName = keptBaseName;
    String path;
    converter.MakeOutputFileName(baseName, pass, path);
    if (path.Equals(inputName, 1, 0) || IsSameFile(path.GetText(), inputName.GetText())) {
        return String();
    }
    return path;
}

// The sets of the three passes are filled by this function and need not be prepared by the caller.
// The two unnamed int parameters have no effect.
int ConvertFile(FC& filePolicies, FC& overridePolicies, FC& analysisPassPolicies,
                FC& contentsPassPolicies, FC& outputPassPolicies, Context& context,
                const String& inputName, const String& inputSpecification,
                const String& outputSpecification, int, OutputConverter& converter,
                StringList* input, StringList* outputList, int) {
    ConversionNames names;
    MakeNames(filePolicies, overridePolicies, context, inputName, inputSpecification,
              outputSpecification, names);
    ReportProcessing(filePolicies, inputName, inputSpecification);
    for (FC* policies : {&analysisPassPolicies, &contentsPassPolicies, &outputPassPolicies}) {
        PreparePassSet(*policies, context, names);
    }
    // The reset comes before the base name and the document texts are stored, since these are kept
    // in the file state for the new file.
    context.ResetForFile(inputName.GetText());
    context.ClearStyles();
    filePolicies.SetOutputBaseName(names.outputName);
    FileState& state = context.fileState;
    state.documentTexts[DocumentInputFileName] = state.inputNamePart + state.inputExtension;
    state.documentTexts[DocumentOutputFileName] = names.outputName + names.outputExtension;

    // The encoding test and the directive tags read this set, so the policies must be in it before
    // either is called.
    CopySourceSets(analysisPassPolicies, filePolicies, context, overridePolicies, 0);
    state.utf8Input = IsUtf8Input(analysisPassPolicies, state.inputName.GetText(), input);
    BuildPassDirectiveTags(analysisPassPolicies, context);
    // Each pass has its own switch in the context; a pass switched off is passed over and does not
    // count as a failure.
    if (context.analysisPass) {
        analysisPassPolicies.InfoMessage("---- Making First Pass ----");
        if (!AnalysisPass(analysisPassPolicies, context, inputName, names.firstListingName,
                          names.statisticsName, input)) {
            return Fail(outputPassPolicies, "ERROR: Failed to complete analysis pass");
        }
    }

    // The order decides which values win: the set is reset, policies are calculated after the
    // analysis, and the source sets are copied last, so that values given by the user replace
    // calculated ones. Changes by directives met during the analysis come in with that copy.
    outputPassPolicies.ResetForFile(0);
    analysisPassPolicies.CalculatePolicies(1);
    outputPassPolicies.CalculatePolicies(1);
    SetInputNameText(outputPassPolicies, inputName, names.inputFolder);
    CopySourceSets(outputPassPolicies, filePolicies, context, overridePolicies, 1);

    // Written after the source sets are merged but before the contents pass, so a search for
    // numbered headings given up later does not show in it.
    if (context.options.samplePolicy || outputPassPolicies.outputPolicyFile.GetValue()) {
        WriteSamplePolicyFile(outputPassPolicies, context, inputName);
    }

    // Both the context's switch and the request in the output set are needed. The contents set is
    // then reset, calculated and filled in the same order as the output set.
    if (context.contentsPass && outputPassPolicies.contentsPassRequest) {
        contentsPassPolicies.ResetForFile(0);
        contentsPassPolicies.CalculatePolicies(0);
        SetInputNameText(contentsPassPolicies, inputName, names.inputFolder);
        CopySourceSets(contentsPassPolicies, filePolicies, context, overridePolicies, 1);
        outputPassPolicies.InfoMessage("---- Making Second Pass ----");
        BuildPassDirectiveTags(contentsPassPolicies, context);
        if (!ContentsPass(contentsPassPolicies, context, inputName, input)) {
            return Fail(outputPassPolicies, "ERROR: Failed to complete contents pass");
        }
        // Has to come before the output pass, which reads the set that may be changed here.
        CheckNumberedHeadings(filePolicies, outputPassPolicies, context);
    }

    if (context.outputPass) {
        outputPassPolicies.InfoMessage("---- Starting Output pass ----");
        BuildPassDirectiveTags(outputPassPolicies, context);
        if (!OutputPass(outputPassPolicies, context, inputName, names.secondListingName, converter,
                        input, outputList)) {
            String text("ERROR: Failed to complete output pass");
            // Only a failure with a recorded reason adds details; otherwise the plain text stands
            // alone.
            if (!converter.GetOutputFailure().reason.empty()) {
                text +=
                    DescribeOutputFailure(converter.GetOutputFailure(), converter.outputFileName);
            }
            return Fail(outputPassPolicies, text.GetText());
        }
    }
    // Also reached when the output pass refused to write over the input, because that pass then
    // returns 1.
    return 1;
}

} // namespace vpg
