/*
 * Tells the analysis lists whether they may grow and where the current code location is, both from
 * the policies' context.
 */
#include "engine/context/AnalysisGuard.h"

#include "engine/context/Context.h"
#include "policies/FC.h"

namespace vpg {

int AcceptsAnalysisAdd(FC& policies, int force, const char* listName) {
    Context* context = policies.pGetContext();
    // Without a context there is no pass to check, so the add is accepted.
    if (force != 0 || context == nullptr || context->fileState.analysisState != 0) {
        return 1;
    }
    policies.messageBuffer = "PROGRAM ERROR: ";
    policies.messageBuffer += listName;
    policies.messageBuffer += "::Add called during non-analysis pass";
    policies.Message(policies.messageBuffer.GetText(), 10);
    return 0;
}

const Tracker& CurrentTracker(FC& policies) {
    // Static, because the function returns a reference that must outlive the call.
    static const Tracker unset;
    Context* context = policies.pGetContext();
    return context != nullptr ? *context->pGetTracker() : unset;
}

} // namespace vpg
