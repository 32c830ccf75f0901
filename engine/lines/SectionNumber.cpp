/*
 * Reads a section number from a word into the line's SectionNumber array and relates it to the
 * heading statistics. ReadSectionNumber scans the word for its depth, fills one entry per
 * component and then decides whether a trailing separator or zero is a level of its own.
 * GetSequenceFlags compares those entries with the statistics, so it needs a number read before
 * it. Reading can itself change the statistics, as a doubtful ending may set a level's minimum to
 * 0.
 */
#include "engine/context/AnalysisStatistics.h"
#include "engine/lines/LinePassState.h"
#include "engine/lines/SourceLine.h"
#include "foundation/Ascii.h"
#include "policies/FC.h"

#include <algorithm>
#include <climits>

namespace vpg {

namespace {

bool IsComponentCharacter(char c) {
    return IsDecimalDigit(c) || c == ':' || c == ')';
}

// Scans the number up to the first blank: depth is the number of
// separators; false when two separators meet or the depth reaches 6.
bool ScanSectionNumber(const String& word, char separator, int& depth, int& scanned) {
    const char* p = word.GetText();
    depth = 0;
    for (scanned = 0; p[scanned] != '\0' && p[scanned] != ' '; ++scanned) {
        // Six levels hold at most five separators: "1.2.3.4.5.6" passes with depth 5, while a
        // sixth separator fails here or, at the very end of the number, in the final test.
        if (depth >= kSectionLevels) {
            return false;
        }
        if (p[scanned] == separator) {
            if (scanned > 0 && p[scanned - 1] == separator) {
                return false;
            }
            ++depth;
        }
    }
    return depth < kSectionLevels;
}

// A trailing separator or zero component that may not count as a level.
bool HasDoubtfulEnd(const String& word, int scanned, char separator) {
    const char* p = word.GetText();
    const char c1 = scanned > 0 ? p[scanned - 1] : '\0';
    const char c0 = scanned > 1 ? p[scanned - 2] : '\0';
    const char c00 = scanned > 2 ? p[scanned - 3] : '\0';
    return c1 == separator || (c1 == '0' && (c0 == separator || c0 == '-')) ||
           (c1 == '0' && c0 == '0' && c00 == separator);
}

} // namespace

int SourceLine::GetSectionComponent(FC&, int index, const String& word, char separator) {
    word.GetField(index + 1, separator, workComponent);
    const char* p = workComponent.GetText();
    for (const char* q = p; *q != '\0'; ++q) {
        if (!IsComponentCharacter(*q)) {
            return -1;
        }
    }
    // Leading zeros go first, so "007" gives 7 and "00" gives 0, but "0:" gives -1 because a mark
    // and not a digit follows.
    while (*p == '0') {
        ++p;
    }
    if (*p == '\0') {
        return 0;
    }
    if (!IsDecimalDigit(*p)) {
        return -1;
    }
    long long value = 0;
    // Reading stops at ':' or ')', so "3)" gives 3. The limit is tested after each digit, before
    // value itself could overflow.
    for (; IsDecimalDigit(*p); ++p) {
        value = value * 10 + (*p - '0');
        if (value > INT_MAX) {
            return -1; // too large for a section number
        }
    }
    return static_cast<int>(value);
}

void SourceLine::ReadSectionNumber(FC& fc, const String& word, char separator, int& depth,
                                   int& valid) {
    valid = 0;
    if (!IsDecimalDigit(word.GetText()[0]) || !fc.expectNumberedHeadings.GetValue()) {
        return;
    }
    int scanned = 0;
    const bool scannedWell = ScanSectionNumber(word, separator, depth, scanned);
    valid = 1;
    if (!scannedWell) {
        valid = 0;
        return;
    }
    // Entries beyond depth keep their earlier values, and a component that is no number is stored
    // as -1 while valid stays 1.
    for (int i = 0; i <= depth; ++i) {
        SectionNumber[i] = GetSectionComponent(fc, i, word, separator);
    }
    if (depth == 0 || !HasDoubtfulEnd(word, scanned, separator)) {
        return;
    }
    AnalysisStatistics* statistics = pGetStatistics(fc);
    const char last = word.GetText()[scanned - 1];
    // With 2 as the last chapter number, "2.0" keeps depth 1; otherwise depth drops to 0 and it
    // reads as plain chapter 2. A trailing separator, as in "1.2.", loses its level in either
    // case.
    if (last != separator && statistics != nullptr) {
        const int lastNumber = statistics->headingLevels[depth - 1].lastNumber;
        if (lastNumber >= 0 && lastNumber == SectionNumber[depth - 1]) {
            return; // as 2.0 right after the chapter 2 heading
        }
    }
    // While this 0 stands, GetSequenceFlags clears noLowerMinimum for a number of 1 or more at
    // this level.
    if (statistics != nullptr && statistics->headingLevels[depth].minimumNumber < 0) {
        statistics->headingLevels[depth].minimumNumber = 0;
    }
    --depth;
}

void SourceLine::GetSequenceFlags(FC& fc, int depth, int& firstAtLevels, int& startNumbers,
                                  int& noLowerMinimum) {
    depth = std::clamp(depth, 0, kSectionLevels - 1);
    const AnalysisStatistics* statistics = pGetStatistics(fc);
    firstAtLevels = 1;
    // With a first section number of 1, "1.1.1" is a start and "1.2" is not; a zero below the
    // first level also passes.
    startNumbers = SectionNumber[0] <= fc.firstSectionNumber.GetValue() ? 1 : 0;
    noLowerMinimum = 1;
    for (int i = 0; i <= depth; ++i) {
        if (i > 0 && SectionNumber[i] > 1) {
            startNumbers = 0;
        }
        if (statistics == nullptr) {
            continue;
        }
        const HeadingLevelStatistics& level = statistics->headingLevels[i];
        if (level.lastNumber >= 0) {
            firstAtLevels = 0;
        }
        if (level.minimumNumber >= 0 && level.minimumNumber < SectionNumber[i]) {
            noLowerMinimum = 0;
        }
    }
}

} // namespace vpg
