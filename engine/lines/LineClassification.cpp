/*
 * Classifies one source line and leaves the outcome in its Type. Run tries the steps in a fixed
 * order until one finishes the line. Lines that belong to block definitions are settled first and
 * skip the preparation; for the others Prepare takes the first two words and summarises the
 * neighbours, which the later steps read. A known tag then gives the line its type, and the
 * remaining lines go through the chain in ClassifyOrdinaryLine. The open block, the list depth and
 * the counts live in the tracker and the context, so lines have to come in document order.
 */
#include "engine/lines/LineClassification.h"

#include "engine/context/AllowState.h"
#include "engine/context/Context.h"
#include "engine/context/ConverterServices.h"
#include "engine/directives/CompoundTags.h"
#include "engine/directives/TagArguments.h"
#include "engine/directives/TagParser.h"
#include "engine/lines/Emphasis.h"
#include "engine/lines/LinePassState.h"
#include "engine/lines/LineSummary.h"
#include "engine/lines/LineTypeCode.h"
#include "engine/lines/ScratchLine.h"
#include "engine/lines/SourceLine.h"
#include "foundation/Ascii.h"
#include "foundation/OutputType.h"
#include "policies/FC.h"

#include <cstring>

namespace vpg {

namespace {

constexpr int kDefineBlockType = 1017;
constexpr int kEndBlockType = 1018;
constexpr int kResetBlockType = 1021;
constexpr int kDefineVariableType = 1024;
constexpr int kHtmlFragmentType = 1025;
constexpr int kTextFragmentType = 1026;
constexpr int kResetHtmlFragmentType = 1027;
constexpr int kResetTextFragmentType = 1028;
constexpr int kEndListType = 1005;
constexpr int kListItemType = 1006;
constexpr int kUserTableType = 1033;
constexpr int kListLevelStep = 20;
// A line of up to this length gives no title or heading; three characters are the shortest that
// do.
constexpr int kFirstLineShortest = 2;

// Where the word at text ends: at its first blank, tab or NUL.
const char* WordEnd(const char* text) {
    while (*text != '\0' && !IsBlankOrTab(*text)) {
        ++text;
    }
    return text;
}

// The gaps are deliberate to the flow: 1024 is settled earlier by ClassifyBlockDefinitionLine,
// while 1035 to 1037 end in the "unsupported" message of TakeTaggedType.
bool IsTakenTagType(int type) {
    return type == kContentsListType || type == kNavigationBarType ||
           (type >= 1001 && type <= 1023) || (type >= 1025 && type <= 1034) ||
           (type >= 1038 && type <= 1045);
}

} // namespace

// Each call builds a new LineClassification, so the heuristics that a rule set switches off are
// switched on again for the next line before its own rule set is looked at.
void SourceLine::AnalyseLine(FC& fc, Context& context) {
    LineClassification classification(*this, fc, context);
    classification.Run();
}

LineClassification::LineClassification(SourceLine& line, FC& fc, Context& context)
    : line_(line), fc_(fc), context_(context) {}

void LineClassification::Run() {
    // Plain text output needs no structure. This leaves before the code location is set, so there
    // is nothing to put back.
    if (context_.outputType == kPlainTextOutput) {
        line_.Type = kTextType;
        return;
    }
    line_.workWordSource.Clear();
    line_.workWord.Clear();
    line_.workSecondWord.Clear();
    line_.workHeadingWord.Clear();
    line_.workClassifyText.Clear();
    context_.trackers.codeLocation = AnalysisLocation;
    tracker_ = context_.pGetTracker();
    scratch_ = &GetScratchLine(context_.tagWorkArea);
    analysisPass_ = IsAnalysisPass(fc_);
    outputPass_ = !analysisPass_ && !IsContentsPass(fc_);
    // The words are taken from this copy, so later changes to the line's own text do not move
    // them. Without leading blanks the first word stands at offset 0, which FindIndentPosition
    // relies on.
    line_.workWordSource = line_;
    if (line_.workWordSource.GetLength() > 0 && line_.workWordSource.GetText()[0] == ' ') {
        line_.workWordSource.Trim(0, nullptr);
    }
    if (fc_.ruleSet == kQuistelRuleSet || fc_.ruleSet == kZuzRuleSet) {
        centring_ = changeBars_ = codeLines_ = definitions_ = underlines_ = mailHeaders_ =
            preformatted_ = 0;
    }
    // A step that finishes the line returns here instead of ending the run, because the long
    // buffer and the code location below must be released on every path past this point.
    if (!ClassifyBlockDefinitionLine()) {
        Prepare();
        if (!TakeTaggedType()) {
            ClassifyOrdinaryLine();
        }
    }
    ReleaseLongBuffer(line_.workWordSource);
    context_.trackers.codeLocation = NoCodeLocation;
}

// Returns true when the line needs no further classification. The order of the tests matters: the
// tags that open, reset or close a block are recognised even inside a block, whereas a variable
// definition in there is swallowed like any other line.
bool LineClassification::ClassifyBlockDefinitionLine() {
    const int tagType = line_.TagType;
    if (tagType == kDefineBlockType || tagType == kHtmlFragmentType ||
        tagType == kTextFragmentType) {
        // The state is a flag, not a depth: a nested definition is reported but still typed, and
        // the first END_BLOCK closes everything.
        if (tracker_->insideEmbeddedBlock) {
            ReportDirectiveError("TAG ERROR: recursive DEFINE_BLOCK detected.");
        } else {
            tracker_->insideEmbeddedBlock = 1;
        }
        line_.Type = tagType;
        return true;
    }
    if (tagType == kResetBlockType || tagType == kResetHtmlFragmentType ||
        tagType == kResetTextFragmentType) {
        // A reset line is finished with whatever type it already had.
        return true;
    }
    if (tagType == kEndBlockType) {
        if (!tracker_->insideEmbeddedBlock) {
            ReportDirectiveError("TAG ERROR: END_BLOCK not expected here.");
        }
        tracker_->insideEmbeddedBlock = 0;
        line_.Type = kEndBlockType;
        return true;
    }
    // The body of a block gets the null type here, so it is not classified as text of the
    // document.
    if (tracker_->insideEmbeddedBlock) {
        line_.Type = kAppendedNullType;
        return true;
    }
    if (tagType == kDefineVariableType) {
        line_.Type = kDefineVariableType;
        return true;
    }
    // An earlier line may already have given this one a null or ignored type, as MergeIntoHeading
    // does; that type is kept.
    return line_.Type == kAppendedNullType || line_.Type == kIgnoredType;
}

// A directive error names the line it concerns: the line becomes the
// tracker's current line first.
void LineClassification::ReportDirectiveError(const char* text) {
    tracker_->position = line_.StartPosition;
    tracker_->currentLine = &line_;
    fc_.Message(text, 10);
}

// The tracker must point at this line before the list tags and the messages are dealt with. The
// summaries come last, because TakeFirstLine may still change the line's type and the emphasis
// tidy-up its text.
void LineClassification::Prepare() {
    tracker_->position = line_.StartPosition;
    if (line_.StartPosition.block == 0) {
        tracker_->savedPosition = line_.StartPosition;
    }
    tracker_->currentLine = &line_;
    UpdateAllowState(fc_, tracker_, &line_, line_.TagType);
    FollowListTags();
    // A UTF-8 text holds no characters of the DOS code page.
    if (analysisPass_ && !fc_.inputFileContainsDosCharacters.IsSet() &&
        !context_.fileState.utf8Input) {
        const int notRtf = context_.outputType != kRtfLikeOutput ? 1 : 0;
        line_.AnalysisText.Edit().DosToLatin1(0, notRtf,
                                              notRtf || fc_.attemptTableGeneration.GetValue(),
                                              &context_.fileState.statistics.dosCharacters);
    }
    // A heading tag in the line ends an open list, whatever its depth.
    if (tracker_->listDepth != 0) {
        String& heading = line_.workClassifyText;
        heading = fc_.startTagDelimiter.GetText();
        heading.Append("HEADING");
        if (line_.TagText.FindNoCase(heading.GetText()) != nullptr) {
            tracker_->listDepth = 0;
        }
    }
    if (line_.StartPosition.line < 1) {
        line_.ReportMessage(context_, "PROGRAM ERROR: Invalid Source line Number!!", 10);
    }
    TakeWords();
    if (fc_.lookForThisAndThatEmphasis.GetValue() && !analysisPass_ && line_.GetLength() > 0 &&
        !line_.HasFlag(Preformatted) && !line_.HasFlag(InHtmlSection) &&
        (line_.ContainsChar('_') || line_.ContainsChar('*'))) {
        TidyEmphasisLine(fc_, context_.tagWorkArea, line_, &line_);
    }
    TakeFirstLine();
    MakeSummaries();
}

void LineClassification::FollowListTags() {
    if (line_.TagType == kEndListType) {
        String message;
        int level = -1;
        // The tag is executed from a copy, so its text stays the same even if the call changes the
        // line's TagText. The level starts at -1, and a message is reported once it has become 0
        // or more.
        const String tagText(line_.TagText);
        line_.ExecuteEmbeddedTag(0, nullptr, tagText, fc_, context_.tagWorkArea, message, level);
        if (level >= 0) {
            line_.ReportMessage(context_, message.GetText(), level);
        }
    } else if (line_.TagType == kListItemType) {
        tracker_->listDepth = ParseListItemTag(fc_, context_, line_);
    } else if (line_.TagType == kUserTableType && tracker_->listDepth > 0) {
        String text(line_.RawText);
        RemoveDirective(fc_, text, fc_.directiveDelimiter.GetText().GetText());
        String name;
        String arguments;
        String message;
        int level = 0;
        int indent = 0;
        if (ParseTag(fc_, context_, text, name, arguments, message, level) &&
            GetTagNumberOr(fc_, context_.tagWorkArea, arguments, 2, indent, 0)) {
            // The table's indentation is rounded to the nearest list level in steps of 20: 9 gives
            // 19 / 20 = 0, 10 gives 1, 29 gives 39 / 20 = 1 and 30 gives 2. A table at the level
            // of the open list leaves the list open, any other level ends it. If the tag cannot be
            // read, the depth stays.
            const int listLevel = indent <= 0 ? 0 : (indent + 10) / kListLevelStep;
            if (listLevel != tracker_->listDepth) {
                tracker_->listDepth = 0;
            }
        }
    }
}

// For "1.2  Scope" the first word has length 3 and the second stands at offset 5. With a single
// word the second is empty and its offset -1. Offsets count from the start of workWordSource, so
// the line's indentation has to be added to get a column.
void LineClassification::TakeWords() {
    // The first two fields that blanks and tabs delimit, a run of them
    // counting as one, as String::GetField finds them.
    const char* text = line_.workWordSource.GetText();
    const char* firstEnd = WordEnd(text);
    line_.workWord.AssignBytes(text, static_cast<int>(firstEnd - text));
    firstWordLength_ = line_.workWord.GetLength();
    const char* second = SkipBlanksAndTabs(firstEnd);
    const char* secondEnd = WordEnd(second);
    if (secondEnd == second) {
        line_.workSecondWord.Clear();
        secondWordOffset_ = -1;
        return;
    }
    line_.workSecondWord.AssignBytes(second, static_cast<int>(secondEnd - second));
    secondWordOffset_ = static_cast<int>(second - text);
}

void LineClassification::TakeFirstLine() {
    if (line_.GetLength() <= kFirstLineShortest) {
        return;
    }
    String& title = context_.fileState.firstLineTitle;
    // The title and the heading are each taken once, from the first line long enough to give a
    // text that is not empty after trimming. Later lines find them filled.
    if (fc_.useFirstLineAsTitle.GetValue() && title.GetLength() == 0) {
        title = line_.OutputText;
        title.Trim(0, nullptr);
    }
    String& heading = context_.trackers.firstLineHeading;
    if (fc_.useFirstLineAsHeading.GetValue() && heading.GetLength() == 0) {
        heading = line_.OutputText;
        heading.Trim(0, nullptr);
        // The type set here survives MakeSummaries, which replaces kNoType alone, and it makes
        // ClassifyOrdinaryLine stop before the paragraph steps.
        line_.Type = 111;
    }
}

// With a heading, a null line and then this line, raw_ is the null line and prev_ the heading. One
// null line is passed over at most, so prev_ may itself be a null line when two stand together;
// MergeIntoHeading walks back further for that reason.
void LineClassification::MakeSummaries() {
    SourceLine* raw = line_.pGetPrevious();
    SourceLine* previous = raw;
    if (raw != nullptr && IsNullLineType(raw->Type) && raw->pGetPrevious() != nullptr) {
        previous = raw->pGetPrevious();
    }
    FillLineSummary(fc_, self_, &line_);
    FillLineSummary(fc_, next_, line_.pGetNext());
    FillLineSummary(fc_, raw_, raw);
    FillLineSummary(fc_, twoBack_, raw != nullptr ? raw->pGetPrevious() : nullptr);
    // The effective predecessor is the raw one or the one before it: its
    // summary is taken already.
    if (previous == raw) {
        prev_ = raw_;
        prev2_ = twoBack_;
    } else {
        prev_ = twoBack_;
        FillLineSummary(fc_, prev2_, previous->pGetPrevious());
    }
    // A type that an earlier line has set ahead, such as the new paragraph from FinishParagraphs,
    // is kept.
    if (line_.Type == kNoType) {
        line_.Type = kTextType;
    }
}

bool LineClassification::TakeTaggedType() {
    const int tagType = line_.TagType;
    if (IsTakenTagType(tagType)) {
        line_.Type = tagType;
        return true;
    }
    // An unknown tag is reported, but the line still goes on as ordinary text.
    if (tagType != kNoType) {
        String& message = line_.workClassifyText;
        message = "UNSUPPORTED CASE: Tagged line type : ";
        message += tagType;
        message.Append(" ");
        const String text(message);
        line_.ReportMessage(context_, text.GetText(), 10);
    }
    return false;
}

void LineClassification::ClassifyOrdinaryLine() {
    if (line_.HasFlag(InUserRegion)) {
        return;
    }
    AnalysisStatistics& statistics = context_.fileState.statistics;
    if (analysisPass_) {
        ++statistics.lines;
        const SourceLine* twoBack = twoBack_.Line;
        const SourceLine* next = next_.Line;
        // In double-spaced text every other line is blank: a blank line counts when the line two
        // back is empty as well and the next one holds text. This must come before
        // ClassifyBlankLine, which would finish the line.
        if (line_.EndColumn == 0 && twoBack != nullptr && twoBack->GetLength() == 0 &&
            next != nullptr && next->GetLength() > 0) {
            ++statistics.doubleSpacedLines;
        }
    }
    if (ClassifyBlankLine() || ClassifyFormFeed()) {
        return;
    }
    FollowContentsList();
    // The analysis pass looks for change bars whatever the policy says; the other passes need the
    // policy set.
    if (changeBars_ && (analysisPass_ || fc_.inputFileHasChangeBars.GetValue())) {
        RemoveChangeBar();
    }
    JudgePreformatted();
    FollowMailHeaders();
    if (centring_) {
        JudgeCentring();
    }
    FindHeading();
    if (FindCapitalisedHeading()) {
        return;
    }
    FindKeyPhraseHeading();
    // From here on the line is plain text: any type found so far, or set ahead by an earlier line,
    // ends the classification.
    if (FindEmbeddedHeadingLine() || TakeHeadingOrBullet() || line_.Type != kTextType) {
        return;
    }
    FindDefinition();
    FindQuotedText();
    FindCode();
    FindHangingParagraph();
    FindIndentPosition();
    if (TestForUnderline()) {
        return;
    }
    FindBulletContinuation();
    if (FindContinuation()) {
        return;
    }
    FollowTaggedList();
    FindWhiteSpaceParagraph();
    FinishParagraphs();
    ExtendPreformattedRegion();
}

} // namespace vpg
