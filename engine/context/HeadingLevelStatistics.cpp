/*
 * Empties the heading statistics of one level; construction runs the same Reset as any later call,
 * so both leave the same starting values.
 */
#include "engine/context/HeadingLevelStatistics.h"

namespace vpg {

HeadingLevelStatistics::HeadingLevelStatistics() {
    Reset();
}

void HeadingLevelStatistics::Reset() {
    indents.Clear();
    types.Clear();
    extraValues.Clear();
    prefixWords.Clear();
    minimumNumber = -1;
    maximumNumber = -1;
    lastNumber = -1;
    previousLastNumber = -1;
    lastKind = 0;
    previousKind = 0;
    secondWordHeadings = 0;
    numberedParagraphs = 0;
}

} // namespace vpg
