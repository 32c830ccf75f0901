#pragma once

#include "foundation/ValueDistribution.h"

namespace vpg {

// What the analysis learns about the headings of one level: their indents and
// types, the words that stand before their numbers, and the numbering work
// values of the heading analysis (-1 means none).
class HeadingLevelStatistics {
public:
    HeadingLevelStatistics();

    void Reset();

    ValueDistribution indents;
    ValueDistribution types; // printed as "Header Types"
    ValueDistribution extraValues;
    ValueDistribution prefixWords; // each entry keeps its word as text
    // The lowest and the highest number seen at this level; the heading-policy
    // calculation copies them into the level's heading style.
    int minimumNumber = -1;
    int maximumNumber = -1;
    int lastNumber = -1;
    int previousLastNumber = -1;
    int lastKind = 0; // 0 heading, 1 contents entry
    int previousKind = 0;
    int secondWordHeadings = 0;
    // Headings of this level whose text goes on in the next line: numbered
    // paragraphs rather than headings when most of them do.
    int numberedParagraphs = 0;
};

} // namespace vpg
