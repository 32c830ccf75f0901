/*
 * Spreads pre-formatting from one line to its neighbours, first backwards and then forwards.
 * ExtendPreformattedRegion builds a RegionStep for each move; the step reads the next four lines
 * from its anchor, lets the Judge methods set forced_ and boundary_, and has Decide settle whether
 * the nearest line joins. If it does, that line becomes the next anchor, while the starting line
 * stays the measure for indent and end column. A step that does not extend ends its direction, and
 * steps that reach the score test can count against a limit.
 */
#include "engine/lines/LineTypeCode.h"
#include "engine/lines/SourceLine.h"
#include "foundation/InRange.h"
#include "policies/FC.h"

namespace vpg {

namespace {

// The loop goes on while the count is at most 7, so the eighth counted step is the last one in its
// direction.
constexpr int kMostCountedSteps = 7;
// The entries at index 3 are read directly, so this cannot be less than 4.
constexpr int kLookAhead = 4;
constexpr int kMailKind = 7;

// Directive lines that end a region.
bool IsBoundaryTagType(int type) {
    return type == 1001 || type == 1008 || type == 1010 || type == 1011 || type == 1030 ||
           type == 1031 || type == 1032 || type == 1033;
}

// Types that can join only through TextTest. A type that neither this list nor DecideByType names
// stops the extension.
bool IsTextTestType(int type) {
    return type == kTextType || type == kBlankType || type == kNewParagraphType ||
           InRange(type, 111, 116) || type == kCapitalisedHeadingType ||
           type == kEmbeddedHeadingType || InRange(type, 131, 136) ||
           type == kHangingParagraphType || type == kHangingContinuationType ||
           InRange(type, 210, 217) || type == kDefinitionType ||
           type == kDefinitionContinuationType || type == kQuotedType;
}

bool IsPreformattedNeighbour(const SourceLine* line) {
    return line != nullptr && !line->HasFlag(InUserRegion) && line->HasFlag(Preformatted);
}

// One step of the region extension in one direction, from the anchor.
class RegionStep {
public:
    RegionStep(FC& fc, SourceLine& scratch, SourceLine& line, SourceLine& anchor, bool forwards,
               int factor, bool mailMode, bool codeMode)
        : fc_(fc), scratch_(scratch), line_(line), anchor_(anchor), forwards_(forwards),
          factor_(factor), mailMode_(mailMode), codeMode_(codeMode) {
        SourceLine* x = &anchor;
        for (int i = 0; i < kLookAhead; ++i) {
            // Once the chain of lines ends, the remaining entries are null too, so a non-null
            // entry has only non-null ones before it. The loops that switch several lines on rely
            // on this.
            x = x == nullptr ? nullptr : (forwards ? x->pGetNext() : x->pGetPrevious());
            x_[i] = x;
            t_[i] = TypeOf(x);
        }
    }

    void Run() {
        JudgeFactor();
        JudgeRules();
        JudgeGaps();
        JudgeDirective();
        // JudgeMail comes last because it clears boundary_ when a header is near, whatever the
        // earlier tests set.
        if (mailMode_) {
            JudgeMail();
        }
        Decide();
        // A blank anchor from which the region goes no further is switched off again, unless a
        // boundary was met.
        if (!extended_ && !boundary_ && anchor_.Type == kBlankType) {
            anchor_.SetPreformatted(fc_, 0);
        } else if (!extended_ && !boundary_ && forwards_ && anchor_.GetLength() == 0) {
            anchor_.SetPreformatted(fc_, 0);
        }
    }

    bool Extended() const { return extended_; }
    bool Counted() const { return counted_; }
    SourceLine* pGetNextAnchor() const { return x_[0]; }

private:
    int TypeOf(const SourceLine* x) const {
        if (x == nullptr) {
            return kNoType;
        }
        // Going forwards, an empty line counts as blank whatever its Type says.
        return forwards_ && x->GetLength() == 0 ? kBlankType : x->Type;
    }

    void SwitchOn(SourceLine* x) { x->SetPreformatted(fc_, 1); }

    void SwitchOnAsMail(SourceLine* x) {
        x->SetFlag(MailHeader, 1);
        SwitchOn(x);
        x->PreformattedKind = kMailKind;
    }

    void JudgeFactor() {
        // Factor 10 forces the next line in unless it is a heading, a form feed or a new-page tag;
        // other factors leave the choice to the later tests.
        if (factor_ != 10) {
            return;
        }
        if (IsHeadingType(t_[0]) || t_[0] == kFormFeedType || t_[0] == kNewPageTagType) {
            boundary_ = true;
        } else {
            forced_ = true;
        }
    }

    // Backwards, a rule or null line over text under a blank belongs to the region.
    void JudgeRules() {
        const auto rule = [](int t) { return t == kRuleType || t == kHeaderNullType; };
        if (forwards_ || !rule(t_[0]) || t_[1] != kTextType) {
            return;
        }
        // Two orders qualify, read backwards from the anchor: rule, text, blank, or rule, text,
        // rule, blank.
        if (t_[2] == kBlankType || (rule(t_[2]) && t_[3] == kBlankType)) {
            SwitchOn(x_[0]);
            x_[0]->PreformattedKind = 7;
            SwitchOn(x_[1]);
            x_[1]->PreformattedKind = 4;
            forced_ = true;
        }
    }

    void JudgeGaps() {
        const bool twoBlanks = t_[0] == kBlankType && t_[1] == kBlankType;
        // With a factor below 6 two blank lines end the region; from 6 on it takes three.
        if ((factor_ < 6 && twoBlanks) || (factor_ >= 6 && twoBlanks && t_[2] == kBlankType)) {
            boundary_ = true;
        }
        const int t = t_[0];
        if (t != kBlankType &&
            (t == kFormFeedType || t == kNewPageTagType || t == 1018 || InRange(t, 210, 215) ||
             t == kDefinitionContinuationType || t == kHangingContinuationType)) {
            boundary_ = true;
        }
    }

    void JudgeDirective() {
        if (x_[0] != nullptr &&
            (x_[0]->HasFlag(InHtmlSection) || IsBoundaryTagType(x_[0]->TagType))) {
            boundary_ = true;
        }
    }

    void JudgeMail() {
        int first = -1;
        for (int i = 0; i < kLookAhead && first < 0; ++i) {
            if (x_[i] != nullptr && x_[i]->HasFlag(MailHeader)) {
                first = i;
            }
        }
        if (first < 0) {
            boundary_ = true;
            return;
        }
        // Only a header found no nearer than the fourth line leaves the starting line itself
        // untouched.
        if (first < 3) {
            SwitchOn(&line_);
        }
        // With the header at index 2, the two lines before it become mail lines as well, so the
        // block has no gap.
        for (int i = 0; i < first; ++i) {
            SwitchOnAsMail(x_[i]);
        }
        SwitchOn(x_[first]);
        forced_ = true;
        boundary_ = false;
    }

    void Decide() {
        SourceLine* x1 = x_[0];
        if (x1 == nullptr) {
            // Where no line is left, a forced step becomes a boundary, so Run leaves a blank
            // anchor switched on.
            boundary_ = boundary_ || forced_;
            return;
        }
        // Tested before boundary_, so a forced line joins even where another test saw a boundary.
        if (forced_) {
            SwitchOn(x1);
            extended_ = true;
            boundary_ = true;
            return;
        }
        if (boundary_) {
            x1->SetPreformatted(fc_, 0);
            // Only a kind of 6 or more, read after the switch, keeps the boundary; for other kinds
            // Run may still switch a blank anchor off.
            boundary_ = x1->PreformattedKind >= 6;
            return;
        }
        if (x1->PreformattedKind > 5 && t_[0] != kHeaderNullType) {
            boundary_ = true;
            return;
        }
        const int longest = fc_.maxLengthOfCandidateTableLines.GetValue();
        // With a limit of 80, a line ending at column 85 stops the region if the starting line
        // ends at 70, but goes on to the type tests if that one ends at 90.
        if (x1->EndColumn >= longest && x1->EndColumn >= line_.EndColumn) {
            return;
        }
        DecideByType(x1);
    }

    void DecideByType(SourceLine* x1) {
        const int t = t_[0];
        if (IsNumberedHeadingType(t) || t == kEndMarkerType || t == kContentsListType ||
            t == 1001 || t == 1008 || t == 1010 || t == 1011 || InRange(t, 1030, 1033)) {
            boundary_ = true;
        } else if (t == kIgnoredType || t == kHeaderNullType || t == kAppendedNullType ||
                   t == kRuleType) {
            SwitchOn(x1);
            extended_ = true;
        } else if (t == kNoType) {
            // A line of kNoType can join only backwards, and then by its score alone.
            if (!forwards_ && x1->GetPreformattedScore(fc_, &anchor_, 1) > 0) {
                SwitchOn(x1);
                extended_ = true;
            }
        } else if (IsTextTestType(t)) {
            TextTest(x1);
        }
    }

    void SwitchFirstThree() {
        for (int i = 0; i < 3; ++i) {
            SwitchOn(x_[i]);
        }
        extended_ = true;
    }

    void TextTest(SourceLine* x1) {
        const int t = t_[0];
        const bool heading =
            (t == kCapitalisedHeadingType && fc_.expectCapitalisedHeadings.GetValue()) ||
            (InRange(t, 111, 116) && fc_.expectUnderlinedHeadings.GetValue());
        // A line with a pre-formatted one just beyond it joins without a score and without being
        // counted.
        if (IsPreformattedNeighbour(x_[1])) {
            SwitchOn(x1);
            extended_ = forced_ = boundary_ = true;
            return;
        }
        counted_ = true;
        const int score = x1->GetPreformattedScore(fc_, &anchor_, 1);
        // An expected heading is kept out up to a score of 7 and needs 8 to join.
        if (!mailMode_ && score <= 7 && heading) {
            return;
        }
        if (!mailMode_ && score > 0) {
            SwitchOn(x1);
            extended_ = true;
            // A high score leaves the step uncounted: a score of 3 uses up one of the limited
            // steps, a score of 9 uses none.
            counted_ = score <= 6;
            return;
        }
        if (codeMode_ && CodeFollows(x1)) {
            return;
        }
        const bool endedAtBlank = JudgeThirdLine();
        if (!endedAtBlank) {
            LateTest();
        }
    }

    bool CodeFollows(SourceLine* x1) {
        const int t = t_[0];
        const SourceLine* tested = x1;
        // For a blank line or a page break the line beyond it is tested instead, but only x1 is
        // switched on and marked.
        if ((t == kBlankType || t == kFormFeedType || t == kNewPageTagType) && x_[1] != nullptr) {
            tested = x_[1];
        }
        if (!tested->LooksLikeCodeText(fc_, scratch_, tested->AnalysisText, 1)) {
            return false;
        }
        SwitchOn(x1);
        x1->SetFlag(CodeLine, 1);
        extended_ = true;
        if (fc_.expectCodeSamples.GetValue()) {
            counted_ = false;
        }
        return true;
    }

    // The line after next is pre-formatted too: the region may bridge the
    // gap. True when the region ends at a blank line here.
    bool JudgeThirdLine() {
        SourceLine* x3 = x_[2];
        if (!IsPreformattedNeighbour(x3)) {
            return false;
        }
        if (t_[1] == kEndMarkerType || IsNumberedHeadingType(t_[1])) {
            boundary_ = true;
            return false;
        }
        const int t3 = t_[2];
        if (t3 == kFormFeedType || t3 == kEndMarkerType || IsNumberedHeadingType(t3) ||
            t3 == kNewPageTagType) {
            boundary_ = true;
        } else if (t3 == kHeaderNullType) {
            if (factor_ > 5 && IsPreformattedNeighbour(x_[3])) {
                SwitchFirstThree();
                forced_ = true;
            }
        } else if (t3 == kBlankType) {
            return anchor_.PreformattedKind < 6;
        } else {
            const int indent = line_.Indent;
            // When the starting line and the next three share one indent, the two lines in the gap
            // are taken as part of the same block.
            if (x_[0]->Indent == indent && x_[1]->Indent == indent && x3->Indent == indent) {
                SwitchFirstThree();
                forced_ = true;
            }
            if (x3->LooksLikeCodeText(fc_, scratch_, x3->AnalysisText, 1)) {
                SwitchFirstThree();
                x3->SetFlag(CodeLine, 1);
                forced_ = true;
                if (fc_.expectCodeSamples.GetValue()) {
                    counted_ = false;
                }
            }
        }
        return false;
    }

    void LateTest() {
        // Covers a null line that is not pre-formatted itself, for which JudgeThirdLine returned
        // at once. A set forced_ shows that the gap has been bridged already.
        if (x_[2] == nullptr || factor_ <= 8 || forced_ || t_[2] != kHeaderNullType ||
            !IsPreformattedNeighbour(x_[3])) {
            return;
        }
        SwitchFirstThree();
    }

    FC& fc_;
    SourceLine& scratch_;
    SourceLine& line_;
    SourceLine& anchor_;
    const bool forwards_;
    const int factor_;
    const bool mailMode_;
    const bool codeMode_;
    SourceLine* x_[kLookAhead] = {};
    int t_[kLookAhead] = {};
    bool extended_ = false;
    bool boundary_ = false;
    bool forced_ = false;
    bool counted_ = false;
};

} // namespace

int SourceLine::ExtendPreformattedRegion(FC& fc, SourceLine& scratch) {
    const int factor = fc.GetTableExtendingFactor();
    const bool mailMode = HasFlag(MailHeader);
    const SourceLine* before = pGetPrevious();
    const SourceLine* after = pGetNext();
    // Read once before the extension, so lines marked as code on the way do not change the mode.
    const bool codeMode = HasFlag(CodeLine) || (before != nullptr && before->HasFlag(CodeLine)) ||
                          (after != nullptr && after->HasFlag(CodeLine));
    for (bool forwards : {false, true}) {
        SourceLine* anchor = this;
        int counted = 0;
        while (anchor != nullptr && counted <= kMostCountedSteps) {
            RegionStep step(fc, scratch, *this, *anchor, forwards, factor, mailMode, codeMode);
            step.Run();
            counted += step.Counted() ? 1 : 0;
            if (!step.Extended()) {
                break;
            }
            anchor = step.pGetNextAnchor();
        }
    }
    return 1;
}

} // namespace vpg
