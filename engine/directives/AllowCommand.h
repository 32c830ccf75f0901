#pragma once

#include "engine/context/Tracker.h"

namespace vpg {

class FC;

// Applies an ALLOW (allow 1) or DISALLOW (allow 0) directive text to the
// recognition switches: "Headings", "Lists", "All" and "Reset", separated by
// commas, any case. An unknown word is reported while the analysis runs in a
// pass that writes output, and ignored otherwise.
void ParseAllowCommand(FC& policies, AllowState& state, const char* text, int allow);

} // namespace vpg
