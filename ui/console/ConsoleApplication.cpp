/*
 * Turns a command line into one batch conversion and an exit status. Run sorts the arguments into
 * qualifiers, a policy file and inputs, and only then starts the conversion, so the options are
 * complete before a file is searched for. The batch first gathers its input names in the context's
 * file lists, then converts them one by one. The policy sets share that context, which also
 * carries the options and the message sink. Problems on the way are kept as flags, which Run
 * weighs at the end.
 */
#include "ui/console/ConsoleApplication.h"

#include "engine/context/CommandQualifiers.h"
#include "engine/context/ConvertFile.h"
#include "engine/context/OutputSafety.h"
#include "engine/context/Qualifier.h"
#include "engine/context/QualifierArgument.h"
#include "engine/context/RunFileList.h"
#include "engine/context/RunLogFile.h"
#include "engine/context/RunPolicyFile.h"
#include "foundation/FileList.h"
#include "foundation/PathHelpers.h"
#include "output/pdf/PdfConverter.h"
#include "ui/console/ConsoleTexts.h"

#include <cstdio>
#include <filesystem>

namespace vpg {
namespace {

// More files than this make the batch quiet.
constexpr int kQuietBatchSize = 100;

void WriteToStandardError(const char* text) {
    std::fputs(text, stderr);
    std::fputc('\n', stderr);
    std::fflush(stderr);
}

// The error_code form does not throw: a path that cannot be examined simply counts as not there.
bool Exists(const String& path) {
    std::error_code error;
    return std::filesystem::exists(path.GetText(), error);
}

bool IsFolder(const String& path) {
    std::error_code error;
    return std::filesystem::is_directory(path.GetText(), error);
}

bool IsHelpRequest(const String& argument) {
    return argument.Equals("--help", 1, 0) || argument.Equals("-h", 1, 0);
}

// A '/' also begins an absolute path, so callers test Exists first: an existing /home/a.txt stays
// a file.
bool LooksLikeQualifier(const String& argument) {
    return argument.StartsWith("/", 1) || argument.StartsWith("-", 1);
}

bool IsPolicyFileName(const String& argument) {
    return argument.GetLength() >= 4 && argument.EndsWith(".pol", 0);
}

// The argument is a form of that qualifier (a file of that name is a file).
bool IsQualifierArgument(const String& argument, QualifierId id) {
    if (Exists(argument) || !LooksLikeQualifier(argument)) {
        return false;
    }
    // Only the written name is compared; a value given with the qualifier makes no difference
    // here.
    String written;
    String value;
    int hasValue = 0;
    SplitQualifierArgument(argument, written, value, hasValue);
    return IsQualifierForm(id, written) != 0;
}

// Some file of the specification exists.
bool MatchesAFile(Context& context, const String& specification) {
    FileList search;
    String first;
    return search.FindFiles(&context.logSink, specification, 0, 0, nullptr, first) != 0;
}

} // namespace

ConsoleApplication::ConsoleApplication() {
    // The sets share one context, so an option or callback set there holds for them all. The batch
    // set is local to StartConversion and is attached there.
    for (FC* policies : {&filePolicies, &outputPassPolicies, &contentsPassPolicies,
                         &analysisPassPolicies, &overridePolicies}) {
        policies->AttachContext(&context);
    }
}

int ConsoleApplication::Run(int argumentCount, const char* const* arguments) {
    // This scan comes before any argument is taken, because taking one may already produce
    // messages. Index 0 is the program's own name.
    for (int i = 1; i < argumentCount; ++i) {
        if (IsQualifierArgument(String(arguments[i]), kConsoleQualifier)) {
            // The converted file will use the standard output: from the
            // first message on, every message goes to the standard error.
            context.options.console = 1;
            context.logSink.SetReportCallback(&WriteToStandardError);
            context.logSink.SetInfoCallback(&WriteToStandardError);
        }
    }
    // Sub-folders are taken first, so that /TREE, which needs them, may be
    // written before them.
    for (int pass = 0; pass < 2; ++pass) {
        for (int i = 1; i < argumentCount; ++i) {
            String argument(arguments[i]);
            // Pass 0 takes an argument when the test is true, pass 1 when it is false, so each
            // argument is taken exactly once.
            if (IsQualifierArgument(argument, kSubfoldersQualifier) == (pass == 0)) {
                TakeArgument(argument);
            }
        }
    }
    // Help is looked at before the usage error: a request for it ends with status 0 and converts
    // nothing, even beside a refused qualifier.
    if (context.options.help) {
        return kConverted;
    }
    if (usageError) {
        return kUsageError;
    }
    // With no input left, a file that was named but not found gives status 1; naming nothing at
    // all prints the usage and gives 2.
    if (inputs.empty()) {
        if (missingFile) {
            return kFailed;
        }
        PrintUsage(stderr);
        return kUsageError;
    }
    // StartConversion stands first in the condition so that the files that were found are
    // converted even when another is missing. The status is then still 1.
    return StartConversion() && !missingFile ? kConverted : kFailed;
}

// The order of the tests decides. Help spellings win even over a file of that name, while an
// existing file is never read as a qualifier or, for an '@' in its name, as a steering file. When
// several policy files are given, the last one counts.
void ConsoleApplication::TakeArgument(const String& argument) {
    if (IsHelpRequest(argument)) {
        TakeQualifier(String("/HELP"));
    } else if (!Exists(argument) && LooksLikeQualifier(argument)) {
        TakeQualifier(argument);
    } else if (IsPolicyFileName(argument)) {
        policyFileName = argument;
    } else if (!Exists(argument) && argument.ContainsChar('@')) {
        WriteToStandardError(kSteeringFilesText);
    } else {
        TakeFileSpecification(argument);
    }
}

// A usage error is only noted here, so the remaining arguments are still read and can report their
// own errors before Run ends with 2.
void ConsoleApplication::TakeQualifier(const String& argument) {
    String line;
    switch (ApplyQualifierArgument(argument, context, line)) {
    case QualifierArgumentResult::Applied:
        break;
    case QualifierArgumentResult::NotAccepted:
        usageError = 1;
        break;
    case QualifierArgumentResult::ValueRefused:
        ReportConsoleMessage("ERROR: A qualifier value cannot hold both '\"' and '>' - ffffff",
                             "ffffff", argument);
        usageError = 1;
        break;
    case QualifierArgumentResult::NotParsed:
        ReportConsoleMessage("Failed to parse - ffffff", "ffffff", line);
        break;
    }
}

void ConsoleApplication::TakeFileSpecification(const String& argument) {
    InputArgument input{argument, 0};
    if (IsFolder(argument)) {
        // A folder stands for the text files in it.
        if (!input.text.EndsWith("/", 1)) {
            input.text.AppendChar('/');
        }
        input.text.Append("*.txt");
    } else if (IsRegularFile(argument)) {
        // An existing file is that file alone, whatever characters its name
        // holds.
        input.namesAFile = 1;
    } else if (!Exists(argument) && !MatchesAFile(context, argument)) {
        ReportConsoleMessage(kUnableToLocateFileText, "ffffff", argument);
        missingFile = 1;
        return;
    }
    // The first accepted input sets the directory, and later ones leave it alone. It is taken
    // after the wildcard was added, so that a folder argument gives that folder and not its
    // parent.
    if (inputs.empty()) {
        GetFolderPartOf(input.text, outputDirectory);
    }
    inputs.push_back(input);
}

void ConsoleApplication::ReportConsoleMessage(const char* text, const char* placeholder,
                                              const String& value) {
    String message(text);
    message.Replace(0, placeholder, value.GetText(), 1, 1, nullptr, nullptr);
    WriteToStandardError(message.GetText());
}

int ConsoleApplication::StartConversion() {
    // An output folder from the options replaces the one derived from the first input.
    if (context.options.output.folder.GetLength() > 0) {
        outputDirectory = context.options.output.folder;
    }
    context.options.policyFileName = policyFileName;
    FC batch;
    batch.AttachContext(&context);
    if (policyFileName.GetLength() > 0) {
        // The file is read into both sets, the second time only if the first succeeded. A failure
        // is reported and leaves the flag at 0, but the conversion still goes on.
        policyFileLoaded = LoadPolicyFile(batch) && LoadPolicyFile(filePolicies);
    }
    if (policyFileLoaded) {
        batch.AssignPolicies(filePolicies);
    }
    String folder;
    String name;
    String extension;
    SplitPath(policyFileName, folder, name, extension);
    LoadRunSupportFiles(context, batch, folder);
    // The sub-folder choice is kept with the file lists, so it is saved across the reset;
    // otherwise the search below would lose it.
    int subFolders = context.fileLists.subFolders;
    context.ResetFileLists();
    context.fileLists.subFolders = subFolders;
    int failed = 0;
    ConvertFileList(batch, failed);
    outputPassPolicies.InfoMessage(kConversionCompleteText);
    if (failed) {
        WriteToStandardError(kConversionFailedText);
    }
    // A batch without a single file counts as failed too, although no conversion set the flag.
    return failed || context.fileLists.inputNames.GetCount() == 0 ? 0 : 1;
}

// Reads the policy file into the set (which starts from its defaults); 1
// when it was read.
int ConsoleApplication::LoadPolicyFile(FC& policies) {
    if (!LoadRunPolicyFile(context, policies, policyFileName)) {
        WriteToStandardError(
            (String("ERROR: Can't find master policy file ") + policyFileName).GetText());
        return 0;
    }
    return 1;
}

int ConsoleApplication::ConvertFileList(FC& batch, int& failed) {
    // One converter serves the whole batch. It is built on outputPassPolicies, the same set that
    // RunConversion resets for each file.
    PdfConverter converter(outputPassPolicies);
    // The log is opened before the search, so that messages about the search can reach it.
    if (context.options.log) {
        OpenRunLogFile(logFile, batch, context, outputDirectory, kFailedToOpenLogText,
                       kOpeningInsteadText);
    }
    batch.inputDirectory.SetText(outputDirectory);
    batch.outputDirectory.SetText(outputDirectory);
    // The search reports empty files by the batch's message policies.
    batch.LoadSinkSettings();
    // All names are gathered before the first conversion, since the quiet limit and the last-file
    // mark need the final count.
    for (const InputArgument& input : inputs) {
        if (input.namesAFile) {
            ConvertNamedFile(context, input.text, policyFileName);
        } else {
            RunFileList(input.text, policyFileName, context);
        }
    }
    QuietLargeBatches();
    BatchFileLists& lists = context.fileLists;
    if (lists.inputNames.GetCount() == 0) {
        String text(lists.GetEmptyFileCount() == 0 ? kNoFilesFoundText : kFilesAllEmptyText);
        // The specifications are joined with blanks: inputs a.txt and b.txt give: ERROR: No files
        // found "a.txt b.txt".
        String specifications;
        for (const InputArgument& input : inputs) {
            specifications +=
                specifications.GetLength() > 0 ? String(" ") + input.text : input.text;
        }
        text.Replace(0, "xxxxxx", specifications.GetText(), 1, 1, nullptr, nullptr);
        WriteToStandardError((String("ERROR: ") + text).GetText());
    }
    int stopped = 0;
    // The index counts from 1. A zero from ConvertOneFile ends the loop and leaves the later files
    // unconverted; a refused output only marks the failure.
    for (int index = 1; !stopped && index <= lists.inputNames.GetCount(); ++index) {
        stopped = !ConvertOneFile(index, batch, converter);
        // An output that would have been the input fails its file, not the batch.
        failed = failed || stopped || context.fileState.outputRefused;
    }
    if (context.logSink.HasLogFile()) {
        logFile.CloseAll();
    }
    // The sink belongs to the context and outlasts this batch, so it must not keep the log file
    // once that is closed.
    context.logSink.SetLogFile(nullptr);
    return lists.inputNames.GetCount() > 0 ? 1 : 0;
}

void ConsoleApplication::QuietLargeBatches() {
    // 100 files change nothing, 101 do. An error reporting level that is already set is respected,
    // and the info messages are then left alone too.
    if (context.fileLists.inputNames.GetCount() > kQuietBatchSize &&
        !filePolicies.errorReportingLevel.IsSet()) {
        filePolicies.errorReportingLevel.SetValue(1);
        filePolicies.errorReportingLevel.SetSetFlag(1);
        filePolicies.suppressInfoMessages.SetValue(1);
        filePolicies.suppressInfoMessages.SetSetFlag(1);
    }
}

int ConsoleApplication::ConvertOneFile(int index, FC& batch, PdfConverter& converter) {
    BatchFileLists& lists = context.fileLists;
    // The position is stored before the conversion, for code that reads it from the context. A
    // single file is both first and last.
    lists.fileIndex = index;
    lists.firstFile = index == 1 ? 1 : 0;
    lists.lastFile = index == lists.inputNames.GetCount() ? 1 : 0;
    // The batch's policies are taken again for each file, so that changes made during one
    // conversion do not carry over to the next.
    filePolicies.CopyPolicies(batch, 1);
    filePolicies.makeDirectory.SetValue(batch.makeDirectory.GetValue());
    filePolicies.directoryFilename.SetText(batch.directoryFilename.GetText());
    filePolicies.AttachContext(&context);
    context.contentsPass = 1;
    context.outputPass = 1;
    // Names and specifications are parallel lists counted from 0, hence index - 1 in both.
    return RunConversion(*lists.inputNames.GetItem(index - 1),
                         *lists.specifications.GetItem(index - 1), converter);
}

int ConsoleApplication::RunConversion(const String& inputName, const String& inputSpecification,
                                      PdfConverter& converter) {
    // The pass sets are cleared of the previous file's policies, and the message settings follow
    // because the reset comes first. overridePolicies is not reset here.
    for (FC* policies : {&analysisPassPolicies, &contentsPassPolicies, &outputPassPolicies}) {
        policies->ResetPolicies(0);
        policies->CopyMessageSettings(filePolicies);
    }
    context.BuildInlineTags(&filePolicies);
    return ConvertFile(filePolicies, overridePolicies, analysisPassPolicies, contentsPassPolicies,
                       outputPassPolicies, context, inputName, inputSpecification, String(), 0,
                       converter, nullptr, nullptr, 0);
}

} // namespace vpg
