/*
 * Rates how strongly a line looks pre-formatted, from a neighbouring line and from the line's own
 * shape. GetPreformattedScore first rules out lines that cannot qualify, then takes the score
 * earned from the neighbour, adds a bonus when the blank runs of both lines line up, and lets a
 * higher shape score replace the result. The diagram check comes last and acts only on scores
 * still below 5. NeighbourScore also decides, through its align argument, whether the bonus may be
 * added at all.
 */
#include "engine/lines/LineTypeCode.h"
#include "engine/lines/PreformattedShape.h"
#include "engine/lines/SourceLine.h"
#include "engine/lines/TextMeasureStore.h"
#include "foundation/LineStatistics.h"
#include "policies/AlignmentPolicy.h"
#include "policies/FC.h"

namespace vpg {

namespace {

constexpr int kJustifiedText = 4;
constexpr double kAlignedRatio = 0.8;
constexpr int kAlignedRuns = 4;

bool IsDefinitionTagType(int type) {
    return type == 1035 || type == 1036 || type == 1037;
}

bool IsNumberedOrUnderlinedHeading(int type) {
    return (type >= 101 && type <= 106) || (type >= 111 && type <= 116);
}

// The indentation from which a neighbour counts as deeply indented.
int DeepIndent(const FC& fc) {
    // With a last indent position of 8 the threshold is 12; without positions it is 6.
    const int count = fc.indentPositionCount;
    return count > 0 ? fc.indentPositions[count - 1] + 4 : 6;
}

// The -1 lets every indentation of 0 or more pass the comparison in NeighbourScore when no
// positions are known.
int FirstIndentPosition(const FC& fc) {
    return fc.indentPositionCount > 0 ? fc.indentPositions[0] : -1;
}

// The score that the line before earns this line: 0-9, or -1 when two blank
// lines in a row make the score 0.
int NeighbourScore(const FC& fc, const SourceLine& line, const SourceLine& other, bool& align) {
    const int deep = DeepIndent(fc);
    align = true;
    if (other.Type == kBlankType && line.Type == kBlankType) {
        return -1;
    }
    if (other.HasFlag(Preformatted)) {
        int kind = other.PreformattedKind;
        const SourceLine* before = other.pGetPrevious();
        if (other.Type == kHeaderNullType && before != nullptr &&
            IsNumberedOrUnderlinedHeading(before->Type)) {
            kind = 0;
        }
        // A kind of 9 earns 7, and kinds of 2 or less earn 0.
        int score = kind - 2 > 0 ? kind - 2 : 0;
        // Text at exactly the same deep indentation continues the block, so it gets at least 7 and
        // needs no alignment bonus.
        if (line.Type == kTextType && other.Indent >= deep && other.Indent == line.Indent &&
            line.Indent > FirstIndentPosition(fc)) {
            align = false;
            return score < 7 ? 7 : score;
        }
        if (line.Indent >= deep && score <= 3) {
            return 3;
        }
        // The bonus is 3, so a score of 6 can reach 9 but a score of 7 or more stays as it is.
        align = score <= 6;
        return score;
    }
    const SourceLine* p2 = other.pGetPrevious();
    if (p2 == nullptr) {
        return 0;
    }
    if (p2->Type == kBlankType && line.Type == kBlankType) {
        return -1;
    }
    // The neighbour is not pre-formatted itself, but deep text may still continue a block that
    // lies one line further back, or two in the next test.
    if (p2->HasFlag(Preformatted) && other.Type == kTextType && p2->Indent >= deep &&
        other.Indent >= deep) {
        return 3;
    }
    const SourceLine* p3 = p2->pGetPrevious();
    if (p3 != nullptr && p3->HasFlag(Preformatted) && p2->Type == kTextType &&
        other.Type == kTextType && p3->Indent >= deep && p2->Indent >= deep &&
        other.Indent >= deep) {
        return 3;
    }
    return 0;
}

} // namespace

int SourceLine::GetPreformattedScore(FC& fc, SourceLine* other, int mode) {
    if (Indent + GetLength() > fc.maxLengthOfCandidateTableLines.GetValue()) {
        return 0;
    }
    if (HasFlag(InHtmlSection) || IsDefinitionTagType(TagType)) {
        return 0;
    }
    int score = 0;
    bool align = true;
    if (other != nullptr) {
        score = NeighbourScore(fc, *this, *other, align);
        if (score < 0) {
            return 0;
        }
    }
    const ScoreMeasures measures = GetScoreMeasures(fc, other);
    // Both limits are strict: 4 of 5 runs give exactly 0.8 and earn nothing, while 5 of 5 earn the
    // bonus.
    if (other != nullptr && align && measures.alignment.Ratio() > kAlignedRatio &&
        measures.alignment.runs > kAlignedRuns) {
        score += 3;
    }
    const int justified = fc.textJustification.GetValue() == kJustifiedText ? 1 : 0;
    const int shapeScore =
        ScoreLineShape(measures.shape, Indent, fc.pageWidth.GetValue(), justified, mode);
    // The two scores are not added up; the stronger evidence wins.
    if (shapeScore > score) {
        score = shapeScore;
    }
    if (fc.lookForDiagrams.GetValue() && score < 5 && other != nullptr && measures.otherSymbol) {
        if (IsSymbolLine(AnalysisText)) {
            score = 7;
        } else if (EndColumn == 1) {
            score = 5;
        }
    }
    return score;
}

} // namespace vpg
