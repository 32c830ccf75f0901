/*
 * Rewrites a line's text in place for the output, one conversion after another: words, references,
 * emphasis, emphasis left pending on the source line, the link dictionary and a final trim. It
 * acts only at the output location and in an output pass, and leaves plain text untouched. The
 * arguments ask for single steps, but the rule set and the line's TagType can switch some of them
 * off again. Each step works on the text that the step before it left.
 */
#include "engine/context/Context.h"
#include "engine/lines/Emphasis.h"
#include "engine/lines/LinePassState.h"
#include "engine/lines/OutputTypes.h"
#include "engine/lines/SourceLine.h"
#include "policies/FC.h"

namespace vpg {

namespace {

constexpr int kNoTagType = -3;

// The first marker at or after the position (0 when that lies beyond the
// text) becomes its replacement.
void ApplyPendingReplacement(String& text, int pending, const std::unique_ptr<String>& marker,
                             const std::unique_ptr<String>& replacement, int position) {
    if (!pending || !marker || !replacement) {
        return;
    }
    // With a text of 40 characters, position 90 or -1 makes the search start at 0, while position
    // 40 is kept.
    const int from = position >= 0 && position <= text.GetLength() ? position : 0;
    text.Replace(from, marker->GetText(), replacement->GetText(), 1, 1, nullptr, nullptr);
}

} // namespace

void SourceLine::ConvertForOutput(FC& fc, Context& context, SourceLine* source, int wordConversions,
                                  int references, int emphasis, int pendingEmphasis,
                                  int linkDictionary, int trim) {
    const int outputType = context.outputType;
    if (context.trackers.codeLocation != OutputLocation || !IsOutputPass(fc) ||
        outputType == PlainTextOutput) {
        return;
    }
    // A line with a tag type, and any line under these two rule sets, keeps at most the word
    // conversions, the trim and the closing blank.
    if (fc.ruleSet == kQuistelRuleSet || fc.ruleSet == kZuzRuleSet || TagType != kNoTagType) {
        references = emphasis = pendingEmphasis = linkDictionary = 0;
    }
    if (fc.ruleSet == kZuzRuleSet) {
        wordConversions = 0;
    }
    if (wordConversions) {
        // Words between blanks are looked at for web links alone; the words
        // of word-break mode for every kind of link and over-striking.
        if (WritesWebLinks(outputType)) {
            DoOutputWordConversions(fc, context, 1, outputType == HtmlLikeOutput);
        }
        DoOutputWordConversions(fc, context, 0, outputType == HtmlLikeOutput);
    }
    if (references) {
        ConvertReferences(fc, context);
    }
    if (emphasis && GetLength() > 0 && (ContainsChar('_') || ContainsChar('*'))) {
        TidyEmphasisLine(fc, context.tagWorkArea, *this, this);
    }
    if (pendingEmphasis && source != nullptr && !KeepsEmphasisMarkers(this)) {
        ApplyPendingReplacement(*this, source->PhraseStartPending, source->PhraseStartMarker,
                                source->PhraseStartReplacement, source->PhraseStartPosition);
        ApplyPendingReplacement(*this, source->PhraseEndPending, source->PhraseEndMarker,
                                source->PhraseEndReplacement, source->PhraseEndPosition);
    }
    if (linkDictionary) {
        ApplyLinkDictionary(fc, context.tagWorkArea);
    }
    if (trim) {
        Trim(0, nullptr);
    }
    // Comes after the trim, which would otherwise take the added blank away again. A text of just
    // "}}}" gets none, as its length must exceed 3.
    if (outputType == RtfLikeOutput && GetLength() > 3 && EndsWith("}}}", 1)) {
        AppendChar(' ');
    }
}

} // namespace vpg
