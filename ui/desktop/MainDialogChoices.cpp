// The main window's choices as policies: what a conversion takes from the
// window, and what the window takes back from a policy file or a converted
// file.

#include "engine/context/Context.h"
#include "engine/context/ConversionOptions.h"
#include "ui/desktop/MainDialog.h"

namespace vpg {

namespace {

enum InputType { kPlainText, kTextTable, kTabDelimited, kCommaDelimited, kOtherDelimited };
enum ConversionType { kToFile, kFrames, kClipboard, kOneFile };

void SetText(TextPolicy& policy, const char* text, int markSet) {
    policy.SetText(text);
    if (markSet) {
        policy.SetSetFlag(1);
    }
}

void SetValue(IntPolicy& policy, int value, int setFlag) {
    policy.SetValue(value);
    policy.SetSetFlag(setFlag);
}

} // namespace

void MainDialog::CopyStateToContext() {
    vpg::Context& context = *Context;
    context.carriedSimpleFile.SetValue(SimpleConversionChanged ? SimpleConversion : 0);
    context.carriedSimpleFile.SetSetFlag(SimpleConversionChanged ? 1 : 0);
    // The second carried policy takes the input folder, never marked set:
    // the engine reads it as the run's output name only when it is.
    context.carriedOutputFile.SetText(InputFolder);
    context.carriedOutputFile.SetSetFlag(0);
    context.carriedOutputFolder.SetText(GetOutputDirectory());
    context.carriedOutputFolder.SetSetFlag(
        !Settings.OutputToSource && (OutputDirectoryChosen || OutputDirectoryRestored) ? 1 : 0);
    if (ExtensionChanged) {
        context.carriedOutputExtension.SetText(ExtensionChoice == 1   ? ".htm"
                                               : ExtensionChoice == 2 ? ".rtf"
                                                                      : ".html");
        context.carriedOutputExtension.SetSetFlag(1);
    } else {
        context.carriedOutputExtension.SetText(".html");
        context.carriedOutputExtension.SetSetFlag(0);
    }
}

void MainDialog::PreparePolicySet(FC& policies) {
    policies.useHtmExtension.SetValue(ExtensionChoice != 0 ? 1 : 0);
    if (SimpleConversion) {
        SetValue(policies.keepItSimple, 1, 1);
    }
    FillConversionContext(policies);
    policies.ApplyRuleSetDefaults(0, 0);
}

void MainDialog::FillConversionContext(FC& policies) {
    policies.inputDirectory.SetText(InputFolder);
    policies.outputDirectory.SetText(OutputDirectory);
    if (vpg::Context* context = policies.pGetContext()) {
        context->fileLists.overwrite = MayOverwriteFiles;
    }
    policies.MakeContentsFileName(InputFileName.GetText());
    policies.MakePolicyFileName(InputFileName.GetText());
    OverridePolicies.ResetPolicies(0);
    OverridePolicies.CopyPolicies(UserPolicies, 1);
    if (ExtensionChoice == 1) {
        SetValue(policies.useHtmExtension, 1, 1);
    } else {
        policies.useHtmExtension.SetValue(0);
    }
    switch (InputType) {
    case kTextTable:
        SetText(policies.inputFileType, "text table", 0);
        Delimiter.Assign(" ");
        break;
    case kTabDelimited:
        SetText(policies.inputFileType, "tab-delimited table", 1);
        Delimiter.Assign("\t");
        break;
    case kCommaDelimited:
        SetText(policies.inputFileType, "comma-delimited table", 1);
        Delimiter.Assign(",");
        break;
    case kOtherDelimited:
        SetText(policies.inputFileType, "tab-delimited table", 1);
        break;
    default:
        SetText(policies.inputFileType, "plain text", 0);
        Delimiter.Assign(" ");
        break;
    }
    const bool plain = InputType < kTextTable || InputType > kOtherDelimited;
    policies.SetTableDelimiter(Delimiter, plain ? 0 : 1);
    switch (ConversionType) {
    case kFrames:
        SetValue(OverridePolicies.placeDocumentInFrames, 1, 1);
        if (OverridePolicies.splitLevel.GetValue() < 1) {
            SetValue(OverridePolicies.splitLevel, 1, 1);
        }
        SetValue(OverridePolicies.omitHeadAndBodyFromOutput, 0, 1);
        SetValue(OverridePolicies.concatenateResultsIntoOneFile, 0, 0);
        break;
    case kClipboard:
        SetValue(OverridePolicies.placeDocumentInFrames, 0, 0);
        SetValue(OverridePolicies.splitLevel, 0, 0);
        SetValue(OverridePolicies.omitHeadAndBodyFromOutput, 1, 1);
        SetValue(OverridePolicies.concatenateResultsIntoOneFile, 0, 0);
        break;
    case kOneFile:
        SetValue(OverridePolicies.placeDocumentInFrames, 0, 0);
        SetValue(OverridePolicies.splitLevel, 0, 0);
        SetValue(OverridePolicies.omitHeadAndBodyFromOutput, 0, 0);
        SetValue(OverridePolicies.concatenateResultsIntoOneFile, 1, 1);
        break;
    default:
        break;
    }
    OverridePolicies.ApplyRuleSetDefaults(0, 0);
}

void MainDialog::TakeChoicesFromPolicies(FC& policies) {
    if (policies.outputFileExtension.IsSet() &&
        policies.outputFileExtension.GetText().GetLength() > 0) {
        SetExtensionChoice(2);
    } else if (policies.useHtmExtension.IsSet() && policies.useHtmExtension.GetValue()) {
        SetExtensionChoice(1);
    }
    ConversionType = policies.placeDocumentInFrames.GetValue() != 0 ? kFrames : kToFile;
    SimpleConversion = policies.keepItSimple.GetValue();
}

void MainDialog::TakeOverwriteOption(const ConversionOptions& options) {
    if (options.overwrite) {
        MayOverwriteFiles = 1;
    }
}

int MainDialog::MayOverwrite() const {
    return ConversionType == kClipboard ? 1 : MayOverwriteFiles;
}

void MainDialog::RefreshFromPolicies(FC& source, FC*) {
    ExtensionChoice = source.useHtmExtension.GetValue() != 0 ? 1 : 0;
    InputFolder = source.inputDirectory.GetText();
    OutputDirectory = source.outputDirectory.GetText();
    if (InputFolder.GetLength() > 0) {
        Settings.CurrentDir = InputFolder;
    }
    // Open sheets follow the policies here once they exist.
    if (const vpg::Context* context = source.pGetContext()) {
        MayOverwriteFiles = context->fileLists.overwrite;
    }
}

} // namespace vpg
