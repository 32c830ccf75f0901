#pragma once

#include "engine/context/Tracker.h"

namespace vpg {

class FC;
class SourceLine;

// Applies a pre-processor line type to the allow state: the contents-list
// and HTML-section start and end lines set and clear their flags; ALLOW and
// DISALLOW lines change the recognition switches. Null does nothing.
void UpdateAllowState(FC& policies, AllowState* state, SourceLine* line, int lineType);

} // namespace vpg
