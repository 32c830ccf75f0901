#pragma once

#include "engine/context/HeadingLevelStatistics.h"
#include "engine/lines/HeadingLevel.h"
#include "foundation/ValueDistribution.h"

namespace vpg {

// Bullet kinds counted by the bullet recognition, in counter order.
enum BulletKind {
    DashBullet,
    LetterOBullet,
    NumberBullet,
    LetterBullet,
    RomanBullet,
    kBulletKinds
};

// Byte-pattern counters of the character-set detection, in counter order.
enum CharacterPair {
    ChinesePairs,
    JapanesePairs, // x-sjis
    NonUtf8Pairs,
    Utf8Pairs,
    Utf8Triplets,
    Koi8rPairs,
    Windows1250Pairs,
    Windows1251Pairs,
    Windows1256Pairs,
    Windows1253Pairs,
    Windows1254Pairs,
    ThaiPairs,
    KoreanPairs,
    HebrewPairs,
    Iso2022JpPairs,
    DosPairs,
    TotalPairs,
    CharacterCount,
    Gb2312Characters,
    Big5Characters,
    Ks5601Characters,
    kCharacterPairCounters
};

// The counts and distributions that the analysis pass gathers about one input
// file; the policy calculation reads them and the statistics report prints them.
class AnalysisStatistics {
public:
    AnalysisStatistics();

    // Every distribution emptied, every counter back to its start value.
    void Reset();

    ValueDistribution indents;
    ValueDistribution lineLengths;
    ValueDistribution rollOutLengths;
    ValueDistribution paragraphIndents;
    ValueDistribution bulletCharacters;
    ValueDistribution hangingIndents;
    int previousIndent = -1;
    int previousLineType = 0;
    int blankLines = 0;
    int numberedHeadings = 0;
    int underlinedHeadings = 0;
    int capitalisedHeadings = 0;
    int embeddedHeadings = 0;
    int mailHeadings = 0;
    int bullets[kBulletKinds] = {};
    int dashInText = 0;
    int dashInDefinitions = 0;
    int colonInText = 0;
    int colonInDefinitions = 0;
    // Chapters met on a line after a blank line, by chapter number (the
    // heading test counts the numbers 2 to 5): -1 until the first, then the
    // number met.
    int sectionCounts[kHeadingLevels] = {-1, -1, -1, -1, -1, -1};
    HeadingLevelStatistics headingLevels[kHeadingLevels];
    HeadingLevelStatistics underlinedLevels[kHeadingLevels];
    HeadingLevelStatistics contentsLevels[kHeadingLevels];
    ValueDistribution preHeaderCharacters;
    ValueDistribution postHeaderCharacters;
    int lettersAfterHeadings = 0;
    int hangingParagraphs = 0;
    int codeLines = 0;
    int changeBarLines = 0;
    int characterPairs[kCharacterPairCounters] = {};
    int dosCharacters = 0;
    int mimeCharacters = 0;
    int charactersExamined = 0;
    int doubleSpacedLines = 0;
    int lines = 0;
    // Set while a contents list marked by directives is read.
    int contentsListFound = 0;
};

} // namespace vpg
