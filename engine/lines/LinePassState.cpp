/*
 * Each question about the running pass is answered by following the policy set to its Context and
 * reading the state there. Without a Context the answer is 0 or null, so callers have to test the
 * pointers they get. IsInsideTaggedTable is the exception: it reads the policy set alone and works
 * without a Context.
 */
#include "engine/lines/LinePassState.h"

#include "engine/context/Context.h"
#include "engine/directives/TaggedLineType.h"
#include "policies/FC.h"

namespace vpg {

int IsAnalysisPass(FC& fc) {
    Context* context = fc.pGetContext();
    return context != nullptr && context->fileState.analysisState ? 1 : 0;
}

int IsContentsPass(FC& fc) {
    Context* context = fc.pGetContext();
    return context != nullptr && context->fileState.contentsPass ? 1 : 0;
}

int IsOutputPass(FC& fc) {
    Context* context = fc.pGetContext();
    if (context == nullptr) {
        return 0;
    }
    const FileState& state = context->fileState;
    return state.htmlLike || state.outputPass || state.rtfLike ? 1 : 0;
}

int GetCodeLocation(FC& fc) {
    Context* context = fc.pGetContext();
    return context != nullptr ? context->trackers.codeLocation : 0;
}

int IsInsideTaggedTable(const FC& fc) {
    if (!fc.tableOpen) {
        return 0;
    }
    // The kind counts only while a table is open, and an open table of any other kind still gives
    // 0.
    const int kind = fc.tableKind;
    return kind == kTableRegion || kind == kUserTableRegion || kind == kDelimitedTableRegion ||
                   kind == kCommaDelimitedTableRegion
               ? 1
               : 0;
}

Tracker* pGetCurrentTracker(FC& fc) {
    Context* context = fc.pGetContext();
    return context != nullptr ? context->pGetTracker() : nullptr;
}

TextMeasureStore* pGetTextMeasures(FC& fc) {
    Context* context = fc.pGetContext();
    // This points into the file state of the Context, so it must not be kept longer than the
    // Context lives.
    return context != nullptr ? &context->fileState.textMeasures : nullptr;
}

AnalysisStatistics* pGetStatistics(FC& fc) {
    Context* context = fc.pGetContext();
    return context != nullptr ? &context->fileState.statistics : nullptr;
}

void ReportPassMessage(FC& fc, const char* text, int level) {
    if (IsContentsPass(fc)) {
        fc.ReportMessage(text, level);
    } else {
        fc.Message(text, level);
    }
}

} // namespace vpg
