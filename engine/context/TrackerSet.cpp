/*
 * Puts the work state of a pass, its three trackers included, back to the start values; the
 * constructor calls it as well, so a field added to the class needs its value here.
 */
#include "engine/context/TrackerSet.h"

namespace vpg {

void TrackerSet::Reset() {
    for (int& flag : stateFlags) {
        flag = 0;
    }
    workList.RemoveAll();
    firstLineHeading.Clear();
    fontTagColour.Clear();
    pendingStyle.Clear();
    indentLeft = 0;
    indentRight = 0;
    splitFileCounter = 0;
    // ProcessBlockTags raises this before using it, so the first definition of a pass gets 1 and 0
    // is left to the main text.
    blockCounter = 0;
    definitionEntry = -1;
    workPosition.Reset();
    ruleWidth = "800";
    ruleWidthPercent = "100%";
    ruleHeight = "2";
    ruleAlign = "CENTER";
    mailFrom.Clear();
    mailDate.Clear();
    mailSubject.Clear();
    mailFromHeld = 0;
    mailDateHeld = 0;
    mailSubjectHeld = 0;
    fileLoopValue = 0;
    analysisWorkText.Clear();
    for (StyleOverride& style : styleOverrides) {
        style.Reset();
    }
    for (Tracker& tracker : trackers) {
        tracker.Reset();
    }
    codeLocation = NoCodeLocation;
}

} // namespace vpg
