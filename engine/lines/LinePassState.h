#pragma once

namespace vpg {

class AnalysisStatistics;
class Context;
class FC;
class TextMeasureStore;
class Tracker;

// What the line operations read of the conversion state through the policy
// set of the pass. A set without a Context runs no pass: no code location,
// no tracker, no statistics.
int IsAnalysisPass(FC& fc);
int IsContentsPass(FC& fc);
// One of the three output-pass flags (HTML-like, output, RTF-like) is on.
int IsOutputPass(FC& fc);
int GetCodeLocation(FC& fc);
// A table that a BEGIN_..._TABLE directive opened (BEGIN_TABLE,
// BEGIN_USER_TABLE, BEGIN_DELIMITED_TABLE, BEGIN_COMMA_DELIMITED_TABLE) has
// not yet been ended by the pre-processor of the pass.
int IsInsideTaggedTable(const FC& fc);
// The tracker of the current code location, or null.
Tracker* pGetCurrentTracker(FC& fc);
// The measures kept for the lines of the current file, or null.
TextMeasureStore* pGetTextMeasures(FC& fc);
// The statistics of the current file, or null.
AnalysisStatistics* pGetStatistics(FC& fc);
// A message that the contents pass may raise: during that pass it goes to
// the log directly (through a line it would only be annotated); otherwise
// FC::Message reports it.
void ReportPassMessage(FC& fc, const char* text, int level);

} // namespace vpg
