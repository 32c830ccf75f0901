#pragma once

namespace vpg {

class AnalysisStatistics;
class String;

// What the numbering checks of the heading recognition say about a section
// number compared with the numbers seen before.
enum HeadingCheck {
    kNumberAccepted = 0,
    kChangeTooLarge = 1,
    kChangeTooSmall = 2,
    kFirstSubHeaderNotOne = 3,
    kConsecutiveChapters = 4,
    kChapterTooSoon = 5,
    kContentsStart = 6,
    kContentsEnd = 7,
    kContentsEndAtSectionOne = 9,
    kContentsNotExpected = 10,
    kChapterNumberTooSmall = 11,
    kChapterNumberTooLarge = 12,
    kFirstHeaderRejected = 13,
    kRepeatedSection = 14,
    kMissingSection = 15,
};

// Appends the numbers 0 to depth joined by '.', in double quotes when quoted.
void AppendSectionNumber(String& text, const int* numbers, int depth, int quoted);
// Appends the last numbers of the heading levels that have one, joined by '.'.
void AppendLastSectionNumbers(String& text, const AnalysisStatistics& statistics);

} // namespace vpg
