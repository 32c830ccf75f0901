// BaseDialog's policy file: loaded into FilePolicies, read again, and the
// route of a set's messages to the status window.

#include "engine/context/Context.h"
#include "engine/context/LineFile.h"
#include "engine/context/OutputSafety.h"
#include "texts/TextsUtf8.h"
#include "ui/desktop/BaseDialog.h"
#include "ui/desktop/StatusWindow.h"
#include "ui/desktop/WaitCursor.h"

namespace vpg {

namespace {

// Opens the policy file; only a regular file is opened (a pipe would wait
// for a writer, a folder reads nothing).
int OpenPolicyFile(LineFile& reader, const String& name) {
    return IsRegularFile(name) && reader.OpenRead(name.GetText()) ? 1 : 0;
}

// Reads the open policy file into the set afresh, with its support files
// (or without) and then its styles file.
int ReadPolicyFile(FC& policies, LineFile& reader, int withSupportFiles) {
    vpg::Context* context = policies.pGetContext();
    if (context != nullptr) {
        context->ClearDefinitionLists();
        policies.familyPolicies.ResetAll();
    }
    const int ok = policies.LoadPolicyFile(reader, nullptr, withSupportFiles);
    reader.CloseAll();
    if (context != nullptr) {
        context->styles.LoadStylesFile(policies);
    }
    return ok;
}

} // namespace

void BaseDialog::PrepareAndRouteMessages(FC& policies) {
    PreparePolicySet(policies);
    if (vpg::Context* context = policies.pGetContext()) {
        context->logSink.SetReportCallback(&PostStatusMessage);
        context->logSink.SetInfoCallback(&PostStatusMessage);
    }
}

int BaseDialog::LoadPolicyFile(int quiet) {
    if (CurrentPolicyFile.GetLength() == 0) {
        FilePolicies.ResetPolicies(0);
        PolicyFileLoaded = false;
        return 0;
    }
    LineFile reader;
    if (!OpenPolicyFile(reader, CurrentPolicyFile)) {
        // Every set stays as it was.
        platform_.ShowMessageBox(
            nullptr, MessageUtf8(6),
            FillPlaceholder(MessageUtf8(32), "xxxxxx", FileNameUtf8(CurrentPolicyFile.GetText())),
            MessageBoxKind::Warning);
        return 0;
    }
    // Loading a policy file discards the user's changes.
    UserPolicies.ResetPolicies(0);
    HasUserChanges = false;
    FilePolicies.ResetPolicies(0);
    WaitCursor waitCursor(platform_);
    PrepareAndRouteMessages(FilePolicies);
    if (!quiet) {
        FilePolicies.Message((String("Loading policy file ") + CurrentPolicyFile).GetText(), 10);
    }
    // What the window shows from here on are the problems found in the file.
    TheStatusWindow.Clear();
    int& location = Context->trackers.codeLocation;
    const int keptLocation = location;
    if (location == NoCodeLocation) {
        location = ReaderLocation;
    }
    const int ok = ReadPolicyFile(FilePolicies, reader, 1);
    location = keptLocation;
    if (!ok) {
        TheStatusWindow.Show();
    }
    PolicyFileLoaded = true;
    UpdateData(false);
    TakeChoicesFromPolicies(FilePolicies);
    RefreshFromPolicies(FilePolicies, &OverridePolicies);
    UpdateData(false);
    return 1;
}

int BaseDialog::ReloadPolicyFile() {
    if (CurrentPolicyFile.GetLength() == 0) {
        return 0;
    }
    WaitCursor waitCursor(platform_);
    LineFile reader;
    if (!OpenPolicyFile(reader, CurrentPolicyFile)) {
        TheStatusWindow.AddText(
            (String("ERROR: Can't find policy file ") + CurrentPolicyFile).GetText());
        return 0;
    }
    FilePolicies.ResetPolicies(0);
    ReadPolicyFile(FilePolicies, reader, 1);
    RefreshFromPolicies(FilePolicies, nullptr);
    return 1;
}

} // namespace vpg
