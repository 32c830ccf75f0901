#pragma once

#include <string>

namespace vpg {

// A control's label in the current language, as its dialog's text map gives
// it; empty for a control the map does not label.
std::string DialogLabel(int dialogId, int controlId);

} // namespace vpg
