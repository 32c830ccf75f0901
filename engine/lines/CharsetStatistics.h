#pragma once

namespace vpg {

class AnalysisStatistics;

// Adds the byte pairs of one line to the character-set counters: non-blank
// bytes examined, differing pairs, double-byte, Shift-JIS, UTF-8 and other
// high pairs, ISO-2022-JP escapes, the code-page pairs and the sign bytes.
// The last byte of the line is never the first of a pair.
void CountCharacterPairs(const char* text, AnalysisStatistics& statistics);

} // namespace vpg
