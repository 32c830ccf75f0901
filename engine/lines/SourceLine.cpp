/*
 * Manages the state of one source line: clearing it for reuse, copying it, setting its texts
 * together and finding where it may be wrapped. The constructors and CopyFrom go through Reset, so
 * a new analysis field needs its start value there and its copy in CopyFrom. The three variants
 * can follow RawText instead of differing from it; SetText brings all the texts into line and
 * measures the columns. The wrapping methods adjust the base class's work for links, pre-formatted
 * text and tags.
 */
#include "engine/lines/SourceLine.h"

#include <algorithm>

namespace vpg {

namespace {

constexpr int kSourceLineLimit = 255;
// A link in the line widens the wrapping width by its length and this.
constexpr int kLinkWidthAllowance = 15;

std::unique_ptr<String> CloneText(const std::unique_ptr<String>& text) {
    // A deep copy, so that each line owns its texts; an absent text stays absent.
    return text ? std::make_unique<String>(*text) : nullptr;
}

} // namespace

SourceLine::SourceLine() {
    Reset(1);
}

SourceLine::SourceLine(SourceLine* previous) : TextLine(previous) {
    Reset(1);
}

void SourceLine::Reset(int keepText) {
    // keepText concerns the line's own text alone; TagText and AnalysisText are emptied below in
    // either case.
    TextLine::Reset(keepText);
    EndColumn = -1;
    Indent = -1;
    StartPosition = LinePosition();
    EndPosition = LinePosition();
    TagType = -3;
    ReadOrdinal = -1;
    TagText.Clear();
    AnalysisText.Clear();
    Flags = InActiveSection;
    LinkLength = 0;
    RegionFormat = 0;
    PreformattedKind = 0;
    std::fill(std::begin(SectionNumber), std::end(SectionNumber), -1);
    PhraseStartPending = 0;
    PhraseEndPending = 0;
    PhraseStartPosition = -1;
    PhraseEndPosition = -1;
    Annotation.reset();
    PhraseStartMarker.reset();
    PhraseStartReplacement.reset();
    PhraseEndMarker.reset();
    PhraseEndReplacement.reset();
}

void SourceLine::CopyFrom(const SourceLine* other) {
    // The reset comes first, so other must be a different line: copying a line onto itself would
    // lose its state.
    Reset(0);
    if (other == nullptr) {
        return;
    }
    Type = other->Type;
    CopyFitting(RawText, other->RawText);
    FirstWordLength = other->FirstWordLength;
    EndColumn = other->EndColumn;
    Indent = other->Indent;
    // The positions are assigned directly because SetPosition would also move the reading tracker.
    StartPosition = other->StartPosition;
    EndPosition = other->EndPosition;
    TagType = other->TagType;
    ReadOrdinal = other->ReadOrdinal;
    TagText.CopyFrom(other->TagText);
    AnalysisText.CopyFrom(other->AnalysisText);
    OutputText.CopyFrom(other->OutputText);
    LinkLength = other->LinkLength;
    RegionFormat = other->RegionFormat;
    Flags = other->Flags;
    PreformattedKind = other->PreformattedKind;
    std::copy(std::begin(other->SectionNumber), std::end(other->SectionNumber), SectionNumber);
    PhraseStartPending = other->PhraseStartPending;
    PhraseEndPending = other->PhraseEndPending;
    PhraseStartPosition = other->PhraseStartPosition;
    PhraseEndPosition = other->PhraseEndPosition;
    Annotation = CloneText(other->Annotation);
    PhraseStartMarker = CloneText(other->PhraseStartMarker);
    PhraseStartReplacement = CloneText(other->PhraseStartReplacement);
    PhraseEndMarker = CloneText(other->PhraseEndMarker);
    PhraseEndReplacement = CloneText(other->PhraseEndReplacement);
}

void SourceLine::SetText(const char* text) {
    // The text may lie in one of the five: it is taken once (up to its first
    // NUL like any text), then copied from there.
    Assign(text);
    RawText.AssignAllBytes(*this);
    for (LineTextVariant* variant : {&TagText, &AnalysisText, &OutputText}) {
        variant->FollowRead();
    }
    const char* p = GetText();
    int length = GetLength();
    // Only blanks are trimmed, not tabs. Two blanks, "ab" and one blank give EndColumn 4 and
    // Indent 2; a line of blanks gives 0 and 0, distinct from the -1 of an unmeasured line.
    while (length > 0 && p[length - 1] == ' ') {
        --length;
    }
    int indent = 0;
    while (indent < length && p[indent] == ' ') {
        ++indent;
    }
    EndColumn = length;
    Indent = length == 0 ? 0 : indent;
}

String& SourceLine::EditRawText() {
    // Needed before the reference goes out: a variant still following RawText would otherwise
    // change with it.
    for (LineTextVariant* variant : {&TagText, &AnalysisText, &OutputText}) {
        variant->Edit();
    }
    return RawText;
}

int SourceLine::HasNoLowerCase() const {
    for (const char* p = GetText(); *p != '\0'; ++p) {
        if (*p >= 'a' && *p <= 'z') {
            // A match moves the pointer to the semicolon, and the loop goes on after it. Text
            // without letters, the empty text included, gives 1.
            if (CompareTextN(p, "amp;", 4, 0) != 0) {
                return 0;
            }
            p += 3;
        }
    }
    return 1;
}

int SourceLine::GetLineLimit() const {
    return kSourceLineLimit;
}

int SourceLine::GetWrappedPiece(int width, int start, const char* breakAfter,
                                const char* breakAfterUnlessFullStop, const char* breakBefore,
                                String& segment, int& nextStart, int doubleByte, int markup) {
    // A width of 80 and a link of 40 characters give 135.
    if (LinkLength > 0) {
        width += LinkLength + kLinkWidthAllowance;
    }
    // Tested last, so that for a pre-formatted line the full length replaces even the widened
    // width.
    if (HasFlag(Preformatted)) {
        width = GetLength();
    }
    return TextLine::GetWrappedPiece(width, start, breakAfter, breakAfterUnlessFullStop,
                                     breakBefore, segment, nextStart, doubleByte, markup);
}

int SourceLine::FindWrapPoint(int start, int width, const char* breakAfter,
                              const char* breakAfterUnlessFullStop, const char* breakBefore,
                              int& position, int& insideTag, int doubleByte, int markup) {
    TextLine::FindWrapPoint(start, width, breakAfter, breakAfterUnlessFullStop, breakBefore,
                            position, insideTag, doubleByte, markup);
    // Without markup, insideTag stays as the base class left it.
    if (!markup) {
        return 1;
    }
    const char* text = GetText();
    int opening = -1;
    int closing = -1;
    // Going backwards, the first '<' and the first '>' met are the ones nearest the break, and the
    // character at the break is looked at too. The bounds keep the index within the text when
    // position or start lies outside it.
    for (int i = std::min(position, GetLength()); i >= std::max(start, 0); --i) {
        if (text[i] == '<' && opening < 0) {
            opening = i;
        } else if (text[i] == '>' && closing < 0) {
            closing = i;
        }
    }
    // With '<' at 4 and '>' at 13, a break at 10 sees only the '<' and is inside the tag, while a
    // break at 15 finds the '>' after it and is outside.
    insideTag = opening >= 0 && (closing <= 0 || closing < opening) ? 1 : 0;
    return 1;
}

} // namespace vpg
