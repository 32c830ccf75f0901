/*
 * Feeds the measurements of each line into the document's statistics: indentation by line type,
 * line lengths and the indents of paragraph openings. CollectStatistics compares a line with the
 * previous indent and type kept in the statistics, and looks ahead to the next line, so lines must
 * arrive in document order with the next line's Type and Indent already set.
 */
#include "engine/context/AnalysisStatistics.h"
#include "engine/context/Context.h"
#include "engine/lines/LineTypeCode.h"
#include "engine/lines/SourceLine.h"
#include "foundation/InRange.h"
#include "policies/FC.h"

namespace vpg {

namespace {

// The indentation of a counted line by its type.
void AddIndentation(FC& fc, AnalysisStatistics& statistics, int type, int indent) {
    // The last digit of the type is the level, stored from 0: type 103 goes to headingLevels[2].
    if (InRange(type, 101, 106)) {
        statistics.headingLevels[type - 101].indents.Add(indent, nullptr);
        ++statistics.numberedHeadings;
    } else if (InRange(type, 111, 116)) {
        statistics.underlinedLevels[type - 111].indents.Add(indent, nullptr);
        ++statistics.underlinedHeadings;
    } else if (InRange(type, 151, 156)) {
        statistics.contentsLevels[type - 151].indents.Add(indent, nullptr);
    } else if (type == kCapitalisedHeadingType || type == kEmbeddedHeadingType ||
               InRange(type, 131, 136) || InRange(type, 211, 215)) {
        return;
    } else {
        // With indentation switched off the line still counts, but with an indent of 0.
        statistics.indents.Add(fc.lookForIndentation.GetValue() ? indent : 0, nullptr);
    }
}

// Detects a first-line indent: a line indented by 1 to 9 after unindented text or a blank,
// followed by a text line with less indent or by nothing. Indents of 0, 3, 0 qualify; 0, 3, 3 do
// not, since the whole block is then indented.
bool StartsIndentedParagraph(const SourceLine& line, const AnalysisStatistics& statistics) {
    const int previousType = statistics.previousLineType;
    if (statistics.previousIndent != 0 ||
        !(previousType == kTextType || previousType == kBlankType ||
          previousType == kBulletBlankType || previousType == kBulletBlankWithTagsType)) {
        return false;
    }
    if ((line.Type != kTextType && line.Type != kNewParagraphType) || line.Indent < 1 ||
        line.Indent > 9) {
        return false;
    }
    const SourceLine* next = line.pGetNext();
    return next == nullptr || (next->Type == kTextType && next->Indent < line.Indent);
}

} // namespace

void SourceLine::CollectStatistics(FC& fc, Context& context) {
    if (Type == kEndMarkerType) {
        return;
    }
    AnalysisStatistics& statistics = context.fileState.statistics;
    const bool counted = !HasFlag(InUserRegion);
    if (counted) {
        AddIndentation(fc, statistics, Type, Indent);
        statistics.lineLengths.Add(EndColumn, nullptr);
    }
    // Preformatted lengths are taken inside user regions too, unlike the other figures.
    if (HasFlag(Preformatted)) {
        statistics.rollOutLengths.Add(EndColumn, nullptr);
    }
    if (counted && fc.ruleSet != 1 && fc.ruleSet != 2 &&
        StartsIndentedParagraph(*this, statistics)) {
        statistics.paragraphIndents.Add(Indent, nullptr);
    }
    // Updated last, because the paragraph test above needs the values of the line before.
    // Uncounted lines update them as well; an end marker leaves them alone.
    statistics.previousIndent = Indent;
    statistics.previousLineType = Type;
}

} // namespace vpg
