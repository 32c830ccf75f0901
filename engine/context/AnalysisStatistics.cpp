/*
 * Puts the analysis statistics back to their start values, so that one object can serve one input
 * file after another. The constructor uses the same Reset, which has to cover each member added
 * later, or its old values carry over to the next file.
 */
#include "engine/context/AnalysisStatistics.h"

#include <initializer_list>

namespace vpg {

AnalysisStatistics::AnalysisStatistics() {
    Reset();
}

void AnalysisStatistics::Reset() {
    for (ValueDistribution* distribution :
         {&indents, &lineLengths, &rollOutLengths, &paragraphIndents, &bulletCharacters,
          &hangingIndents, &preHeaderCharacters, &postHeaderCharacters}) {
        distribution->Clear();
    }
    for (int level = 0; level < kHeadingLevels; ++level) {
        headingLevels[level].Reset();
        underlinedLevels[level].Reset();
        contentsLevels[level].Reset();
        // Here -1 means that no section was met yet, which a 0 would not show as clearly.
        sectionCounts[level] = -1;
    }
    for (int& count : bullets) {
        count = 0;
    }
    for (int& count : characterPairs) {
        count = 0;
    }
    // Starts below 0, so it differs from an indent of 0.
    previousIndent = -1;
    previousLineType = 0;
    blankLines = 0;
    numberedHeadings = 0;
    underlinedHeadings = 0;
    capitalisedHeadings = 0;
    embeddedHeadings = 0;
    mailHeadings = 0;
    dashInText = 0;
    dashInDefinitions = 0;
    colonInText = 0;
    colonInDefinitions = 0;
    lettersAfterHeadings = 0;
    hangingParagraphs = 0;
    codeLines = 0;
    changeBarLines = 0;
    dosCharacters = 0;
    mimeCharacters = 0;
    charactersExamined = 0;
    doubleSpacedLines = 0;
    lines = 0;
    contentsListFound = 0;
}

} // namespace vpg
