#include "engine/lines/SourceLine.h"

namespace vpg {

// Until the output conversion exists, the copy keeps its text unconverted.
void SourceLine::ConvertForOutput(FC&, Context&, SourceLine*, int, int, int, int, int, int) {}

} // namespace vpg
