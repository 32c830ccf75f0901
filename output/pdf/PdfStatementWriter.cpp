#include "engine/context/Context.h"
#include "engine/directives/CompoundTags.h"
#include "engine/directives/TaggedLineType.h"
#include "engine/lines/LineTypeCode.h"
#include "engine/lines/SourceLine.h"
#include "engine/tables/PreForm.h"
#include "foundation/MessageSink.h"
#include "output/pdf/PdfConverter.h"
#include "policies/FC.h"

namespace vpg {
namespace {

// Types that never start a region of pre-formatted lines.
constexpr int kHtmlSectionType = 1010;
constexpr int kUserTaggedTableType = 1033;

int IsRuleSetOn(const FC& fc) {
    return fc.ruleSet == kQuistelRuleSet || fc.ruleSet == kZuzRuleSet;
}

int IsDelimitedInput(FC& fc, const Context& context) {
    const String& type = fc.inputFileType.GetText();
    return context.options.commaTable || context.options.tabTable ||
           type.Equals("comma-delimited table", 0, 0) || type.Equals("tab-delimited table", 0, 0);
}

// Directive lines that break a region open before them: a table tag there
// means an "End Table" is missing.
// A region opened by BEGIN_USER_TABLE: its cells come from NEW_ROW and
// NEW_CELL directive lines, which are not text of the document.
int IsUserTaggedFormat(int format) {
    return format == kUserTaggedFormat || format == kUserTaggedFormatToo;
}

int IsTableTagType(int tagType) {
    return tagType == kTaggedToc || tagType == kTaggedBeginList || tagType == kTaggedEndList ||
           tagType == kTaggedListItem || tagType == kTaggedLinkPoint;
}

void RecordPosition(const SourceLine& line, Tracker& tracker) {
    tracker.position = line.StartPosition;
    if (line.StartPosition.block == 0) {
        tracker.savedPosition = line.StartPosition;
    }
    tracker.currentLine = const_cast<SourceLine*>(&line);
}

// Each statement's style change is kept in the second record of the set.
void KeepStyleOverride(Context& context) {
    StyleOverride* overrides = context.trackers.styleOverrides;
    if (overrides[0].IsSet()) {
        overrides[1].CopyFrom(overrides[0]);
    }
}

} // namespace

int PdfConverter::WriteOutStatement(SourceLine& line, FC& fc, Context& context) {
    context.trackers.codeLocation = OutputLocation;
    Tracker& tracker = *context.pGetTracker();
    RecordPosition(line, tracker);
    FollowTagType(line, fc, context, tracker);
    if (!IsOpen()) {
        fc.Message("PROGRAM ERROR:  File not open in call to WriteOutStatement!", kErrorLevel);
        context.trackers.codeLocation = NoCodeLocation;
        return 0;
    }
    if (!ProducesNothing(line, tracker)) {
        int indentLevel = IsRuleSetOn(fc) ? tracker.listValue : fc.GetIndentLevel(line.Indent);
        UpdateStatementContext(&line, fc, lastContent, lastNonBlank, nextSignificant, previous,
                               current, next);
        UpdateCentring(line, fc);
        int candidate = IsRegionCandidate(line, fc, context);
        if (RegionEndsAt(line, fc, context, candidate)) {
            EndRegion(line, fc, context);
        }
        StartRegion(line, fc, context, candidate);
        fc.simpleOutput = fc.keepItSimple.GetValue() ? 1 : 0;
        int statementType = line.Type;
        PrepareStatement(fc, context, this, &line, statementType, workLine_, indentLevel);
        if (line.TagType == kTaggedChangePolicy) {
            // A policy change reaches the page from the next statement on.
            TakeUpPolicies(fc);
        }
        Deliver(line, fc, statementType, indentLevel);
        KeepStyleOverride(context);
    }
    context.trackers.codeLocation = NoCodeLocation;
    return 1;
}

void PdfConverter::FollowTagType(SourceLine& line, FC& fc, Context& context, Tracker& tracker) {
    switch (line.TagType) {
    case kTaggedEndList: {
        String message;
        int level = -1;
        line.ExecuteEmbeddedTag(0, nullptr, line.TagText, fc, context.tagWorkArea, message, level);
        if (level >= 0) {
            line.ReportMessage(context, message.GetText(), level);
        }
        break;
    }
    case kTaggedListItem:
        tracker.listValue = ParseListItemTag(fc, context, line);
        break;
    case kTaggedDefineBlock:
    case kTaggedDefineHtmlFragment:
    case kTaggedDefineTextFragment:
        if (tracker.insideEmbeddedBlock) {
            fc.Message("TAG ERROR: recursive DEFINE_BLOCK or DEFINE_<XXXX>_FRAGMENTdetected.",
                       kErrorLevel);
        } else {
            tracker.insideEmbeddedBlock = 1;
        }
        break;
    case kTaggedEndBlock:
        if (tracker.insideEmbeddedBlock) {
            tracker.insideEmbeddedBlock = 0;
        } else {
            fc.Message("TAG ERROR: END_BLOCK not expected here.", kErrorLevel);
        }
        break;
    default:
        break;
    }
}

// Lines of ignored, inactive and definition sections, lines appended to the
// one before them and lines that a text command dropped from the input.
int PdfConverter::ProducesNothing(const SourceLine& line, const Tracker& tracker) const {
    return !line.HasFlag(InActiveSection) || line.HasFlag(InIgnoreSection) ||
           tracker.insideEmbeddedBlock || line.TagType == kTaggedEndBlock ||
           line.Type == kAppendedNullType || line.Type == kIgnoredType;
}

void PdfConverter::UpdateCentring(const SourceLine& line, FC& fc) {
    if (!fc.allowAutomaticCentring.GetValue()) {
        return;
    }
    if (fc.automaticCentringState == 0) {
        const SourceLine* following = line.pGetNext();
        if (line.HasFlag(Centred) && following != nullptr &&
            (following->Type == kBlankType || following->HasFlag(Centred)) &&
            (fc.currentPosition.line < 2 || previous.Type == kBlankType)) {
            fc.automaticCentringState = 1;
        }
    } else if (line.Type != kBlankType && !line.HasFlag(Centred)) {
        fc.automaticCentringState = 0;
    }
}

int PdfConverter::IsRegionCandidate(SourceLine& line, FC& fc, Context& context) {
    if (fc.automaticCentringState != 0 ||
        !(line.HasFlag(Preformatted) || line.HasFlag(InUserRegion)) ||
        line.TagType == kTaggedEndRegion) {
        return 0;
    }
    if (IsTableTagType(line.TagType)) {
        line.ReportMessage(context, "TAG ERROR: Missing \"End Table\" tag detected", kErrorLevel);
        return 0;
    }
    return 1;
}

int PdfConverter::RegionEndsAt(const SourceLine& line, FC& fc, Context& context,
                               int candidate) const {
    if (!fc.inRegion || !fc.regionStarted) {
        return 0;
    }
    if (IsDelimitedInput(fc, context)) {
        return line.Type == kEndMarkerType;
    }
    return line.HasFlag(InHtmlSection) || !candidate;
}

void PdfConverter::EndRegion(SourceLine& line, FC& fc, Context& context) {
    fc.inRegion = 0;
    fc.regionStarted = 0;
    int format = previous.RegionFormat;
    if (!fc.pTab) {
        fc.Message("PROGRAM ERROR: No pTab allocated", kErrorLevel);
        MakeRegion(fc, context);
    }
    PreForm& region = *fc.pTab;
    if (previous.InUserRegion) {
        region.SetSpecialFormat(format);
    }
    // Every region is set as fixed-pitch text: a user-tagged table as the
    // grid of its cells, any other as a user-defined pre-formatted section.
    region.Process(IsUserTaggedFormat(format) ? format : kUserPreformattedFormat);
    if (format != 0 && context.fileState.outputPass) {
        fc.DeleteOldTabPolicy();
    }
    if (region.messageLevel > 0) {
        line.ReportMessage(context, region.messages.GetText(), region.messageLevel);
    }
    fc.pTab.reset();
}

void PdfConverter::StartRegion(SourceLine& line, FC& fc, Context& context, int candidate) {
    if (fc.automaticCentringState != 0 || !candidate || fc.regionStarted ||
        !MayStartRegion(line, fc)) {
        return;
    }
    fc.inRegion = 1;
    fc.regionStarted = 1;
    if (!fc.pTab) {
        MakeRegion(fc, context);
    }
}

// A heading's underline (or overline) stays with the heading: a null line of
// the header starts a region only when it is not right after a heading and
// the region goes on after it, as the border above the rows of a table.
int PdfConverter::MayStartAtHeaderLine(const SourceLine& line) const {
    const SourceLine* following = line.pGetNext();
    return !IsHeadingType(previous.Type) && following != nullptr &&
           following->HasFlag(Preformatted);
}

int PdfConverter::MayStartRegion(const SourceLine& line, FC& fc) const {
    if (line.HasFlag(Preformatted) && !line.HasFlag(InUserRegion)) {
        int type = line.Type;
        if (type == kHtmlSectionType || type == kUserTaggedTableType || type == kIgnoredType ||
            type == kAppendedNullType || (type == kHeaderNullType && !MayStartAtHeaderLine(line))) {
            return 0;
        }
    }
    // With "Minimum automatic <PRE> size" n above 1, the n lines that follow
    // must be pre-formatted too.
    int needed = fc.minimumAutomaticPreSize.GetValue();
    if (needed <= 1) {
        return 1;
    }
    const SourceLine* following = line.pGetNext();
    for (int i = 0; i < needed; ++i) {
        if (following == nullptr || !following->HasFlag(Preformatted)) {
            return 0;
        }
        following = following->pGetNext();
    }
    return 1;
}

void PdfConverter::MakeRegion(FC& fc, Context& context) {
    fc.pTab = std::make_unique<PreForm>(this, fc, context.tagWorkArea);
    fc.pTab->SetPdfTypesetter(&typesetter_);
}

int PdfConverter::Deliver(SourceLine& line, FC& fc, int statementType, int indentLevel) {
    int simple = fc.keepItSimple.GetValue();
    if (!simple && fc.inRegion) {
        if (fc.pTab) {
            fc.pTab->AddLine(line);
            return 1;
        }
        // Left over from "Keep it simple": no region is being collected.
        fc.inRegion = 0;
    }
    if (statementType == kEndMarkerType) {
        // The end of the input closes what is open and shows nothing itself.
        return 1;
    }
    String* text = &workLine_;
    if (simple) {
        fc.inRegion = 1;
        simpleText_ = line.RawText;
        simpleText_.ExpandTabs(fc.tabSize.GetValue());
        text = &simpleText_;
    }
    TextStyle style;
    style.statementType = statementType;
    style.runKind = TextStyle::kParagraphRun;
    style.preformatted = simple;
    style.indentLevel = indentLevel;
    int paragraphEnd =
        line.HasFlag(ShortLine) || statementType == kHeaderNullType || statementType == kRuleType;
    // The statement's text goes to the page layout as it is: the next
    // statement prepares its own.
    if (!simple && textAfterHeading.GetLength() > 0) {
        typesetter_.TakeStatement(style, *text, 1);
        typesetter_.AddFollowingStatement(kTextType, textAfterHeading.GetText(),
                                          line.HasFlag(ShortLine));
        return 1;
    }
    typesetter_.TakeStatement(style, *text, paragraphEnd);
    return 1;
}

} // namespace vpg
