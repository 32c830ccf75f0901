/*
 * Works out the paragraph structure of lines that are neither heading nor bullet, mostly by
 * comparing their indentation with that of their neighbours. Each step tests line_.Type, so one
 * that has typed the line keeps most later ones from touching it, and the order of the calls
 * decides between rival readings. Several steps also reach beyond the line: they retype the line
 * above once the line below shows what it was, set the next line's type ahead, or move the line's
 * texts into a heading. The neighbours' summaries supply the indentation, the type and the pointer
 * for this.
 */
#include "engine/context/Context.h"
#include "engine/lines/BulletMarks.h"
#include "engine/lines/LineClassification.h"
#include "engine/lines/LinePassState.h"
#include "engine/lines/LineTypeCode.h"
#include "engine/lines/LineTypeTests.h"
#include "engine/lines/SourceLine.h"
#include "foundation/InRange.h"
#include "policies/FC.h"

#include <cstdlib>

namespace vpg {

namespace {

constexpr int kQuoteReach = 10;
constexpr int kQuoteDepth = 4;
constexpr int kCodeKind = 10;
constexpr int kIndentPositionGap = 3;
// Preformatted kinds from this one up, code with its 10 among them, are kept out of definition
// continuations.
constexpr int kFirstDeepKind = 5;
constexpr int kListItemType = 1006;
constexpr int kLongestParagraphIndent = 9;

// The offset of field n of the line's current text (blank-delimited).
int FieldOffset(const SourceLine& line, int n) {
    String field;
    int offset = -1;
    line.GetFieldAndOffset(n, ' ', field, offset);
    return offset;
}

// The length of the line's first word, as the reading tidy-up measures it.
int FirstWordLengthOf(const SourceLine& line) {
    String text(line);
    text.Trim(0, nullptr);
    String word;
    text.GetField(1, ' ', word);
    return word.GetLength();
}

// Each range covers six heading levels; MergeIntoHeading gets the zero-based level by subtracting
// 101 or 111. Capitalised and key phrase headings are not in the ranges, so no second line is
// joined to them.
bool IsHeadingOrNullType(int type) {
    return InRange(type, 101, 106) || InRange(type, 111, 116) || InRange(type, 151, 156) ||
           IsNullLineType(type);
}

// A predecessor after which white space may start a new paragraph.
bool AllowsWhiteSpaceParagraph(int type) {
    return type == kTextType || type == kBlankType || type == kNewParagraphType ||
           InRange(type, 101, 106) || InRange(type, 111, 116) || type == kCapitalisedHeadingType ||
           type == kEmbeddedHeadingType || InRange(type, 131, 136) || InRange(type, 151, 156) ||
           type == kBulletBlankType || type == kBulletBlankWithTagsType || type == kDefinitionType;
}

void AppendText(String& to, const String& text) {
    to.Append(" ");
    to += text;
}

// A line that was appended to the heading before it: its type is null and
// every text of it went to the heading.
bool IsAppendedToHeading(const StatementSummary& line) {
    return line.Line != nullptr && line.Type == kAppendedNullType && line.Line->GetLength() == 0 &&
           line.Line->RawText.GetLength() == 0;
}

} // namespace

void LineClassification::FindDefinition() {
    if (!tracker_->allow[AllowDefinitions] || !definitions_) {
        return;
    }
    const int type = FindDefinitionTerm(fc_, &line_, prev_.Type);
    if (type != kNoType) {
        line_.Type = type;
    }
}

// Takes a line as quoted when '>' ends or stands in its first word, at offset 4 at most, or when
// it begins with '!' or ']'. "ab> text" has '>' at offset 2 within a word of length 3 and is
// quoted; in "a > b" the offset 2 lies beyond the first word of length 1, so it is not.
void LineClassification::FindQuotedText() {
    if (!tracker_->allow[AllowQuotedText] || !fc_.lookForQuotedText.GetValue() ||
        line_.Type != kTextType) {
        return;
    }
    String& text = line_.workClassifyText;
    text = line_.AnalysisText;
    text.Trim(0, nullptr);
    int g = -1;
    if (!text.Find(0, ">", g, 1, kQuoteReach)) {
        g = -1;
    }
    const char* p = text.GetText();
    const bool exclamation = g != 0 && (p[0] == '!' || p[0] == ']');
    String word;
    text.GetField(1, ' ', word);
    int less = -1;
    // Two looks of '>' are not quote marks: the end of a tag, as in "<b>", where '<' stands before
    // it, and an arrow such as "->" or ":>".
    const bool tagBefore = g > 0 && text.FindChar(0, '<', less, 1) && less < g;
    const bool arrow = g > 0 && (p[g - 1] == '-' || p[g - 1] == ':');
    const bool quoteMark = (g >= 0 && g < word.GetLength() && g <= kQuoteDepth) || exclamation;
    // A line of one character is too little evidence: it counts as quoted if the line above was
    // quoted or the next line is not empty.
    const bool loneCharacter = line_.GetLength() == 1;
    if (!tagBefore && !arrow && quoteMark &&
        (!loneCharacter || prev_.Type == kQuotedType || next_.EndColumn != 0)) {
        line_.Type = kQuotedType;
    }
}

// Code does not change the line's type, it marks the line as preformatted code. The analysis pass
// looks for code even when the policy does not expect it, and just counts the lines.
void LineClassification::FindCode() {
    if (!tracker_->allow[AllowCodeLines] || !codeLines_ ||
        (line_.Type != kTextType && line_.Type != kQuotedType) ||
        (!fc_.expectCodeSamples.GetValue() && !analysisPass_) ||
        !line_.LooksLikeCodeText(fc_, *scratch_, line_.OutputText, 0)) {
        return;
    }
    if (analysisPass_) {
        ++context_.fileState.statistics.codeLines;
        return;
    }
    line_.SetPreformatted(fc_, 1);
    line_.SetFlag(CodeLine, 1);
    line_.PreformattedKind = kCodeKind;
}

// Recognises a hanging paragraph by its second line, which starts under the second word of the
// first: below "Note  text" at indentation 0, where the second word stands at offset 6, a line
// indented by 6. The search is made while the new paragraph offset is negative, since otherwise a
// change of indentation can mean a new paragraph.
void LineClassification::FindHangingParagraph() {
    SourceLine* previous = prev_.Line;
    if (line_.Type != kTextType || fc_.newParagraphOffset.GetValue() >= 0 || previous == nullptr ||
        prev_.Indent >= line_.Indent || prev_.IsBullet || prev_.Indent < 0 ||
        !(prev_.Type == kTextType || prev_.Type == kRuleType || prev_.Type == kDefinitionType ||
          prev_.Type == 1001 || prev_.Preformatted) ||
        line_.Indent != prev_.Indent + FieldOffset(*previous, 2)) {
        return;
    }
    const bool inRegion = line_.HasFlag(InUserRegion);
    String& word = line_.workClassifyText;
    String trimmed(*previous);
    trimmed.Trim(0, nullptr);
    trimmed.GetField(1, ' ', word);
    // With a single bullet character as its first word, the line above was a bullet that had gone
    // unnoticed. It is retyped if character bullets are wanted, and in either case the pair is not
    // taken as a hanging paragraph.
    if (!inRegion && word.GetLength() == 1 && fc_.IsBulletChar(word.GetText()[0])) {
        if (tracker_->allow[AllowCharacterBullets] && fc_.lookForBullets.GetValue()) {
            previous->Type = kCharacterBulletType;
            line_.Type = kBulletContinuationType;
            if (analysisPass_) {
                context_.fileState.statistics.bulletCharacters.Add(
                    static_cast<unsigned char>(word.GetText()[0]), nullptr);
            }
        }
        return;
    }
    if (!fc_.lookForHangingParagraphs.GetValue() ||
        (prev2_.Line != nullptr && prev2_.Preformatted && prev2_.Type != kBlankType)) {
        return;
    }
    if (prev_.Type == kTextType || prev_.Type == kDefinitionType) {
        RetypeHangingParagraph(*previous);
    }
    if (prev_.Preformatted && !inRegion && prev2_.Line != nullptr &&
        (prev2_.Type == kTextType || prev2_.Type == kBlankType)) {
        RetypeHangingParagraph(*previous);
    }
}

// The line above becomes the start of the hanging paragraph and this line its continuation, since
// the shape shows no sooner than here. The analysis pass also records the indentation.
void LineClassification::RetypeHangingParagraph(SourceLine& previous) {
    if (analysisPass_) {
        AnalysisStatistics& statistics = context_.fileState.statistics;
        ++statistics.hangingParagraphs;
        statistics.hangingIndents.Add(line_.Indent, nullptr);
    }
    if (!line_.HasFlag(InUserRegion)) {
        previous.Type = kHangingParagraphType;
        line_.Type = kHangingContinuationType;
    }
}

void LineClassification::FindIndentPosition() {
    // The first word starts at offset 0, so the difference is the second word's offset less the
    // first word's end, that is the gap between them; it must be at least 4. With a single word
    // the offset is -1 and the test leaves as well.
    if (line_.HasFlag(InUserRegion) || firstWordLength_ == 0 ||
        !fc_.lookForHangingParagraphs.GetValue() || fc_.indentPositionCount < 1 ||
        secondWordOffset_ - firstWordLength_ <= kIndentPositionGap) {
        return;
    }
    // At indentation 2 a second word at offset 10 stands at column 12, which has to be one of the
    // known indent positions. The line's type is not tested, so a match replaces what the steps
    // before have set.
    const int column = secondWordOffset_ + line_.Indent;
    for (int i = 0; i < fc_.indentPositionCount && i < kMaxIndentPositions; ++i) {
        if (fc_.indentPositions[i] == column) {
            line_.Type = kHangingParagraphType;
            return;
        }
    }
}

// The line is finished when it turns out to be the underline of a heading. Any other type found is
// set, but the remaining steps still run and may refine it.
bool LineClassification::TestForUnderline() {
    if (!underlines_) {
        return false;
    }
    const int result =
        TestUnderline(fc_, *scratch_, &line_, prev2_, prev_, self_, next_, firstWordLength_);
    if (result == kHeaderNullType) {
        line_.Type = kHeaderNullType;
        return true;
    }
    if (result != kNoType) {
        line_.Type = result;
    }
    return false;
}

// Decides whether text after a bullet still belongs to it. Directly below a bullet line the text
// has to be indented at least as far; across blank lines the indentation is compared with that of
// the item itself.
void LineClassification::FindBulletContinuation() {
    const bool inRegion = line_.HasFlag(InUserRegion);
    if (line_.Type == kTextType && !inRegion && prev_.IsBullet) {
        const bool followsIndent = line_.Indent >= prev_.Indent && prev_.Indent >= 0;
        if (prev_.Type == kBulletContinuationType || prev_.Type == kBulletBlankWithCommentType ||
            !fc_.expectBlankLinesBetweenParas.GetValue()) {
            if (followsIndent) {
                line_.Type = kBulletContinuationType;
            }
        } else if (followsIndent ||
                   (line_.Indent == 0 && prev_.Indent == fc_.newParagraphOffset.GetValue())) {
            line_.Type = kBulletContinuationType;
        }
        return;
    }
    if (line_.Type != kTextType || !prev_.IsBulletBlank || inRegion) {
        return;
    }
    // The blank lines below a bullet are passed over to reach the last line with text, whose type
    // decides how the indentation is compared.
    const SourceLine* item = prev_.Line->pGetPrevious();
    while (item != nullptr && IsBulletBlankType(item->Type)) {
        item = item->pGetPrevious();
    }
    if (item == nullptr) {
        return;
    }
    if (InRange(item->Type, kCharacterBulletType, kUpperRomanBulletType)) {
        const int column = FirstWordLengthOf(*item) + item->Indent - FieldOffset(*item, 2) +
                           FieldOffset(*item, 3) - 4;
        if (column == line_.Indent) {
            line_.Type = kBulletContinuationType;
        }
    } else if ((item->Type == kBulletContinuationType ||
                item->Type == kBulletBlankWithCommentType) &&
               item->Indent == line_.Indent) {
        line_.Type = kBulletContinuationType;
    }
}

// Returns true when the line has been emptied into the heading above; the other continuations just
// change its type and let the later steps run.
bool LineClassification::FindContinuation() {
    if (line_.Type != kTextType || raw_.Type == kHeaderNullType) {
        return false;
    }
    const bool inRegion = line_.HasFlag(InUserRegion);
    const int type = prev_.Type;
    if (IsHeadingOrNullType(type)) {
        return MergeIntoHeading();
    }
    // The second line of a hanging paragraph is measured against the second word of the first
    // line. The lines after it are measured by the next test, against the indentation of the line
    // above.
    if (type == kHangingParagraphType && !inRegion && prev_.Line != nullptr && line_.Indent > 0 &&
        prev_.Indent + FieldOffset(*prev_.Line, 2) == line_.Indent) {
        line_.Type = kHangingContinuationType;
    }
    if ((type == kHangingParagraphType || type == kHangingContinuationType) && !inRegion &&
        line_.Indent > 0 && line_.Indent == prev_.Indent) {
        line_.Type = kHangingContinuationType;
    }
    // A definition goes on while the indentation does not drop below that of the line above. After
    // a continuation, a return to the margin is accepted as well if that line was indented by the
    // new paragraph offset.
    const bool definitionFollows =
        (type == kDefinitionType && line_.Indent >= prev_.Indent) ||
        (type == kDefinitionContinuationType &&
         (line_.Indent >= prev_.Indent ||
          (line_.Indent == 0 && prev_.Indent == fc_.newParagraphOffset.GetValue())));
    if (definitionFollows && !inRegion && line_.PreformattedKind < kFirstDeepKind) {
        line_.Type = kDefinitionContinuationType;
    } else if (definitionFollows && inRegion && type == kDefinitionType && raw_.Line != nullptr) {
        raw_.Line->Type = kTextType;
    }
    return false;
}

// The line continues the heading above it (a heading's second line): in the
// analysis pass it is counted, in the others its texts join the heading's.
// A heading is joined by one such line at most, and by none that a line of
// text at its own indentation follows: that is the first line of a paragraph.
bool LineClassification::MergeIntoHeading() {
    const int type = prev_.Type;
    // This is the column of the heading's second word. With "1.2 Scope of" at indentation 0 it is
    // 4, so a line indented by 3, 4 or 5 continues the heading.
    const int c = FieldOffset(*prev_.Line, 2) + prev_.Indent;
    const int i = line_.Indent;
    bool continues = std::abs(i - c) < 2;
    // A line further left may still continue the heading if it begins with a lower case letter, or
    // if both it and the line above are without lower case. This looser test is not made for the
    // types 151 to 156.
    if (!continues && !InRange(type, 151, 156) && type != kAppendedNullType &&
        type != kIgnoredType) {
        const char first = line_.GetText()[0];
        const bool noLowerCase =
            raw_.Line != nullptr && raw_.Line->HasNoLowerCase() && line_.HasNoLowerCase();
        continues = c >= i && ((first >= 'a' && first <= 'z') || noLowerCase);
    }
    if (!continues) {
        return false;
    }
    // The line above may be a null line, so the walk goes back to the heading that the texts have
    // to join.
    SourceLine* heading = prev_.Line;
    while (heading != nullptr && IsNullLineType(heading->Type) &&
           heading->pGetPrevious() != nullptr) {
        heading = heading->pGetPrevious();
    }
    int level = -1;
    if (InRange(heading->Type, 101, 106)) {
        level = heading->Type - 101;
    } else if (InRange(heading->Type, 111, 116)) {
        level = heading->Type - 111;
    }
    if (analysisPass_) {
        if (level >= 0) {
            ++context_.fileState.statistics.headingLevels[level].numberedParagraphs;
        }
        return false;
    }
    // At such a level the number opens a paragraph rather than a heading, so the next line must
    // stay text.
    if (level >= 0 && fc_.headingStyles[level].numberedParagraph) {
        return false;
    }
    const bool paragraphFollows =
        next_.Line != nullptr && next_.OutputEnd > 0 && next_.Indent == line_.Indent;
    if (IsAppendedToHeading(raw_) || paragraphFollows) {
        return false;
    }
    // All five texts have to move together, since later steps read different ones. The line is
    // then emptied with a null type, which is what IsAppendedToHeading looks for; a text left
    // behind in the line or in RawText would let a further line join the heading.
    AppendText(*heading, line_);
    AppendText(heading->TagText.Edit(), line_.TagText);
    AppendText(heading->AnalysisText.Edit(), line_.AnalysisText);
    AppendText(heading->OutputText.Edit(), line_.OutputText);
    AppendText(heading->EditRawText(), line_.RawText);
    line_.Clear();
    line_.TagText.Clear();
    line_.AnalysisText.Clear();
    line_.OutputText.Clear();
    line_.RawText.Clear();
    line_.Type = kAppendedNullType;
    return true;
}

// Under these two rule sets text inside an open tagged list belongs to the current item. The line
// after an item's tag is also tidied as a bullet line, and a type found there overrides the
// continuation.
void LineClassification::FollowTaggedList() {
    if ((fc_.ruleSet != kQuistelRuleSet && fc_.ruleSet != kZuzRuleSet) ||
        tracker_->listDepth <= 0) {
        return;
    }
    if (line_.Type == kTextType) {
        line_.Type = kBulletContinuationType;
    }
    if (prev_.Type == kListItemType) {
        String& mark = line_.workClassifyText;
        const int type = TidyBulletLine(fc_, &context_, &line_, 1, 1, 1, mark);
        if (type != 0) {
            line_.Type = type;
        }
    }
}

// Finds paragraphs that are set off by indentation alone. With an offset n of 4, a line indented
// by 4 below text at 0 starts a paragraph if the next line returns to 0. If the next line is also
// at 4, it still does, because 4 is the offset itself; at another indentation two equal lines look
// like an indented block and are left as text.
void LineClassification::FindWhiteSpaceParagraph() {
    if (line_.Type != kTextType || !fc_.lookForWhiteSpace.GetValue()) {
        return;
    }
    const int i = line_.Indent;
    const int p = prev_.Indent;
    const int n = fc_.newParagraphOffset.GetValue();
    const bool blankLines = fc_.expectBlankLinesBetweenParas.GetValue();
    const bool shifted =
        (i != p && prev_.Type != kNewParagraphType && n >= 1 && prev_.Line != nullptr) ||
        (!blankLines && prev_.Type == kNewParagraphType && i == p);
    // The line above must be at the margin or at the offset, and the indentation of this line
    // between 1 and 9; deeper lines are taken for something other than a paragraph start.
    if (!shifted || (p != 0 && p != n) ||
        !(IsNullLineType(raw_.Type) || AllowsWhiteSpaceParagraph(prev_.Type)) || i < 1 ||
        i > kLongestParagraphIndent) {
        return;
    }
    if (next_.Line == nullptr || (next_.Indent >= 0 && next_.Indent < i) ||
        (i == next_.Indent && i == n && n >= 1)) {
        line_.Type =
            prev_.Type == kHangingParagraphType ? kHangingContinuationType : kNewParagraphType;
    }
}

// A short line ends its paragraph, whatever its type.
void LineClassification::MarkShortLine() {
    if (!fc_.lookForShortLines.GetValue()) {
        return;
    }
    // With a page width of 80 a line is short when it ends before column 40, or before column 60
    // under "keep it simple". A short line length of 50, if set, also makes a line that ends at 50
    // or before short. Multiplying by 4 and 3 avoids the rounding of a division.
    const int width = fc_.pageWidth.GetValue();
    const int end = line_.EndColumn;
    const int length = fc_.shortLineLength.GetValue();
    if (end < width / 2 || (fc_.keepItSimple.GetValue() && 4 * end < 3 * width) ||
        (length > 0 && end <= length)) {
        line_.SetFlag(ShortLine, 1);
    }
}

void LineClassification::FinishParagraphs() {
    const int width = fc_.pageWidth.GetValue();
    if (line_.Type == kTextType && !fc_.expectBlankLinesBetweenParas.GetValue()) {
        // Where no blank lines separate paragraphs, a short line after a long one is taken as the
        // last of its paragraph. With a width of 80, w is 160 / 3 = 53: a line ending at 30 below
        // one ending at 75 makes the next line a new paragraph. That type is set ahead and kept
        // when the next line is classified.
        const int w = 2 * width / 3;
        if (line_.EndColumn < w && prev_.EndColumn > w && next_.Line != nullptr) {
            next_.Line->Type = kNewParagraphType;
        }
    }
    MarkShortLine();
    // This comes after the structure has been found, so headings and bullets, which finish
    // earlier, keep their types.
    if (fc_.treatEachLineAsAParagraph.GetValue()) {
        switch (line_.Type) {
        case kTextType:
        case kHangingParagraphType:
        case kHangingContinuationType:
        case kNumberedParagraphType:
        case kBulletContinuationType:
        case kSeparatorType:
        case kDefinitionType:
        case kDefinitionContinuationType:
            line_.Type = kNewParagraphType;
            break;
        default:
            break;
        }
    }
    CheckPreformattedAtEnd(fc_, &line_, prev_.Line);
    // A single quoted line between two lines of text was most likely not a quotation, so it goes
    // back to text.
    if (line_.Type == kTextType && prev_.Type == kQuotedType && prev2_.Type == kTextType) {
        prev_.Line->Type = kTextType;
    }
    if (line_.HasFlag(InUserRegion) && prev_.Line != nullptr && !prev_.InUserRegion &&
        prev_.Type == kBlankType) {
        prev_.Line->Type = kAppendedNullType;
    }
}

// Works in the output pass alone. A preformatted line extends the region from itself; the first
// ordinary line after such a line has the call made on the line above, where the region ends.
void LineClassification::ExtendPreformattedRegion() {
    if (!outputPass_ || !preformatted_ || !fc_.lookForPreformattedText.GetValue() ||
        line_.HasFlag(InUserRegion) || line_.HasFlag(InHtmlSection)) {
        return;
    }
    if (line_.HasFlag(Preformatted)) {
        line_.ExtendPreformattedRegion(fc_, *scratch_);
    } else if (prev_.Line != nullptr && prev_.Preformatted && !prev_.InUserRegion) {
        prev_.Line->ExtendPreformattedRegion(fc_, *scratch_);
    }
}

} // namespace vpg
