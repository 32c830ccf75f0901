/*
 * Picks the position tracker for the code location now in force; an unknown location is reported
 * and gets the output tracker, so callers receive a usable pointer in either case.
 */
#include "engine/context/Context.h"

namespace vpg {

Tracker* Context::pGetTracker() {
    int location = trackers.codeLocation;
    if (location >= ReaderLocation && location <= OutputLocation) {
        return &trackers.trackers[location - 1];
    }
    logSink.SetText("PROGRAM ERROR: Unknown Code location in Context::pGetTracker");
    logSink.ReportText(10);
    return &trackers.trackers[OutputLocation - 1];
}

void Context::ResetTracker(Tracker& tracker) {
    tracker.Reset();
}

void Context::ResetTrackerSet() {
    trackers.Reset();
}

// Null tells the caller that no block font was explicitly set.
FontSpec* Context::pGetCurrentBlockFont() {
    FontSpec& font = fileState.defaultCellFonts[1];
    return font.IsExplicitlySet() ? &font : nullptr;
}

} // namespace vpg
