#pragma once

#include "engine/context/StatementSummary.h"

namespace vpg {

class FC;
class SourceLine;

// Fills the summary from the line, or with the values of no line.
void FillLineSummary(FC& fc, StatementSummary& summary, SourceLine* line);

} // namespace vpg
