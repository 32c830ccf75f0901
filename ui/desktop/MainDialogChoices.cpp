// The main window's choices as policies: what a conversion takes from the
// window, and what the window takes back from a policy file or a converted
// file.

#include "engine/context/Context.h"
#include "engine/context/ConversionOptions.h"
#include "ui/desktop/MainDialog.h"
#include "ui/desktop/sheets/BaseSheet.h"

namespace vpg {

namespace {

enum InputType { kPlainText, kTextTable, kTabDelimited, kCommaDelimited, kOtherDelimited };
enum ConversionType { kToFile, kFrames, kClipboard, kOneFile };

// What an input type puts into a set: the input file type (marked set or
// not) and the table delimiter (null: the one the user typed). Any type
// not listed reads as plain text.
struct InputTypePolicies {
    int inputType;
    const char* fileType;
    int fileTypeSet;
    const char* delimiter;
};
constexpr InputTypePolicies kInputTypePolicies[] = {
    {kPlainText, "plain text", 0, " "},
    {kTextTable, "text table", 0, " "},
    {kTabDelimited, "tab-delimited table", 1, "\t"},
    {kCommaDelimited, "comma-delimited table", 1, ","},
    {kOtherDelimited, "tab-delimited table", 1, nullptr},
};

// What a conversion type puts into the override set: frames (set when on,
// with a split level of at least 1), the page frame (value and set flag),
// one concatenated file (set when on). Output to a file changes nothing.
struct ConversionTypePolicies {
    int conversionType;
    int frames;
    int omitHeadAndBody;
    int omitHeadAndBodySet;
    int concatenate;
};
constexpr ConversionTypePolicies kConversionTypePolicies[] = {
    {kFrames, 1, 0, 1, 0},
    {kClipboard, 0, 1, 1, 0},
    {kOneFile, 0, 0, 0, 1},
};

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
    const InputTypePolicies* row = &kInputTypePolicies[0];
    for (const InputTypePolicies& candidate : kInputTypePolicies) {
        if (candidate.inputType == InputType) {
            row = &candidate;
        }
    }
    SetText(policies.inputFileType, row->fileType, row->fileTypeSet);
    if (row->delimiter != nullptr) {
        Delimiter.Assign(row->delimiter);
    }
    policies.SetTableDelimiter(Delimiter, row->inputType == kPlainText ? 0 : 1);
    for (const ConversionTypePolicies& row : kConversionTypePolicies) {
        if (row.conversionType != ConversionType) {
            continue;
        }
        SetValue(OverridePolicies.placeDocumentInFrames, row.frames, row.frames);
        if (row.frames) {
            if (OverridePolicies.splitLevel.GetValue() < 1) {
                SetValue(OverridePolicies.splitLevel, 1, 1);
            }
        } else {
            SetValue(OverridePolicies.splitLevel, 0, 0);
        }
        SetValue(OverridePolicies.omitHeadAndBodyFromOutput, row.omitHeadAndBody,
                 row.omitHeadAndBodySet);
        SetValue(OverridePolicies.concatenateResultsIntoOneFile, row.concatenate, row.concatenate);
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

void MainDialog::RefreshFromPolicies(FC& source, FC* target) {
    ExtensionChoice = source.useHtmExtension.GetValue() != 0 ? 1 : 0;
    InputFolder = source.inputDirectory.GetText();
    OutputDirectory = source.outputDirectory.GetText();
    if (InputFolder.GetLength() > 0) {
        Settings.CurrentDir = InputFolder;
    }
    for (BaseSheet* sheet : ExistingSheets()) {
        sheet->LoadPolicies(source, target);
    }
    if (const vpg::Context* context = source.pGetContext()) {
        MayOverwriteFiles = context->fileLists.overwrite;
    }
}

} // namespace vpg
