/*
 * Gives the policies their access to the context through context_, which may be null: the getters
 * then answer a neutral value and the setters do nothing. pGetMessageLine finds the source line a
 * message belongs to. The message is then delivered either to that line or to the log sink, whose
 * settings are loaded from the policies before each message sent to it here.
 */
#include "engine/context/Context.h"
#include "engine/lines/SourceLine.h"
#include "policies/FC.h"

namespace vpg {

// The pointer comes first because the defaults read the output type, product code and rule set
// through it.
void FC::AttachContext(Context* context) {
    context_ = context;
    BuildVersionText();
    ApplyRuleSetDefaults(0, 0);
}

int FC::GetProductCode() const {
    return context_ != nullptr ? context_->productCode : 0;
}

int FC::GetOutputType() const {
    return context_ != nullptr ? context_->outputType : -1;
}

int FC::IsAnalysisState() const {
    return context_ != nullptr && context_->fileState.analysisState;
}

int FC::IsContentsPass() const {
    return context_ != nullptr && context_->fileState.contentsPass;
}

int FC::IsOutputPassRunning() const {
    if (context_ == nullptr) {
        return 0;
    }
    const FileState& state = context_->fileState;
    return state.htmlLike || state.outputPass || state.rtfLike;
}

int FC::IsHtmlLikeFile() const {
    return context_ != nullptr && context_->fileState.htmlLike;
}

int FC::GetContextRuleSet() const {
    return context_ != nullptr ? context_->fileLists.ruleSet : kNoRuleSet;
}

void FC::SetFileStatePclFlag(int flag) {
    if (context_ != nullptr) {
        context_->fileState.pclFlag = flag;
    }
}

void FC::SetFileStateFontTagSwitch(int flag) {
    if (context_ != nullptr) {
        context_->fileState.fontTagSwitch = flag;
    }
}

void FC::SetContextOutputBaseName(const String& name) {
    if (context_ != nullptr) {
        context_->fileState.outputBaseName = name;
    }
}

const FileSpecification& FC::GetContentsOutputSpecification() const {
    // The result is a reference, so the fallback has to outlive the call; hence the static.
    static const FileSpecification none;
    return context_ != nullptr ? context_->options.contentsFile : none;
}

const String& FC::GetPolicyFileSpecification() const {
    static const String none;
    return context_ != nullptr ? context_->options.samplePolicyName : none;
}

void FC::LoadContextStylesFile() {
    if (context_ != nullptr) {
        context_->styles.LoadStylesFile(*this);
    }
}

void FC::LoadSinkSettings() {
    if (context_ == nullptr) {
        return;
    }
    LogMessageSink& sink = context_->logSink;
    sink.SetReportingLevel(errorReportingLevel.GetValue());
    sink.SetFilters(displayMessages.GetValue(), suppressUrlMessages.GetValue(),
                    suppressInfoMessages.GetValue(), suppressWarningMessages.GetValue(),
                    suppressProgramErrorMessages.GetValue(), suppressTagErrorMessages.GetValue());
}

SourceLine* FC::pGetMessageLine() const {
    if (context_ == nullptr) {
        return nullptr;
    }
    const int location = context_->trackers.codeLocation;
    // The location doubles as a one-based index into the trackers, so the range test has to come
    // before the lookup.
    if (location < ReaderLocation || location > OutputLocation) {
        return nullptr;
    }
    const Tracker& tracker = context_->trackers.trackers[location - 1];
    // With a null result, Message goes on to a sink instead of a line.
    if (tracker.position.block != 0 || tracker.holdMessages) {
        return nullptr;
    }
    return tracker.currentLine;
}

// Needs a context, which holds when the line comes from pGetMessageLine. The text may lie in
// messageBuffer, and the copy stays intact if that buffer is written again meanwhile.
void FC::ReportToMessageLine(SourceLine& line, const char* text, int level) {
    const String copy(text);
    line.ReportMessage(*context_, copy.GetText(), level);
}

void FC::ReportToContextSink(const char* text, int level) {
    LoadSinkSettings();
    context_->logSink.Report(text, level);
}

void FC::InfoToContextSink(const char* text) {
    LoadSinkSettings();
    context_->logSink.Info(text);
}

void FC::CopyContextSinkSettings(const FC& other) {
    if (context_ != nullptr && other.context_ != nullptr && context_ != other.context_) {
        context_->logSink.CopySettings(other.context_->logSink);
    }
}

} // namespace vpg
