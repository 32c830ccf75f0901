#pragma once

#include "engine/context/Tracker.h"

namespace vpg {

class FC;

// Applies an ALLOW (allow 1) or DISALLOW (allow 0) directive text to the
// recognition switches: the directive is cut out (any case), and the words
// "Headings", "Lists", "All" and "Reset", separated by commas, any case, are
// applied in order. An unknown word (an empty one too) is reported while the
// analysis runs in a pass that writes output, and ignored otherwise.
void ParseAllowCommand(FC& policies, AllowState& state, const char* text, int allow);

} // namespace vpg
