/*
 * Decides whether a line is an underlined heading, a numbered heading, a contents entry or none of
 * these, and returns the type number, or 0. Underlined candidates are judged by indentation alone,
 * while numbered ones pass sequence checks and, outside the analysis pass, must fit the indent of
 * their level's style. The passes share state in the policy set and the file's statistics: the
 * last numbers and kinds per level, and whether a contents list is open. The last-number records
 * change only once a line is accepted, so later lines are compared with accepted numbers.
 */
#include "engine/context/AnalysisStatistics.h"
#include "engine/context/Context.h"
#include "engine/lines/BulletMarks.h"
#include "engine/lines/HeadingChecks.h"
#include "engine/lines/LinePassState.h"
#include "engine/lines/LineTypeCode.h"
#include "engine/lines/SourceLine.h"
#include "policies/FC.h"

#include <cstdlib>

namespace vpg {

namespace {

constexpr int kChapterHeadingType = 101;
constexpr int kContentsEntryType = 151;
constexpr int kUnderlinedHeadingType = 111;
// 1700 is still accepted at any level and 1701 refuses the line.
constexpr int kLargestSectionNumber = 1700;
constexpr int kPrefixCharacterWeight = 4;

// Before any heading has been seen (last type 0) the answer is also yes, so the first number of a
// file may open a contents list. Outside the analysis pass a list marked for the file switches the
// mode off altogether.
int IsContentsMode(FC& fc, const Tracker& tracker) {
    if (!IsAnalysisPass(fc) && fc.contentsListMarkedForFile) {
        return 0;
    }
    return tracker.insideContentsList || (fc.insideContentsList && !fc.contentsListMarkedForFile) ||
           fc.lastHeadingType == 0 || IsContentsEntryType(fc.lastHeadingType);
}

bool IsUnderlineIndentAcceptable(FC& fc, Context& context, const SourceLine& line, int u) {
    if (IsAnalysisPass(fc) || !fc.checkIndentationForConsistency.GetValue()) {
        return true;
    }
    const bool centred = line.HasFlag(Centred);
    // An indent seen at least three times for this underline class becomes the rule, and an
    // uncentred line must match it exactly. With fewer sightings the page geometry below decides.
    ValueDistribution& indents = context.fileState.statistics.underlinedLevels[u].indents;
    const DistributionEntry* usual = indents.GetByRank(1);
    if (usual != nullptr && usual->count > 2) {
        return centred || line.Indent == usual->value;
    }
    // Half the difference between the right and left margins, that is, how far the text stands
    // from the centre. With a page width of 80, an indent of 20 and an end column of 50 it is 5,
    // which passes both limits below.
    const int f = std::abs((fc.pageWidth.GetValue() - line.EndColumn - line.Indent) / 2);
    // When underlined headings are expected the tolerance is wider: less than 8 off centre or an
    // indent up to 6, instead of 6 and 4.
    if (fc.expectUnderlinedHeadings.IsSet()) {
        return centred || f < 8 || line.Indent <= 6;
    }
    return centred || f < 6 || line.Indent <= 4;
}

int UnderlinedHeadingType(SourceLine& line, FC& fc, Context& context, const Tracker& tracker,
                          int u) {
    if (tracker.allow[AllowUnderlinedHeadings] &&
        IsUnderlineIndentAcceptable(fc, context, line, u)) {
        return kUnderlinedHeadingType + u;
    }
    if (IsOutputPass(fc)) {
        line.ReportMessage(context, "INFO: rejecting underlined heading (wrong indent)", 2);
    }
    return 0;
}

void EndContentsList(FC& fc, SourceLine& line) {
    fc.insideContentsList = 0;
    fc.contentsListFinished = 1;
    line.SetFlag(InContentsList, 0);
}

// The numbering checks of a line outside a tagged contents list: true when
// they accept it.
bool PassesNumberingChecks(SourceLine& line, FC& fc, Context& context, int depth,
                           int contentsMode) {
    int result = line.CheckSectionProgression(fc, contentsMode, depth, 0);
    // Kept now because the next check overwrites result. A change that is too small does not
    // refuse the line by itself; it is passed on to the contents sequence check, which weighs it
    // with the other flags.
    const int changeTooSmall = result == kChangeTooSmall ? 1 : 0;
    // Only levels 0 to depth are looked at. This refusal leaves the Ambiguous flag alone, unlike
    // the one at the end.
    for (int i = 0; i <= depth; ++i) {
        if (line.SectionNumber[i] > kLargestSectionNumber) {
            return false;
        }
    }
    // These two results skip the remaining checks and go straight to the refusal at the end.
    if (result != kChangeTooLarge && result != kChapterNumberTooLarge) {
        result = line.CheckChaptersTooClose(fc, context, depth, contentsMode, 1);
    }
    if (result == kNumberAccepted) {
        int firstAtLevels = 0;
        int startNumbers = 0;
        int noLowerMinimum = 0;
        line.GetSequenceFlags(fc, depth, firstAtLevels, startNumbers, noLowerMinimum);
        result = line.CheckContentsSequence(fc, context, depth, contentsMode, changeTooSmall,
                                            firstAtLevels, startNumbers, noLowerMinimum);
        // A number that starts or ends a contents list is still a usable number, so these results
        // count as accepted too.
        if (result == kNumberAccepted || result == kContentsStart || result == kContentsEnd ||
            result == kContentsEndAtSectionOne || result == kContentsNotExpected) {
            return true;
        }
    }
    line.SetFlag(Ambiguous, 1);
    return false;
}

void WidenLevelRanges(SourceLine& line, AnalysisStatistics& statistics, int depth) {
    for (int i = 0; i <= depth; ++i) {
        HeadingLevelStatistics& level = statistics.headingLevels[i];
        const int number = line.SectionNumber[i];
        // A negative minimum means no number has been recorded for the level yet.
        if (level.minimumNumber < 0 || number < level.minimumNumber) {
            level.minimumNumber = number;
        }
        if (number > level.maximumNumber) {
            level.maximumNumber = number;
        }
    }
    const SourceLine* before = line.pGetPrevious();
    const int chapter = line.SectionNumber[0];
    // The bounds on chapter also keep the index into sectionCounts in range. Only a single-level
    // number after a blank line counts.
    if (depth == 0 && before != nullptr && before->Type == kBlankType && chapter > 1 &&
        chapter < kHeadingLevels) {
        int& count = statistics.sectionCounts[chapter];
        // A negative count stands for none so far, so the first sighting gives 1 and the next 2.
        count = count < 0 ? 1 : count + 1;
    }
}

void ReportWrongIndent(SourceLine& line, Context& context, const char* kind, int depth,
                       int styleIndent) {
    String& message = line.workMessage;
    message = "INFO: Ignoring \"";
    message.Append(kind);
    message.Append("\" at \"wrong\" indentation : ");
    AppendSectionNumber(message, line.SectionNumber, depth, 1);
    message.Append(" in ");
    AppendLastSectionNumbers(message, context.fileState.statistics);
    message.Append(" at ");
    message += line.Indent;
    message.Append(" instead of ");
    message += styleIndent;
    // The message is built in one of the line's own work strings, so a copy is passed and the text
    // does not depend on what the call does with that string.
    const String text(message);
    line.ReportMessage(context, text.GetText(), 2);
}

// A style indent of -1 stands for any column.
int IndentOffset(FC& fc, const SourceLine& line, int styleIndent) {
    // An offset of 0 lies inside every range the callers test, so switching the check off accepts
    // any column.
    if (!fc.checkIndentationForConsistency.GetValue() || styleIndent < 0) {
        return 0;
    }
    return line.Indent - styleIndent;
}

// The type of an accepted number in the contents and output passes: the
// indentation must fit the style of its level.
int TypeAtStyleIndent(SourceLine& line, FC& fc, Context& context, int depth, bool entry,
                      int allowedInText) {
    if (entry) {
        const int styleIndent = fc.contentsStyles[depth].indent;
        // One column either side is allowed: a style indent of 4 accepts 3, 4 and 5.
        if (std::abs(IndentOffset(fc, line, styleIndent)) < 2) {
            return kContentsEntryType + depth;
        }
        if (IsOutputPass(fc)) {
            ReportWrongIndent(line, context, "contents line", depth, styleIndent);
        }
        return 0;
    }
    const int styleIndent = fc.headingStyles[depth].indent;
    const int a = IndentOffset(fc, line, styleIndent);
    // Headings may stand further left than right. With a style indent of 4, deeper levels accept
    // columns 2 to 5 and chapters only 3 and 4.
    if (!((depth > 0 && a >= -2 && a <= 1) || (depth == 0 && a >= -1 && a <= 0))) {
        ReportWrongIndent(line, context, "heading", depth, styleIndent);
        return 0;
    }
    // Only chapter numbers are refused inside running text; a deeper number such as 2.1 passes
    // here whatever allowedInText says.
    if (depth == 0 && !allowedInText) {
        if (IsOutputPass(fc)) {
            line.ReportMessage(context, "INFO: Ignoring \"heading\" embedded in text", 4);
        }
        return 0;
    }
    return kChapterHeadingType + depth;
}

void KeepLevelRecords(FC& fc, SourceLine& line, AnalysisStatistics& statistics, int depth,
                      bool entry, bool taggedList) {
    // Levels below the accepted one are reset. After 2.3, an accepted 3 leaves level 0 with last
    // number 3 and previous 2, and level 1 back at -1, so the next 3.1 is not compared with the
    // old 3. A tagged list updates the kinds but leaves the numbers alone, so its entries do not
    // disturb the heading sequence.
    for (int i = 0; i < kHeadingLevels; ++i) {
        HeadingLevelStatistics& level = statistics.headingLevels[i];
        if (i <= depth && !IsAnalysisPass(fc)) {
            level.previousKind = level.lastKind;
            level.lastKind = entry ? 1 : 0;
        }
        if (taggedList) {
            continue;
        }
        if (i <= depth) {
            level.previousLastNumber = level.lastNumber;
            level.lastNumber = line.SectionNumber[i];
        } else {
            level.lastNumber = -1;
            level.previousLastNumber = -1;
        }
    }
}

// What the analysis pass learns of an accepted number: where the last
// chapter stood, the decoration around the number and the prefix word of a
// second- or third-word heading.
void LearnFromHeading(SourceLine& line, FC& fc, AnalysisStatistics& statistics, int type, int depth,
                      int wordNumber, bool entry) {
    if (type == kChapterHeadingType) {
        fc.lastLevel1HeadingPosition = line.StartPosition;
    }
    String& trimmed = line.workTrimmed;
    // A copy is trimmed so that the line keeps its leading blanks.
    trimmed = line;
    trimmed.Trim(0, nullptr);
    String& word = line.workCurrentWord;
    trimmed.GetField(wordNumber, ' ', word);
    char separator = '.';
    StripBulletDecoration(fc, word, separator, 1);
    // With the number in the first word there is no prefix word to learn.
    if (wordNumber <= 1) {
        return;
    }
    String& prefix = line.workFirstWord;
    trimmed.GetField(1, ' ', prefix);
    HeadingLevelStatistics& level =
        entry ? statistics.contentsLevels[depth] : statistics.headingLevels[depth];
    ++level.secondWordHeadings;
    // The cast keeps characters above 127 from becoming negative.
    const unsigned char first = static_cast<unsigned char>(line.GetText()[0]);
    // Each such heading adds its prefix word four times, so it weighs as four sightings in the
    // distribution.
    for (int i = 0; i < kPrefixCharacterWeight; ++i) {
        level.prefixWords.Add(first, prefix.GetText());
    }
}

int NumberedHeadingType(SourceLine& line, FC& fc, Context& context, const Tracker& tracker,
                        const String& word, char separator, int wordNumber, int contentsMode,
                        int allowedInText) {
    int depth = 0;
    int valid = 0;
    line.ReadSectionNumber(fc, word, separator, depth, valid);
    // A number can be read as valid and still have a negative last part; it is refused, since the
    // statistics use negative values for "not set".
    if (!valid || line.SectionNumber[depth] < 0) {
        return 0;
    }
    // With 2 recognised levels, depths 0 and 1 pass and depth 2 is refused; 0 sets no limit. The
    // analysis pass looks at every level.
    if (!IsAnalysisPass(fc) && fc.recognisedHeadingLevels > 0 &&
        depth >= fc.recognisedHeadingLevels) {
        return 0;
    }
    AnalysisStatistics& statistics = context.fileState.statistics;
    const bool taggedList = tracker.insideContentsList != 0;
    // Inside a tagged list the tag already settles that the line is an entry, so neither the
    // sequence checks nor the level ranges apply.
    if (!taggedList) {
        if (!PassesNumberingChecks(line, fc, context, depth, contentsMode)) {
            return 0;
        }
        WidenLevelRanges(line, statistics, depth);
    }
    // Evaluated after the numbering checks, which are given the policy set and whose results
    // include the start and end of a contents list.
    const bool entry = taggedList || (fc.insideContentsList && !fc.contentsListMarkedForFile);
    int type = entry ? kContentsEntryType + depth : kChapterHeadingType + depth;
    // The analysis pass takes the type from the depth alone; later passes can still refuse the
    // line for its indent.
    if (!IsAnalysisPass(fc)) {
        type = TypeAtStyleIndent(line, fc, context, depth, entry, allowedInText);
        if (type == 0) {
            return 0;
        }
    }
    if (entry) {
        fc.lastContentsEntryPosition = line.StartPosition;
    } else {
        // Reached with the list still open only when contentsListMarkedForFile is set, since
        // otherwise an open list would have made the line an entry.
        if (fc.insideContentsList) {
            EndContentsList(fc, line);
        }
        fc.numberedHeadingFound = 1;
    }
    KeepLevelRecords(fc, line, statistics, depth, entry, taggedList);
    if (IsAnalysisPass(fc)) {
        LearnFromHeading(line, fc, statistics, type, depth, wordNumber, entry);
    }
    return type;
}

} // namespace

int SourceLine::GetHeadingType(FC& fc, Context& context, String& word, int wordNumber,
                               int underlineClass, int allowedInText) {
    workComponent.Clear();
    workSectionText.Clear();
    const Tracker& tracker = *context.pGetTracker();
    const int contentsMode = IsContentsMode(fc, tracker);
    char separator = '.';
    // Both word and separator may be changed here; the numbered path below reads the section
    // number with these values.
    StripBulletDecoration(fc, word, separator, 0);
    // A class of 0 or more means an underlined line, and it settles the answer: a refused
    // underlined heading is not tried as a numbered one. The class is added to 111, so class 2
    // gives type 113.
    if (underlineClass >= 0) {
        return UnderlinedHeadingType(*this, fc, context, tracker, underlineClass);
    }
    if (!tracker.allow[AllowNumberedHeadings]) {
        return 0;
    }
    return NumberedHeadingType(*this, fc, context, tracker, word, separator, wordNumber,
                               contentsMode, allowedInText);
}

} // namespace vpg
