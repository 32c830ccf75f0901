/*
 * Judges whether the section number read into a line follows on from the last heading numbers, and
 * words the message for one that does not. CheckSectionProgression walks the levels from the top:
 * equal numbers lead on to the next level, one step up marks the number as continuing, and the
 * first other difference goes to JudgeChange, which settles the result. In the output pass
 * ReportProgression can then report it, using the two append functions to write numbers as text.
 * SectionNumber must already hold the line's number, and depth must be below kSectionLevels.
 */
#include "engine/context/AnalysisStatistics.h"
#include "engine/context/Context.h"
#include "engine/lines/HeadingChecks.h"
#include "engine/lines/LinePassState.h"
#include "engine/lines/SourceLine.h"
#include "policies/FC.h"

#include <algorithm>

namespace vpg {

namespace {

enum class Phase { Equal, Different, Incremented };

// The judgement of a level whose number differs from the last one and is
// not the next one.
int JudgeChange(int number, int last, int level, int depth) {
    if (number < 0 || last < 0) {
        return kNumberAccepted;
    }
    // After chapter 3, chapter 5 is still accepted, 6 is too large and 2 too small; the caller has
    // already dealt with 4.
    if (depth == 0) {
        if (number < last) {
            return kChapterNumberTooSmall;
        }
        return number > last + 2 ? kChapterNumberTooLarge : kNumberAccepted;
    }
    if (number > last + 2) {
        return kChangeTooLarge;
    }
    // One skipped number counts as a missing section only at the line's own level: 1.5 after 1.3
    // lacks 1.4, while 3.1 after 1.3 is too large a change.
    if (number == last + 2) {
        return level == depth ? kMissingSection : kChangeTooLarge;
    }
    return number == last ? kRepeatedSection : kChangeTooSmall;
}

// The levels compared: the line's own, or in the later passes every
// recognised level.
int LastLevelCompared(FC& fc, int depth) {
    // Looking past depth tells a shorter number from a repeated one: after 2.3, "2" matches the
    // first level, then sets -1 against 3 and is accepted instead of counting as repeated.
    if (!IsAnalysisPass(fc) && fc.recognisedHeadingLevels >= 1) {
        return std::min(fc.recognisedHeadingLevels, kSectionLevels) - 1;
    }
    return depth;
}

void ReportProgression(SourceLine& line, FC& fc, int result, int depth) {
    Context* context = fc.pGetContext();
    const AnalysisStatistics* statistics = pGetStatistics(fc);
    if (context == nullptr || statistics == nullptr) {
        return;
    }
    String& message = line.workMessage;
    const char* ignoring = nullptr;
    switch (result) {
    case kChangeTooLarge:
        ignoring = "INFO: Ignoring \"heading\" (change too large) : ";
        break;
    case kChangeTooSmall:
        ignoring = "INFO: Ignoring \"heading\" (change too small) : ";
        break;
    case kChapterNumberTooSmall:
        ignoring = "INFO: Ignoring \"heading\" (chapter number too small): ";
        break;
    case kChapterNumberTooLarge:
        ignoring = "INFO: Ignoring \"heading\" (chapter number too large): ";
        break;
    case kRepeatedSection:
        if (depth == 0) {
            return;
        }
        ignoring = "INFO: Repeated section number detected : ";
        break;
    default:
        break;
    }
    if (ignoring != nullptr) {
        message = ignoring;
        AppendSectionNumber(message, line.SectionNumber, depth, 1);
        message.Append(" in ");
        AppendLastSectionNumbers(message, *statistics);
    } else if (result == kFirstSubHeaderNotOne) {
        message = "INFO: Reject first sub-header of ";
        AppendSectionNumber(message, line.SectionNumber, depth, 0);
    } else if (result == kMissingSection) {
        message = "WARNING: Missing section number detected between ";
        AppendLastSectionNumbers(message, *statistics);
        message.Append(" and ");
        AppendSectionNumber(message, line.SectionNumber, depth, 1);
    } else {
        message = "PROGRAM ERROR: Unknown progression error for ";
        AppendSectionNumber(message, line.SectionNumber, depth, 0);
    }
    // The copy keeps the text apart from workMessage, which belongs to the very line that
    // ReportMessage runs on.
    const String text(message);
    line.ReportMessage(*context, text.GetText(), 7);
}

} // namespace

void AppendSectionNumber(String& text, const int* numbers, int depth, int quoted) {
    if (quoted) {
        text.Append("\"");
    }
    for (int i = 0; i <= depth && i < kSectionLevels; ++i) {
        if (i > 0) {
            text.Append(".");
        }
        text += numbers[i];
    }
    if (quoted) {
        text.Append("\"");
    }
}

void AppendLastSectionNumbers(String& text, const AnalysisStatistics& statistics) {
    bool first = true;
    for (const HeadingLevelStatistics& level : statistics.headingLevels) {
        // Unseen levels are left out, and first, not the position in the array, decides on the
        // point: 2, unseen, 4 gives "2.4".
        if (level.lastNumber < 0) {
            continue;
        }
        if (!first) {
            text.Append(".");
        }
        text += level.lastNumber;
        first = false;
    }
}

int SourceLine::CheckSectionProgression(FC& fc, int contentsMode, int depth, int report) {
    const AnalysisStatistics* statistics = pGetStatistics(fc);
    if (statistics == nullptr) {
        return kNumberAccepted;
    }
    const int last = LastLevelCompared(fc, depth);
    Phase phase = Phase::Equal;
    int result = kRepeatedSection;
    for (int i = 0; i <= last; ++i) {
        // A level below the line's own counts as -1, the same value as a level not yet seen, so
        // the two match.
        const int number = i <= depth ? SectionNumber[i] : -1;
        const int lastNumber = statistics->headingLevels[i].lastNumber;
        if (phase == Phase::Equal && number == lastNumber) {
            continue;
        }
        if (phase == Phase::Incremented) {
            // After an increment only the line's own level is still checked: when 1 has had no
            // sections, 2.2 is refused because 2.1 has not come, while 2.1 passes.
            if (i == depth && depth > 0 && lastNumber == -1 && number > 1) {
                result = kFirstSubHeaderNotOne;
                break;
            }
            continue;
        }
        // As an unseen level holds -1, a first number of 0 also counts as an increment.
        if (number == lastNumber + 1) {
            phase = Phase::Incremented;
            continue;
        }
        phase = Phase::Different;
        result = JudgeChange(number, lastNumber, i, depth);
        break;
    }
    // result still has its starting value when the loop reached no verdict. Only then does an
    // increment mean acceptance, so kFirstSubHeaderNotOne survives.
    if (phase == Phase::Incremented && result == kRepeatedSection) {
        result = kNumberAccepted;
    }
    // Changed before the report, so the message too speaks of a change too small.
    if (contentsMode && result == kChapterNumberTooSmall) {
        result = kChangeTooSmall;
    }
    if (report && result != kNumberAccepted && IsOutputPass(fc)) {
        ReportProgression(*this, fc, result, depth);
    }
    // Repeated and missing sections become accepted only after the report, so they can be
    // announced and still count as headings in sequence.
    return result == kRepeatedSection || result == kMissingSection ? kNumberAccepted : result;
}

} // namespace vpg
