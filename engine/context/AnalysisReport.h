#pragma once

namespace vpg {

class AnalysisStatistics;
class HeadingLevelStatistics;
class TextFile;

// Writes the statistics report of an analysis pass to an open file. Leaves the
// bullet-character distribution ordered by frequency.
void WriteAnalysisReport(AnalysisStatistics& statistics, TextFile& out);

// The part of the report for one of the three heading-level arrays. The
// underlined, hanging and heading-type sections always come from the fixed
// arrays of the statistics, whichever array is reported.
void WriteHeadingLevelReport(AnalysisStatistics& statistics, HeadingLevelStatistics* levels,
                             TextFile& out);

} // namespace vpg
