/*
 * Judges whether a numbered line can stand as a heading, from the lines above it and the chapter
 * number last recorded. One check finds chapters that follow each other too closely and can demote
 * the earlier line after the fact. The other decides where a contents list starts and ends, and
 * hands over to CheckSectionProgression when none of its own rules settles the matter. Both return
 * a result code and both change state kept in the FC object, so lines have to be checked in
 * document order.
 */
#include "engine/context/AnalysisStatistics.h"
#include "engine/context/Context.h"
#include "engine/lines/HeadingChecks.h"
#include "engine/lines/LinePassState.h"
#include "engine/lines/LineTypeCode.h"
#include "engine/lines/SourceLine.h"
#include "policies/FC.h"

namespace vpg {

namespace {

constexpr int kChapterHeadingType = 101;
constexpr int kMostLinesBetweenChapters = 2;
constexpr int kEarliestChapterTooSoon = 15;

bool IsNullOrBlank(int type) {
    return type == kBlankType || IsNullLineType(type);
}

// The first line before this one that is neither blank nor null.
SourceLine* pFindLineBefore(SourceLine& line, int& passed) {
    passed = 0;
    SourceLine* before = line.pGetPrevious();
    // The walk stops at the earliest line even if that one is blank, so the result can be a blank
    // line; it is null only when nothing precedes this line.
    while (before != nullptr && IsNullOrBlank(before->Type) && before->pGetPrevious() != nullptr) {
        ++passed;
        before = before->pGetPrevious();
    }
    return before;
}

// The level records go back to what they were before the last heading.
void RestoreLevels(AnalysisStatistics& statistics, int depth) {
    for (int i = 0; i < kHeadingLevels; ++i) {
        HeadingLevelStatistics& level = statistics.headingLevels[i];
        // Levels down to the depth of the withdrawn heading take back their previous values.
        // Deeper levels are set to -1, as if no number had been met there yet.
        if (i <= depth) {
            level.lastKind = level.previousKind;
            level.lastNumber = level.previousLastNumber;
        } else {
            level.lastNumber = -1;
            level.previousLastNumber = -1;
        }
    }
}

void EndContentsList(FC& fc, SourceLine& line) {
    fc.insideContentsList = 0;
    fc.contentsListFinished = 1;
    line.SetFlag(InContentsList, 0);
}

void ReportSequence(SourceLine& line, Context& context, int result, int depth) {
    String& message = line.workMessage;
    int level = 3;
    switch (result) {
    case kContentsEndAtSectionOne:
        message = "INFO: End Contents at section 1";
        break;
    case kContentsNotExpected:
        message = "INFO: End Contents (contents not expected)";
        level = 1;
        break;
    case kChapterNumberTooSmall:
        message = "INFO: Ignoring \"heading\" (chapter number too small): ";
        message += line.SectionNumber[depth];
        break;
    case kChapterNumberTooLarge:
        message = "INFO: Ignoring \"heading\" (number too large): ";
        message += line.SectionNumber[0];
        level = 1;
        break;
    case kFirstHeaderRejected:
        message = "INFO: Reject first header of ";
        for (int i = 0; i <= depth; ++i) {
            message += line.SectionNumber[i];
            message.Append(".");
        }
        break;
    // The remaining results, such as the start or the plain end of a contents list, are not
    // reported.
    default:
        return;
    }
    const String text(message);
    line.ReportMessage(context, text.GetText(), level);
}

} // namespace

int SourceLine::CheckChaptersTooClose(FC& fc, Context& context, int depth, int contentsMode,
                                      int report) {
    AnalysisStatistics& statistics = context.fileState.statistics;
    int passed = 0;
    SourceLine* before = pFindLineBefore(*this, passed);
    int result = kNumberAccepted;
    if (!contentsMode && before != nullptr &&
        (before->Type == kChapterHeadingType || before->Type == kNumberedBulletType) &&
        depth == 0 && passed <= kMostLinesBetweenChapters && before->Indent == Indent) {
        result = kConsecutiveChapters;
    } else if (IsAnalysisPass(fc) && depth == 0 && fc.minChapterSize.GetValue() > 0 &&
               StartPosition.line <
                   fc.lastLevel1HeadingPosition.line + fc.minChapterSize.GetValue() &&
               StartPosition.line > kEarliestChapterTooSoon) {
        result = kChapterTooSoon;
    }
    // The earlier line was already accepted as a chapter, so its level records are rolled back as
    // well as its type; otherwise the next number would be compared with a heading that no longer
    // counts.
    if (result == kConsecutiveChapters && before->Type == kChapterHeadingType) {
        RestoreLevels(statistics, depth);
        before->Type = fc.expectNumberedBullets.GetValue() ? kNumberedBulletType : kTextType;
        before->ReportMessage(
            context, "INFO: Ignoring \"heading\" (\"chapters\" too close (consecutive)) : ", 3);
    } else if (result == kChapterTooSoon) {
        // The refused line still becomes the point to measure from, so in a run of close chapters
        // each is compared with the one just before it, not with the last accepted one.
        fc.lastLevel1HeadingPosition = StartPosition;
    }
    if (report && result == kConsecutiveChapters) {
        ReportMessage(context,
                      "INFO: Ignoring \"heading\" (\"chapters\" too close (consectutive): ", 3);
    } else if (report && result == kChapterTooSoon) {
        ReportMessage(context, "INFO: Ignoring \"heading\" (chapters too close) ", 10);
    }
    return result;
}

int SourceLine::CheckContentsSequence(FC& fc, Context& context, int depth, int contentsMode,
                                      int changeTooSmall, int firstAtLevels, int startNumbers,
                                      int noLowerMinimum) {
    const int number = SectionNumber[0];
    const int lastChapter = context.fileState.statistics.headingLevels[0].lastNumber;
    const int markedForFile = fc.contentsListMarkedForFile;
    int result = -1;
    // Inside a contents list, a number that fails to advance shows that the list is over and the
    // real headings begin.
    if (contentsMode && changeTooSmall && (startNumbers || (depth == 0 && number <= 2))) {
        result = kContentsEnd;
    } else if (depth == 0 && lastChapter >= 0) {
        if (number == 1 && number < lastChapter && contentsMode && !markedForFile) {
            result = kContentsEndAtSectionOne;
        } else if (number < lastChapter && !contentsMode && fc.numberedHeadingFound) {
            // After chapter 3, the numbers 4 and 5 go on to the later tests, while 6 exceeds 3 + 2
            // and is refused as too large.
            result = kChapterNumberTooSmall;
        } else if (number > lastChapter + 2) {
            result = kChapterNumberTooLarge;
        }
    } else if (depth == 0 && number > fc.firstSectionNumber.GetValue()) {
        result = kFirstHeaderRejected;
    }
    if (result < 0) {
        if (contentsMode && !fc.insideContentsList && !IsAnalysisPass(fc) && !startNumbers) {
            result = kFirstHeaderRejected;
        } else if (firstAtLevels && !startNumbers) {
            result = kFirstHeaderRejected;
        } else if (firstAtLevels && noLowerMinimum && !markedForFile) {
            const bool expected = fc.expectContentsList.GetValue() && !fc.contentsListFinished;
            result = expected ? kContentsStart : kContentsNotExpected;
        } else {
            // Returns at once, so the reports and the contents-list changes below apply only to
            // results decided in this method.
            return CheckSectionProgression(fc, contentsMode, depth, 1);
        }
    }
    // Reporting is limited to the output pass, but the contents-list state below changes in every
    // pass.
    if (IsOutputPass(fc)) {
        ReportSequence(*this, context, result, depth);
    }
    if (result == kContentsStart) {
        fc.insideContentsList = 1;
    } else if (result == kContentsEnd || result == kContentsEndAtSectionOne ||
               result == kContentsNotExpected) {
        EndContentsList(fc, *this);
    }
    return result;
}

} // namespace vpg
