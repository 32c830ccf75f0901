/*
 * Turns the contents policies, the number of output files and a directive already seen into a
 * fresh set of flags in the file state. The flags are cleared first, the policies then raise at
 * most one of them, and the directive comes last because it overrides that choice.
 */
#include "engine/lines/ContentsListSwitches.h"

#include "engine/context/Context.h"
#include "policies/FC.h"

namespace vpg {

void SetContentsListSwitches(FC& fc) {
    Context* context = fc.pGetContext();
    if (context == nullptr) {
        return;
    }
    FileState& state = context->fileState;
    int* switches = state.contentsListSwitches;
    for (int i = 0; i < kContentsListSwitches; ++i) {
        switches[i] = 0;
    }
    if (fc.expectContentsList.GetValue() && fc.useAnyExistingContentsList.GetValue()) {
        switches[UseExistingContentsListSwitch] = 1;
    } else if (fc.addContentsList.GetValue() || fc.generateExternalContentsFile.GetValue()) {
        if (fc.generateExternalContentsFile.GetValue()) {
            switches[GenerateExternalContentsSwitch] = 1;
        } else if (fc.splitLevel.GetValue() > 0 || fc.splitAtPageMarkers.GetValue()) {
            const bool split = state.outputFiles.size() > 1;
            switches[split ? AddSplitContentsListsSwitch : AddContentsListSwitch] = 1;
        } else {
            switches[AddContentsListSwitch] = 1;
        }
    }
    if (state.contentsListDirectiveSeen) {
        switches[DirectiveContentsListSwitch] = 1;
        switches[DirectiveContentsPlacedSwitch] = 1;
        // Only the two switches that add a list are withdrawn; one for an existing or an external
        // list stays set beside the directive's own.
        switches[AddContentsListSwitch] = 0;
        switches[AddSplitContentsListsSwitch] = 0;
    }
}

} // namespace vpg
