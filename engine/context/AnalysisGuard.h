#pragma once

namespace vpg {

class FC;
class Tracker;

// 1 when a list of the analysis may take an entry: the add is forced, or the
// input file is in its analysis state. Otherwise reports "PROGRAM ERROR: " +
// listName + "::Add called during non-analysis pass" and gives 0.
int AcceptsAnalysisAdd(FC& policies, int force, const char* listName);

// The tracker of the current code location of the policies' context; a
// tracker at its reset values when the policies have no context.
const Tracker& CurrentTracker(FC& policies);

} // namespace vpg
