/*
 * Loads a run's policy file and the support files it names. Both functions lend the context a code
 * location while they work, but only if none is set, and put the former value back afterwards.
 */
#include "engine/context/RunPolicyFile.h"

#include "engine/context/Context.h"
#include "engine/context/LineFile.h"
#include "foundation/MessageSink.h"
#include "policies/FC.h"

namespace vpg {
int LoadRunPolicyFile(Context& context, FC& policies, const String& name) {
    // Runs before the opening, so earlier definitions are gone even when 0 is returned.
    context.ClearDefinitionLists();
    LineFile reader;
    if (!reader.OpenRead(name.GetText())) {
        return 0;
    }
    const int location = context.trackers.codeLocation;
    if (location == NoCodeLocation) {
        context.trackers.codeLocation = ReaderLocation;
    }
    FileState& state = context.fileState;
    state.analysisState = 1;
    state.contentsPass = 0;
    state.htmlLike = 0;
    state.rtfLike = 0;
    // The resets must precede LoadPolicyFile, or they would wipe out what it read.
    policies.ResetPolicies(0);
    context.ClearDefinitionLists();
    policies.familyPolicies.ResetAll();
    policies.LoadPolicyFile(reader, nullptr, 0);
    reader.CloseAll();
    context.trackers.codeLocation = location;
    // Follows the policy file because it is handed the set just loaded.
    context.styles.LoadStylesFile(policies);
    return 1;
}

void LoadRunSupportFiles(Context& context, FC& policies, const String& folder) {
    const int location = context.trackers.codeLocation;
    if (location == NoCodeLocation) {
        context.trackers.codeLocation = OutputLocation;
    }
    String errorText;
    if (!policies.LoadSupportFiles(folder, &errorText)) {
        policies.Message(errorText.GetText(), kErrorLevel);
    }
    context.trackers.codeLocation = location;
}

} // namespace vpg
