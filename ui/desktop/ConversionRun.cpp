// BaseDialog's conversion run: the batch policy set that every file starts
// from, the log file, the batch itself and what follows it.

#include "engine/context/Context.h"
#include "engine/context/OutputSafety.h"
#include "engine/context/RunFileList.h"
#include "engine/context/RunLogFile.h"
#include "engine/context/RunPolicyFile.h"
#include "foundation/PathHelpers.h"
#include "foundation/TextFile.h"
#include "output/pdf/PdfConverter.h"
#include "texts/TextTables.h"
#include "texts/TextsUtf8.h"
#include "ui/desktop/BaseDialog.h"
#include "ui/desktop/StatusWindow.h"
#include "ui/desktop/WaitCursor.h"

namespace vpg {

namespace {

// More files than this make the batch quiet.
constexpr int kQuietBatchSize = 100;
constexpr int kConversionCompleteText = 71;

void RouteMessagesToStatusWindow(vpg::Context& context) {
    context.logSink.SetReportCallback(&PostStatusMessage);
    context.logSink.SetInfoCallback(&PostStatusMessage);
}

// Reads the policy file afresh into a set before a run; one that cannot be
// opened is said in the status window, and the set is left at its
// defaults. Only a regular file is read: a pipe would wait for a writer.
void ReloadMasterPolicyFile(FC& policies, vpg::Context& context, const String& name) {
    if (!IsRegularFile(name) || !LoadRunPolicyFile(context, policies, name)) {
        context.ClearDefinitionLists();
        policies.ResetPolicies(0);
        policies.familyPolicies.ResetAll();
        TheStatusWindow.AddText((String("ERROR: Can't find master policy file ") + name).GetText());
    }
}

// Batches of more than a hundred files show only the worst messages,
// unless the policy file chose the reporting level.
void QuietLargeBatch(FC& filePolicies, int fileCount) {
    if (fileCount > kQuietBatchSize && !filePolicies.errorReportingLevel.IsSet()) {
        filePolicies.errorReportingLevel.SetValue(1);
        filePolicies.errorReportingLevel.SetSetFlag(1);
        filePolicies.suppressInfoMessages.SetValue(1);
        filePolicies.suppressInfoMessages.SetSetFlag(1);
    }
}

} // namespace

int BaseDialog::StartConversion(int flag) {
    FC batch;
    String policyFileName;
    int failed = 0;
    SaveProgramSettings();
    CopyStateToContext();
    WaitCursor waitCursor(platform_);
    const auto lock = platform_.DisableWindowsExcept(TheStatusWindow.GetView());
    if (TheStatusWindow.GetView() != nullptr &&
        (!StartedFromCommandLine || Settings.DropShowStatus)) {
        TheStatusWindow.Clear();
        if (Settings.StatusWindowOn) {
            TheStatusWindow.Show();
        }
    }
    for (int i = 0; i < StartupStatusLines.GetCount(); ++i) {
        TheStatusWindow.AddText(StartupStatusLines.GetItem(i)->GetText());
    }
    StartupStatusLines.RemoveAll();
    String folder;
    SplitDialogPath(GetInputFileSpec(), folder, InputFileName);
    SetInputFolder(folder);
    batch.AttachContext(Context);
    FilePolicies.AttachContext(Context);
    RouteMessagesToStatusWindow(*Context);
    for (FC* policies : {&AnalysisPassPolicies, &ContentsPassPolicies, &UserPolicies, &FilePolicies,
                         &OutputPassPolicies, &OverridePolicies}) {
        policies->AttachContext(Context);
    }
    policyFileName = CurrentPolicyFile;
    // No output of the run may replace it.
    Context->options.policyFileName = policyFileName;
    if (Settings.AlwaysReload && policyFileName.GetLength() > 0) {
        ReloadMasterPolicyFile(batch, *Context, policyFileName);
        ReloadMasterPolicyFile(FilePolicies, *Context, policyFileName);
    }
    if (PolicyFileLoaded) {
        batch.AssignPolicies(FilePolicies);
    }
    if (HasUserChanges) {
        batch.CopyPolicies(UserPolicies, 1);
    }
    String policyFolder;
    String policyName;
    String policyExtension;
    SplitPath(policyFileName, policyFolder, policyName, policyExtension);
    LoadRunSupportFiles(*Context, batch, policyFolder);
    Context->ResetFileLists();
    Context->fileLists.subFolders = IncludesSubFolders() ? 1 : 0;
    ConvertFileList(batch, policyFileName, failed, flag);
    OutputPassPolicies.InfoMessage(GetMessageText(kConversionCompleteText));
    if (!failed) {
        if (Settings.AutoCloseStatus) {
            TheStatusWindow.Hide();
        }
        const int view =
            StartedFromCommandLine ? Settings.DropViewResults : Settings.AutoViewResults;
        if (view && LastResultFile.GetLength() > 0) {
            // In the folder the converter wrote it to; with the viewer the
            // user set, else the desktop's default for PDF.
            String folder;
            GetFolderPartOf(Context->fileState.firstOutputFileName, folder);
            ViewPdfResult(folder + LastResultFile, Settings.ViewPdfCommand);
        }
    }
    return failed ? 0 : 1;
}

int BaseDialog::ConvertFileList(FC& batch, String& policyFileName, int& failed, int flag) {
    TextFile logWriter;
    PdfConverter converter(OutputPassPolicies);
    vpg::Context& context = *Context;
    const int log = context.options.log;
    if (log) {
        OpenRunLogFile(logWriter, batch, context, GetOutputDirectory(), GetMessageText(69),
                       GetMessageText(70));
    }
    batch.inputDirectory.SetText(GetInputFolder());
    batch.outputDirectory.SetText(GetOutputDirectory());
    PrepareAndRouteMessages(batch);
    const String specification = GetInputFolder() + InputFileName;
    RunFileList(specification, policyFileName, context);
    BatchFileLists& lists = context.fileLists;
    // The files the batch will convert, whatever expansions found them.
    QuietLargeBatch(FilePolicies, lists.inputNames.GetCount());
    if (lists.inputNames.GetCount() == 0) {
        const int noFiles = lists.GetEmptyFileCount() == 0;
        const std::string shown = noFiles ? FillPlaceholder(MessageUtf8(30), "xxxxxx",
                                                            FileNameUtf8(specification.GetText()))
                                          : MessageUtf8(117);
        String text(GetMessageText(noFiles ? 30 : 117));
        text.Replace(0, "xxxxxx", specification.GetText(), 1, 1, nullptr, nullptr);
        TheStatusWindow.Hide();
        platform_.ShowMessageBox(nullptr, MessageUtf8(4), shown, MessageBoxKind::Warning);
        TheStatusWindow.AddText((String("ERROR: ") + text).GetText());
        if (log) {
            logWriter.CloseAll();
            context.logSink.SetLogFile(nullptr);
        }
        return 0;
    }
    lists.fileIndex = 0;
    while (!failed) {
        const int index = ++lists.fileIndex;
        const String* inputName = lists.inputNames.GetItem(index - 1);
        if (inputName == nullptr || inputName->GetLength() == 0) {
            break;
        }
        lists.firstFile = index == 1 ? 1 : 0;
        lists.lastFile = index == lists.inputNames.GetCount() ? 1 : 0;
        String folder;
        String name;
        String extension;
        SplitPath(*inputName, folder, name, extension);
        FilePolicies.CopyPolicies(batch, 1);
        FilePolicies.makeDirectory.SetValue(batch.makeDirectory.GetValue());
        FilePolicies.directoryFilename.SetText(batch.directoryFilename.GetText());
        FilePolicies.AttachContext(Context);
        if (index > 1) {
            AnalysisAvailable = false;
        }
        if (ConvertOneFile(folder + name + extension, converter, flag)) {
            AnalysisAvailable = true;
        } else {
            failed = 1;
        }
    }
    if (log) {
        logWriter.CloseAll();
        context.logSink.SetLogFile(nullptr);
    }
    return 1;
}

} // namespace vpg
