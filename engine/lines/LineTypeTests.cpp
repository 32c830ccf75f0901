/*
 * Decides what a line is from its neighbours or its wording: blank lines between bullets,
 * pre-formatted text at the end of analysis, headings run into text, and definitions. The four
 * entry points do not call one another; they meet in the state of the SourceLine, whose Type must
 * be set before the tests that read it. FixBulletBlanks and CheckPreformattedAtEnd change lines in
 * place, FindEmbeddedHeading only fills its output string, and FindDefinitionTerm returns a type
 * without storing it, though it may set DefinitionTerm. Each of them accepts a null line.
 */
#include "engine/lines/LineTypeTests.h"

#include "engine/context/AnalysisStatistics.h"
#include "engine/context/Tracker.h"
#include "engine/lines/LinePassState.h"
#include "engine/lines/LineTypeCode.h"
#include "engine/lines/SourceLine.h"
#include "foundation/Ascii.h"
#include "policies/FC.h"

#include <cstring>

namespace vpg {

namespace {

constexpr int kMaxBulletBlanks = 3;
constexpr int kShortestEmbeddedHeading = 10;
constexpr int kDefinitionReach = 40;
constexpr int kWeakDefinitionReach = 50;
constexpr int kAnalysisLocation = 2;
// PreformattedKind also receives scores from CheckPreformattedAtEnd, so this value means a mixed
// rule only together with kRuleType, which IsBoxBorder tests first.
constexpr int kMixedRuleKind = 10;

void SwitchOff(FC& fc, SourceLine* line) {
    line->SetPreformatted(fc, 0);
}

// A border of an ASCII box or table, such as "+-------+": a rule of mixed
// characters that the underline test switched on, with a corner at each end.
// It stays in the pre-formatted block of the box it closes.
bool IsBoxBorder(const SourceLine& line) {
    if (line.Type != kRuleType || !line.HasFlag(PreformattedCandidate) ||
        line.PreformattedKind != kMixedRuleKind) {
        return false;
    }
    // For "  +--+  " the leading blanks are skipped, last starts at 5 and moves back to 3, and
    // both ends are '+'. Requiring last above 0 rejects a lone '+' as well as an empty text, where
    // last is -1.
    const char* text = line.AnalysisText.GetText();
    const char* first = text + std::strspn(text, " ");
    int last = static_cast<int>(std::strlen(first)) - 1;
    while (last > 0 && first[last] == ' ') {
        --last;
    }
    return last > 0 && first[0] == '+' && first[last] == '+';
}

// The types for which CheckPreformattedAtEnd lets the score decide. A type missing from this list
// is switched off there, unless it is a box border.
bool IsTextLikeType(int type) {
    switch (type) {
    case kNoType:
    case kTextType:
    case kBlankType:
    case kFormFeedType:
    case kNewParagraphType:
    case kSeparatorType:
    case kDefinitionType:
    case kNewPageTagType:
        return true;
    default:
        return false;
    }
}

// A blank line, a definition or a heading lets any separator through. After other types a strong
// separator must be enabled, and after plain text the policy must also not expect blank lines
// between paragraphs. Strength is read from the policies, not from the line, so a strong hyphen
// also admits a line that holds "= ".
bool AllowsDefinitionAfter(FC& fc, int previousType) {
    if (previousType == kBlankType || previousType == kDefinitionType ||
        IsHeadingType(previousType)) {
        return true;
    }
    const bool strong = (fc.hyphenIsDefinitionChar && fc.hyphenDefinitionIsStrong) ||
                        (fc.colonIsDefinitionChar && fc.colonDefinitionIsStrong);
    if (previousType == kTextType) {
        return !fc.expectBlankLinesBetweenParas.GetValue() && strong;
    }
    return strong;
}

// The earliest definition separator within the first 40 characters.
int FindSeparator(FC& fc, const String& text, const char*& separator) {
    int best = -1;
    separator = nullptr;
    const char* candidates[] = {fc.hyphenIsDefinitionChar ? " - " : nullptr,
                                fc.colonIsDefinitionChar ? ": " : nullptr, "= "};
    // A separator switched off by policy is null and skipped, while "= " is always tried. In "a: b
    // = c" the colon at 1 beats the equals sign at 5. The pointer handed back refers to a literal,
    // so it stays valid, and its first character tells the caller which kind was found.
    for (const char* candidate : candidates) {
        int position = -1;
        if (candidate != nullptr && text.Find(0, candidate, position, 0, kDefinitionReach) &&
            (best < 0 || position < best)) {
            best = position;
            separator = candidate;
        }
    }
    return best;
}

// A " - " or ": " term: counted, and marked when it stands near the start
// (or, for a strong separator, not too far from it).
void JudgeSeparator(FC& fc, SourceLine* line, int position, int strong, int& inText,
                    int& inDefinitions) {
    ++inText;
    const int width = fc.pageWidth.GetValue();
    // With a page width of 80, a position up to 19 is counted as a definition and marked; from 20
    // to 39 the line is marked only for a strong separator and not counted; at 40 it is neither.
    if (position < width / 4 && position <= kDefinitionReach) {
        ++inDefinitions;
        line->SetFlag(DefinitionTerm, 1);
    } else if (strong && position < width / 2 && position <= kWeakDefinitionReach) {
        line->SetFlag(DefinitionTerm, 1);
    }
}

} // namespace

SourceLine* FixBulletBlanks(FC&, SourceLine* line) {
    if (line == nullptr || line->Type < kCharacterBulletType ||
        line->Type > kUpperRomanBulletType) {
        return line;
    }
    SourceLine* before = line->pGetPrevious();
    int blanks = 0;
    // The count may reach 4, one above the limit, which is how a gap that is too long is told from
    // one of exactly three.
    while (before != nullptr && before->Type == kBlankType && blanks <= kMaxBulletBlanks) {
        ++blanks;
        before = before->pGetPrevious();
    }
    // The upper bound takes in bullet blanks and bullet comments as well as bullets, so the
    // earlier line need not be a bullet itself. A null line means the blanks run up to the start
    // of the text.
    if (blanks == 0 || blanks > kMaxBulletBlanks || before == nullptr ||
        before->Type < kCharacterBulletType || before->Type > kBulletBlankWithCommentType) {
        return line;
    }
    for (SourceLine* blank = line->pGetPrevious(); blank != before; blank = blank->pGetPrevious()) {
        blank->Type = kBulletBlankType;
    }
    return line;
}

void CheckPreformattedAtEnd(FC& fc, SourceLine* line, SourceLine* other) {
    if (line == nullptr || GetCodeLocation(fc) != kAnalysisLocation) {
        return;
    }
    const Tracker* tracker = pGetCurrentTracker(fc);
    if (line->EndColumn > kLongestPreformattedLine ||
        (tracker != nullptr && tracker->insideHtmlSection)) {
        SwitchOff(fc, line);
        line->PreformattedKind = 0;
    }
    if (IsTextLikeType(line->Type)) {
        if (line->HasFlag(ChangeBar) || !fc.lookForPreformattedText.GetValue()) {
            return;
        }
        const int score = line->GetPreformattedScore(fc, other, 0);
        // An earlier candidacy is enough even when the score is 0 or less; that score is then
        // stored as the kind all the same.
        if (line->HasFlag(PreformattedCandidate) || score > 0) {
            line->SetFlag(PreformattedCandidate, 1);
            line->SetPreformatted(fc, 1);
            line->PreformattedKind = score;
        }
    } else if (line->Type == kHangingContinuationType ||
               line->Type == kDefinitionContinuationType) {
        // A continuation also takes the line it was compared with out of pre-formatting, whatever
        // type that line has.
        SwitchOff(fc, line);
        if (other != nullptr) {
            SwitchOff(fc, other);
        }
    } else if (!IsBoxBorder(*line)) {
        SwitchOff(fc, line);
    }
}

int FindEmbeddedHeading(FC& fc, SourceLine* line, String& out) {
    out.Clear();
    if (line == nullptr || line->GetLength() == 0) {
        return 0;
    }
    const char* text = line->GetText();
    if (IsAnalysisPass(fc) && (text[0] == '"' || text[0] == '\'')) {
        return 0;
    }
    bool capital = false;
    bool tagAfterText = false;
    int n = 0;
    // The scan stops at the first lower-case letter or '<', so digits, blanks and punctuation may
    // belong to the lead-in. A '<' at the very start does not count as a tag after text.
    for (; text[n] != '\0' && !IsAsciiLower(text[n]); ++n) {
        if (text[n] == '<') {
            tagAfterText = n > 0;
            break;
        }
        capital = capital || IsAsciiUpper(text[n]);
    }
    if (!capital && !tagAfterText) {
        return 0;
    }
    // Steps back to a word end, since the scan usually stops inside the first ordinary word.
    // "INTRODUCTION. The" stops at 'h' (15), returns to the blank at 13 and yields the 13
    // characters "INTRODUCTION.". A plain "The" falls back to 0 and is refused as too short.
    while (n > 0 && text[n] != ' ' && text[n] != '.') {
        --n;
    }
    if (n < kShortestEmbeddedHeading) {
        return 0;
    }
    out.AssignSubstring(text, 0, n);
    return 1;
}

int FindDefinitionTerm(FC& fc, SourceLine* line, int previousType) {
    if (line == nullptr || line->Type != kTextType || !fc.searchForDefinitions.GetValue() ||
        !AllowsDefinitionAfter(fc, previousType)) {
        return kNoType;
    }
    const char* separator = nullptr;
    const int position = FindSeparator(fc, *line, separator);
    if (position < 0) {
        return kNoType;
    }
    const char first = line->GetText()[0];
    const bool term = IsAsciiLetter(first) || IsDecimalDigit(first);
    AnalysisStatistics* statistics = pGetStatistics(fc);
    // Stands in for the counters when there are no statistics, because JudgeSeparator needs
    // integers to refer to.
    int unused = 0;
    if (separator[0] == ' ' && term) {
        JudgeSeparator(fc, line, position, fc.hyphenDefinitionIsStrong,
                       statistics ? statistics->dashInText : unused,
                       statistics ? statistics->dashInDefinitions : unused);
    } else if (separator[0] == ':' && term) {
        JudgeSeparator(fc, line, position, fc.colonDefinitionIsStrong,
                       statistics ? statistics->colonInText : unused,
                       statistics ? statistics->colonInDefinitions : unused);
    } else if (separator[0] == '=') {
        line->SetFlag(DefinitionTerm, 1);
    }
    // Tests the flag, not the outcome above, so a DefinitionTerm set before this call counts too.
    if (line->HasFlag(DefinitionTerm) &&
        (!line->HasFlag(InUserRegion) || fc.allowDefinitionsInsidePre.GetValue())) {
        return kDefinitionType;
    }
    return kNoType;
}

} // namespace vpg
