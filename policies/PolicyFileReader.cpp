/*
 * Loads a policy file into a policy set, one line at a time. Each line is tried as a policy and
 * then as a file directive; a line that is neither is reported as a failure. Include and switch
 * directives act on the same reader that the loop draws from. A failure makes the final result 0
 * but does not stop the reading, and support files and rule-set defaults follow once all lines are
 * done.
 */
#include "policies/PolicyFileReader.h"

#include "engine/context/Context.h"
#include "engine/context/LineFile.h"
#include "engine/lines/LinkDictionary.h"
#include "engine/lines/TextLine.h"
#include "foundation/PathHelpers.h"
#include "policies/FC.h"
#include "policies/PolicyLine.h"
#include "policies/PolicyLineParsing.h"
#include "policies/PolicySectionHeaders.h"

namespace vpg {
namespace {

constexpr int kMessageLevel = 10;

String FailedIncludeMessage(const String& name) {
    String message("** Failed to open policy include file ");
    message += name;
    message.Append(" ***");
    return message;
}

} // namespace

PolicyFileReader::PolicyFileReader(FC& policies, LineFile& reader, String* errorText)
    : policies_(policies), reader_(reader), errorText_(errorText) {
    // Names in directives are resolved against this folder, and no method here changes it later,
    // not even for a directive found in an included file.
    if (const char* name = reader.pGetTopFileName()) {
        GetFolderPart(name, folder_);
    }
}

int PolicyFileReader::Read(int loadSupportFiles) {
    Context* context = policies_.pGetContext();
    int savedLocation = NoCodeLocation;
    if (context != nullptr) {
        // Saved so that the caller's location can be put back after the load.
        savedLocation = context->trackers.codeLocation;
        context->trackers.codeLocation = ReaderLocation;
        context->ClearDefinitionRegistry();
        context->options.policyFolder = folder_;
    }
    ReadLines();
    if (loadSupportFiles && !policies_.LoadSupportFiles(folder_, errorText_)) {
        result_ = 0;
    }
    // Comes after the lines and support files, and also runs when one of them failed.
    policies_.ApplyRuleSetDefaults(1, 0);
    if (context != nullptr) {
        context->trackers.codeLocation = savedLocation;
    }
    return result_;
}

void PolicyFileReader::ReadLines() {
    Context* context = policies_.pGetContext();
    // The line reader is given this scratch set, not the one being loaded.
    FC scratch;
    scratch.AttachContext(context);
    TextLine line;
    String text;
    while (reader_.ReadSourceLine(line, scratch, context, 0)) {
        text = line;
        HandleLine(text);
        line.Clear();
    }
}

void PolicyFileReader::HandleLine(String& text) {
    // The trimmed copy serves the tests; parsing and the "Ignored" message use the line as read.
    String trimmed(text);
    trimmed.Trim(0, nullptr);
    if (trimmed.GetLength() == 0 || trimmed.StartsWith("!", 1) || IsPolicySectionHeader(trimmed)) {
        return;
    }
    // Reporting does not end the handling: the line still goes on to the parser.
    if (IsMissingColonReported(trimmed)) {
        policies_.messageBuffer = MissingColonMessage(trimmed);
        policies_.Message(policies_.messageBuffer.GetText(), kMessageLevel);
    }
    int category = 0;
    // The directive check runs only if the policy parser did not take the line.
    if (policies_.LoadPolicyLine(text, category, 1, nullptr) == kLineTaken ||
        HandleFileDirective(text)) {
        return;
    }
    String message("POLICY: Ignored - \\");
    message += text;
    message.AppendChar('\\');
    Fail(message);
}

int PolicyFileReader::HandleFileDirective(const String& text) {
    PolicyLine line;
    line.SetText(text);
    void (PolicyFileReader::*action)(const String&) = nullptr;
    if (line.NamePartContains("Switch to file")) {
        action = &PolicyFileReader::SwitchToFile;
    } else if (line.NamePartContains("include file")) {
        action = &PolicyFileReader::IncludeFile;
    } else if (line.NamePartContains("Link Dictionary File")) {
        action = &PolicyFileReader::LoadLinkDictionary;
    } else {
        return 0;
    }
    // A directive with no value counts as handled, so it does nothing and is not reported as
    // ignored.
    if (!line.noneFlag) {
        (this->*action)(line.valueText);
    }
    return 1;
}

void PolicyFileReader::SwitchToFile(const String& name) {
    String path;
    ResolveRelativePath(folder_, name, path);
    if (!reader_.SwitchFile(path.GetText())) {
        Fail(FailedIncludeMessage(name));
    }
}

void PolicyFileReader::IncludeFile(const String& name) {
    String path;
    ResolveRelativePath(folder_, name, path);
    if (reader_.OpenRead(path.GetText())) {
        return;
    }
    // Second attempt: a name not found beside the policy file is looked for in the input folder,
    // if one is known.
    const String& inputFolder = policies_.inputDirectory.GetText();
    if (policies_.pGetContext() != nullptr && inputFolder.GetLength() > 0) {
        ResolveRelativePath(inputFolder, name, path);
        if (reader_.OpenRead(path.GetText())) {
            return;
        }
    }
    Fail(FailedIncludeMessage(name));
}

void PolicyFileReader::LoadLinkDictionary(const String& name) {
    // The name is stored as written, before the path is resolved and even when there is no
    // dictionary to load.
    policies_.linkDictionaryFile.SetText(name);
    policies_.linkDictionaryFile.SetSetFlag(1);
    LinkDictionary* dictionary = policies_.pGetLinkDictionary();
    if (dictionary == nullptr) {
        return;
    }
    String path;
    ResolveRelativePath(folder_, name, path);
    dictionary->LoadFile(policies_, path, errorText_);
    if (dictionary->GetCount() > 0) {
        policies_.linkDictionaryLoaded = 1;
    }
}

void PolicyFileReader::Fail(const String& message) {
    policies_.messageBuffer = message;
    policies_.Message(message.GetText(), kMessageLevel);
    // A later failure overwrites an earlier one, so the caller gets the last text.
    if (errorText_ != nullptr) {
        *errorText_ = message;
    }
    result_ = 0;
}

int FC::LoadPolicyFile(LineFile& reader, String* errorText, int loadSupportFiles) {
    return PolicyFileReader(*this, reader, errorText).Read(loadSupportFiles);
}

} // namespace vpg
