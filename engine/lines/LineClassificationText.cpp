/*
 * Judges one line from its own texts and from the summaries of the lines before and after it.
 * Blank lines and form feeds get a type; the other steps record their findings as flags, a kind or
 * state in fc_. RemoveChangeBar has to come before JudgePreformatted, which skips a line flagged
 * ChangeBar, and before JudgeCentring, which needs the columns as they stand without the bar.
 */
#include "engine/context/Context.h"
#include "engine/directives/TagScanning.h"
#include "engine/lines/LineClassification.h"
#include "engine/lines/LineTypeCode.h"
#include "engine/lines/SourceLine.h"
#include "policies/FC.h"

#include <cstdlib>

namespace vpg {

namespace {

constexpr int kContentsListEndDistance = 8;

const char* const kContentsStartWords[] = {"Table of Contents", "Index of", "Contents",
                                           "C O N T E N T S"};

bool FollowsBullet(const StatementSummary& previous) {
    return previous.IsBullet || previous.IsBulletBlank;
}

// EndColumn is one past the last character that is not a blank, so "  ab  " gives Indent 2 and
// EndColumn 4. A line of blanks alone gets 0 for both.
void MeasureColumns(SourceLine& line) {
    const char* text = line.GetText();
    int end = line.GetLength();
    while (end > 0 && text[end - 1] == ' ') {
        --end;
    }
    int indent = 0;
    while (text[indent] == ' ') {
        ++indent;
    }
    line.EndColumn = end;
    line.Indent = end == 0 ? 0 : indent;
}

// The position of the one change bar of the text when it stands at its very
// start or end (with a blank beside it), else -1.
int FindChangeBar(const String& text) {
    if (text.CountChar('|') != 1) {
        return -1;
    }
    const int length = text.GetLength();
    // The first pattern found settles the answer. In "text |" only " |" is found, at 4; 4 + 2
    // equals the length 6, so 5 is returned. "a | b" ends at the first pattern with -1.
    for (const char* bar : {"| ", " |"}) {
        int position = -1;
        if (!text.Find(0, bar, position, 1, 0)) {
            continue;
        }
        if (position == 0 || position + 2 == length) {
            return bar[0] == '|' ? position : position + 1;
        }
        return -1;
    }
    return -1;
}

void BlankOutBar(String& text) {
    text.ReplaceChar(0, '|', ' ', 1);
}

// Zero when the left and right margins are equal: at width 80, indent 30 and end 50 give 0, while
// indent 10 and end 50 give 20.
int Deviation(int indent, int endColumn, int pageWidth) {
    return std::abs(indent + endColumn - pageWidth);
}

} // namespace

bool LineClassification::ClassifyBlankLine() {
    if (line_.workWordSource.GetLength() > 0 && line_.GetLength() > 0) {
        return false;
    }
    if (tracker_->listDepth > 0 && (prev_.IsBullet || prev_.IsBulletBlank || prev_.IsListItem)) {
        if (line_.TagText.GetLength() == 0) {
            line_.Type = kBulletBlankType;
        } else {
            String& start = line_.workClassifyText;
            start = fc_.startTagDelimiter.GetText();
            start.Append("HTML");
            String rest;
            ScanLineForTags(fc_, &context_, start.GetText(),
                            fc_.endTagDelimiter.GetText().GetText(), nullptr, nullptr,
                            line_.TagText, rest);
            rest.Trim(0, nullptr);
            line_.Type =
                rest.GetLength() == 0 ? kBulletBlankWithCommentType : kBulletBlankWithTagsType;
        }
    } else {
        line_.Type = kBlankType;
    }
    if (analysisPass_) {
        ++context_.fileState.statistics.blankLines;
    }
    // False after a bullet does not mean that the line has text: Type has already been set by
    // then.
    return !FollowsBullet(prev_);
}

bool LineClassification::ClassifyFormFeed() {
    if (line_.GetLength() != 1 || line_.GetText()[0] != '\f') {
        return false;
    }
    line_.Type = kFormFeedType;
    return !FollowsBullet(prev_);
}

void LineClassification::FollowContentsList() {
    // The pre-processor notes a start-of-contents-list directive line it has
    // read: from then on the list is marked by directives.
    const int markedByDirectives = fc_.contentsSeen;
    if (markedByDirectives) {
        context_.fileState.statistics.contentsListFound = 1;
    }
    if (markedByDirectives || fc_.contentsListMarkedForFile) {
        return;
    }
    if (!fc_.insideContentsList && !fc_.contentsListFinished && fc_.expectContentsList.GetValue()) {
        // The current text is trimmed: its indentation tells the column.
        for (const char* word : kContentsStartWords) {
            if (line_.Indent == 0 && line_.StartsWith(word, 0)) {
                fc_.insideContentsList = 1;
                break;
            }
        }
    }
    const LinePosition& lastEntry = fc_.lastContentsEntryPosition;
    if (!fc_.contentsListFinished &&
        context_.fileState.statistics.headingLevels[0].lastNumber > 0 && lastEntry.IsSet() &&
        line_.StartPosition.line >= lastEntry.line + kContentsListEndDistance) {
        fc_.insideContentsList = 0;
        fc_.contentsListFinished = 1;
        line_.SetFlag(InContentsList, 0);
    }
}

void LineClassification::RemoveChangeBar() {
    if (FindChangeBar(line_.AnalysisText) < 0) {
        return;
    }
    if (analysisPass_) {
        ++context_.fileState.statistics.changeBarLines;
    }
    line_.SetPreformatted(fc_, 0);
    line_.SetFlag(PreformattedCandidate, 0);
    line_.SetFlag(ChangeBar, 1);
    line_.PreformattedKind = 0;
    line_.EditEveryText(BlankOutBar);
    // Blanking the bar moves the edges: "| text" goes from Indent 0 to 2, and "text |" from
    // EndColumn 6 to 4.
    MeasureColumns(line_);
}

void LineClassification::JudgePreformatted() {
    if (!preformatted_ || !fc_.lookForPreformattedText.GetValue() || line_.HasFlag(ChangeBar) ||
        line_.HasFlag(InUserRegion) || line_.HasFlag(InHtmlSection)) {
        return;
    }
    const int score = line_.GetPreformattedScore(fc_, prev_.Line, 0);
    if (score > 0) {
        line_.SetFlag(PreformattedCandidate, 1);
        line_.SetPreformatted(fc_, 1);
        line_.PreformattedKind = score;
    }
}

void LineClassification::JudgeCentring() {
    const int width = fc_.pageWidth.GetValue();
    const int tolerance = fc_.automaticCentringTolerance.GetValue();
    const SourceLine* next = next_.Line;
    const bool permits = next_.Type == kBlankType || next_.Type == kNoType ||
                         (next != nullptr && next->GetLength() == 0) ||
                         Deviation(next_.Indent, next_.EndColumn, width) < tolerance;
    // If the next line is neither blank, absent nor nearly centred itself, this line gets no mark
    // and the line before loses the one it had.
    if (!permits) {
        if (prev_.Centred) {
            prev_.Line->SetFlag(Centred, 0);
        }
        return;
    }
    int end = line_.AnalysisText.GetLength();
    while (end > 0 && line_.AnalysisText.GetText()[end - 1] == ' ') {
        --end;
    }
    // The comparison is strict, so a tolerance of 0 centres nothing. At width 80 and tolerance 4,
    // indent 30 and end 52 deviate by 2 and pass. Only the first line of a run needs the blank
    // line before it and the indent above 6.
    if (Deviation(line_.Indent, end, width) < tolerance &&
        (prev_.Centred || (line_.Indent > 6 && prev_.Type == kBlankType))) {
        line_.SetFlag(Centred, 1);
    }
}

} // namespace vpg
