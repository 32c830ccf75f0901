/*
 * Decides whether a line of rule characters underlines the text above it, stands as a rule of its
 * own, or is neither. TestUnderline first discards lines by their summary and first character,
 * then scans the trimmed text and requires the rule to fill the whole line. What is left is judged
 * by the line above, by how closely the two ends match, and by the pre-formatted scores of the
 * neighbours. The answer is a type code, but lines are changed on the way as well: the rule may be
 * marked pre-formatted, the line above may become a heading, and a rule two lines up may be
 * absorbed.
 */
#include "engine/context/AnalysisStatistics.h"
#include "engine/context/Context.h"
#include "engine/lines/LinePassState.h"
#include "engine/lines/LineSummary.h"
#include "engine/lines/LineTypeCode.h"
#include "engine/lines/LineTypeTests.h"
#include "engine/lines/SourceLine.h"
#include "foundation/Ascii.h"
#include "policies/FC.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace vpg {

namespace {

constexpr int kNotAnUnderline = kNoType;
constexpr int kUnderline = kHeaderNullType;
constexpr int kLongestAlignment = 80;
constexpr int kMostMisalignment = 4;
constexpr int kShortestHeading = 3;
constexpr int kShortestDottedRule = 5;
constexpr int kPreformattedScore = 9;
constexpr int kMixedRuleKind = 10;
constexpr int kPageWidthTolerance = 2;

bool InSet(const char* set, char c) {
    // strchr also finds the terminating zero of the set, so without the first test the end of a
    // text would count as a member.
    return c != '\0' && std::strchr(set, c) != nullptr;
}

// The line is a candidate: ordinary text whose first word may be the whole
// line (unless it holds "- ", as a rule of dashes and blanks does).
bool Qualifies(const String& text, const StatementSummary& self, int b) {
    if (self.Type != kTextType) {
        return false;
    }
    // A first word of one or two characters is too short to pass here. The Indent variants accept
    // a length measured without the indentation: with Indent 4 and EndColumn 24, both 24 and 20
    // will do.
    if (b > 2 && (b == self.EndColumn || b == self.EndColumn - self.Indent || b == self.OutputEnd ||
                  b == self.OutputEnd - self.Indent)) {
        return true;
    }
    int dash = -1;
    // Lets through a rule such as "- - - -", whose first word is a single dash.
    return text.ContainsChar('-') && text.Find(0, "- ", dash, 1, 0);
}

// A rule of this length spans the line, with or without its indentation.
bool SpansLine(int length, const StatementSummary& self) {
    return length == self.EndColumn || length == self.OutputEnd ||
           length + self.Indent == self.EndColumn || length + self.Indent == self.OutputEnd;
}

// The text trimmed of blanks and tabs begins with a rule character; when it
// does not, the rule scanned from it is empty.
bool BeginsLikeRule(const String& text) {
    const char* p = SkipBlanksAndTabs(text.GetText());
    return InSet("*+-/=_~.", *p);
}

struct RuleScan {
    int length = 0;
    bool uniform = true;
    bool dotted = false;
};

RuleScan ScanRule(const String& text) {
    RuleScan scan;
    const char* p = text.GetText();
    for (; p[scan.length] != '\0'; ++scan.length) {
        const char c = p[scan.length];
        if (c == ' ') {
            // A blank belongs to the rule only when a rule character follows directly, so two
            // blanks in a row or a trailing one end the scan. In "---- abc" it stops at length 4,
            // which then fails to span the line. Reading one further is in bounds, as the current
            // character is not the terminator.
            if (!InSet("*-/=_~", p[scan.length + 1])) {
                break;
            }
        } else if (c == '.') {
            scan.dotted = true;
        } else if (!InSet("*+-/=_~", c)) {
            break;
        }
        // Blanks count as well: "-----" is uniform, but "- - -" and "+--+" are not.
        scan.uniform = scan.uniform && c == p[0];
    }
    return scan;
}

bool IsAlignedWith(const StatementSummary& self, const StatementSummary& previous) {
    const int xs[] = {self.EndColumn, self.OutputEnd};
    const int ys[] = {previous.EndColumn, previous.OutputEnd,
                      std::min(previous.AnalysisLength, kLongestAlignment)};
    int smallest = -1;
    for (int x : xs) {
        for (int y : ys) {
            const int d = std::abs(x - y);
            smallest = smallest < 0 ? d : std::min(smallest, d);
        }
    }
    // The closest of the six pairings decides. If the nearest ends are 20 and 23 the lines are
    // aligned, at 20 and 25 they are not; a line above that ends before column 3 never is.
    return previous.OutputEnd >= kShortestHeading && smallest <= kMostMisalignment;
}

bool IsHeadingAbove(int type) {
    return (type >= 101 && type <= 106) || type == kCapitalisedHeadingType ||
           type == kEmbeddedHeadingType || (type >= 131 && type <= 136) ||
           (type >= 151 && type <= 156);
}

int UnderlineClass(char first) {
    if (first == '*') {
        return 0;
    }
    if (InSet("-_~", first)) {
        return 2;
    }
    // The remaining rule characters '=', '+' and '/' share class 1.
    return first == '.' ? 3 : 1;
}

int ScoreOf(FC& fc, SourceLine* line, SourceLine* before) {
    // A missing line scores 0, which is below the limit and so does not stand in the way of a
    // heading.
    return line != nullptr ? line->GetPreformattedScore(fc, before, 0) : 0;
}

void AbsorbRuleAbove(const StatementSummary& previous2) {
    if (previous2.Line != nullptr && previous2.Type == kRuleType) {
        // Gives the upper rule the same type as the underline, so that a heading drawn between two
        // rules takes both with it.
        previous2.Line->Type = kHeaderNullType;
    }
}

// The line above the underline becomes an underlined heading when the
// heading test agrees (its type becomes what the test says).
void MakeUnderlinedHeading(FC& fc, Context& context, SourceLine& scratch, const String& rule,
                           const StatementSummary& previous2, const StatementSummary& previous) {
    // The caller must have checked that previous.Line is not null.
    SourceLine& above = *previous.Line;
    scratch.workLeading = above;
    scratch.workLeading.Trim(0, nullptr);
    scratch.workLeading.GetField(1, ' ', scratch.workFirstWord);
    above.Type = above.GetHeadingType(fc, context, scratch.workFirstWord, 1,
                                      UnderlineClass(rule.GetText()[0]), 1);
    // Counted here and again when the heading leaves the ring: the policy
    // calculation weighs underlined headings by this double count.
    ++context.fileState.statistics.underlinedHeadings;
    AbsorbRuleAbove(previous2);
    // Only the first underlined heading met in an analysis pass is taken as the title; once the
    // title has text, later ones leave it alone.
    if (IsAnalysisPass(fc) && fc.useFirstHeadingAsTitle.GetValue() &&
        context.fileState.firstHeadingTitle.GetLength() == 0) {
        context.fileState.firstHeadingTitle = above;
    }
}

} // namespace

int TestUnderline(FC& fc, SourceLine& scratch, SourceLine* line, const StatementSummary& previous2,
                  const StatementSummary& previous, const StatementSummary& self,
                  const StatementSummary& next, int firstWordLength) {
    // Cleared before the first return, so that no text of an earlier line is left in the work
    // fields when the test ends early.
    scratch.workTrimmed.Clear();
    scratch.workFirstWord.Clear();
    Context* context = fc.pGetContext();
    if (line == nullptr || context == nullptr) {
        return kNotAnUnderline;
    }
    const int underlineCondition =
        fc.lookForUnderlinedText.GetValue() || fc.expectUnderlinedHeadings.GetValue();
    // The SpansLine(0, self) part keeps lines for which even an empty scan would fill the line;
    // all others without a leading rule character can go before the text is copied.
    if (self.Type != kTextType || (!BeginsLikeRule(line->AnalysisText) && !SpansLine(0, self))) {
        return kNotAnUnderline;
    }
    // An alias of the scratch field, passed on as the rule below; MakeUnderlinedHeading therefore
    // works in workLeading and workFirstWord and leaves this one intact.
    String& text = scratch.workTrimmed;
    text = line->AnalysisText;
    text.Trim(0, " ");
    if (!Qualifies(text, self, firstWordLength)) {
        return kNotAnUnderline;
    }
    const RuleScan scan = ScanRule(text);
    if (!SpansLine(scan.length, self)) {
        return kNotAnUnderline;
    }
    // Dots count only when the rule is nothing but dots and at least five long: "....." passes,
    // "...." and ".-.-." do not.
    if (scan.dotted && (!scan.uniform || firstWordLength < kShortestDottedRule)) {
        return kNotAnUnderline;
    }
    // Done before the line above is looked at, so a mixed rule keeps its pre-formatted mark
    // whichever type is returned below.
    if (!scan.uniform) {
        line->SetFlag(PreformattedCandidate, 1);
        line->SetPreformatted(fc, 1);
        line->PreformattedKind = kMixedRuleKind;
    }
    const bool aligned = IsAlignedWith(self, previous);
    // The line above is a heading already, so neither alignment nor the underline policies are
    // asked.
    if (IsHeadingAbove(previous.Type)) {
        AbsorbRuleAbove(previous2);
        return kUnderline;
    }
    // The next line is left out of the judgement when it would be the first one inside a user
    // region.
    const int w = next.Line != nullptr && !(!self.InUserRegion && next.InUserRegion)
                      ? ScoreOf(fc, next.Line, line)
                      : 0;
    const int s = ScoreOf(fc, previous.Line, previous2.Line);
    const Tracker* tracker = context->pGetTracker();
    // Both neighbours must score below 9, since a rule amid pre-formatted text is more likely part
    // of a table or drawing than a heading's underline.
    if (underlineCondition && (previous.Type == kTextType || previous.Type == kDefinitionType) &&
        tracker->allow[AllowUnderlinedHeadings] && fc.expectUnderlinedHeadings.GetValue() &&
        w < kPreformattedScore && s < kPreformattedScore && aligned && previous.Line != nullptr) {
        MakeUnderlinedHeading(fc, *context, scratch, text, previous2, previous);
        return kUnderline;
    }
    if (!fc.lookForUnderlinedText.GetValue() || !aligned) {
        return kRuleType;
    }
    // A rule reaching the page width is a divider even when the text above ends at the same place.
    // With a width of 80 this covers end columns 78 to 82.
    if (std::abs(self.EndColumn - fc.pageWidth.GetValue()) <= kPageWidthTolerance) {
        return kRuleType;
    }
    // Here the line above keeps its type; only the rule is given the underline's code.
    return previous.Line != nullptr ? kUnderline : kRuleType;
}

} // namespace vpg
