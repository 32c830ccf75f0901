/*
 * Routes a message to the first receiver that applies: the source line being worked on, then the
 * context's log sink, and without a context the sink the policies own. Message tries the line,
 * while ReportMessage goes straight to a sink. The hooks let other code send messages this way
 * through a plain function and a pointer to these policies, which therefore have to outlive them.
 */
#include "policies/FC.h"

namespace vpg {
namespace {

// Every level passes the own sink's level test: without a context no level
// is tested.
constexpr int kAllLevels = 10;

void ForwardToMessage(void* policies, const char* text, int level) {
    static_cast<FC*>(policies)->Message(text, level);
}

// Drops the message while the conversion is in its analysis or contents
// pass; otherwise Message.
void ForwardOutsideFirstPasses(void* policies, const char* text, int level) {
    FC& fc = *static_cast<FC*>(policies);
    if (!fc.IsInFirstPasses()) {
        fc.Message(text, level);
    }
}

} // namespace

void FC::Message(const char* text, int level) {
    if (SourceLine* line = pGetMessageLine()) {
        ReportToMessageLine(*line, text, level);
        return;
    }
    ReportMessage(text, level);
}

void FC::ReportMessage(const char* text, int level) {
    // Stored before a sink can filter the message.
    lastMessage.Assign(text);
    if (pGetContext() != nullptr) {
        ReportToContextSink(text, level);
        return;
    }
    LoadOwnSinkSettings();
    ownMessageSink.Report(text, level);
}

void FC::InfoMessage(const char* text) {
    if (pGetContext() != nullptr) {
        InfoToContextSink(text);
        return;
    }
    LoadOwnSinkSettings();
    ownMessageSink.Info(text);
}

void FC::CopyMessageSettings(const FC& other) {
    CopyContextSinkSettings(other);
}

void FC::LoadOwnSinkSettings() {
    ownMessageSink.SetReportingLevel(kAllLevels);
    // Of the filter policies only displayMessages counts here; the suppress policies are read for
    // the context's sink alone.
    ownMessageSink.SetFilters(displayMessages.GetValue(), 0, 0, 0, 0, 0);
}

ReportHook FC::GetPassReportHook() {
    ReportHook hook;
    hook.report = ForwardOutsideFirstPasses;
    hook.context = this;
    return hook;
}

RuleSetReporter FC::GetRuleSetReporter() {
    RuleSetReporter reporter;
    reporter.messages.report = ForwardToMessage;
    reporter.messages.context = this;
    // This is a snapshot: a reporter kept into another pass would still give the old answer.
    reporter.analysisPassRunning = IsAnalysisState();
    return reporter;
}

int FC::IsInFirstPasses() const {
    return IsAnalysisState() || IsContentsPass();
}

} // namespace vpg
