/*
 * Turns a word over-struck with backspaces, the way terminals and printers show bold and
 * underlined text, into plain characters with optional markup. TidyUnixWord counts the kinds of
 * over-striking, settles on underline or bold for the whole word, strips the backspaces into out
 * and wraps the result for the output type. The line's own text is never altered, and out is
 * written only when changed is set to 1.
 */
#include "engine/context/Context.h"
#include "engine/lines/OutputTypes.h"
#include "engine/lines/SourceLine.h"
#include "policies/FC.h"

namespace vpg {
namespace {

constexpr char kBackspace = '\b';

// How the backspaces of a word over-strike its characters.
struct Overstrike {
    int backspaces = 0;
    int underscoreBefore = 0;
    int underscoreAfter = 0;
    int sameCharacter = 0;
};

Overstrike CountOverstrike(const String& word) {
    Overstrike counts;
    const char* text = word.GetText();
    for (int i = 0; i < word.GetLength(); ++i) {
        if (text[i] != kBackspace) {
            continue;
        }
        ++counts.backspaces;
        // A backspace at either end of the word has no partner there; the zero stands in, and such
        // a backspace adds to the total only.
        char before = i > 0 ? text[i - 1] : '\0';
        char after = i + 1 < word.GetLength() ? text[i + 1] : '\0';
        counts.underscoreBefore += before == '_';
        counts.underscoreAfter += after == '_';
        // The pair of two underscores raises all three counts, which is why the caller compares
        // them instead of testing for non-zero.
        counts.sameCharacter += before != '\0' && before == after;
    }
    return counts;
}

// The word without its over-striking: of each character, backspace and
// character one is kept. An underscore gives way to the character it
// underlines; otherwise the first is kept when keepFirst, else the second.
void StripOverstrike(const String& word, int keepFirst, String& out) {
    out.Clear();
    const char* text = word.GetText();
    int length = word.GetLength();
    for (int i = 0; i < length; ++i) {
        // Needs a character on both sides of the backspace. In "A" followed by a final backspace,
        // the A is copied by the branch below and the backspace dropped.
        if (i + 2 < length && text[i + 1] == kBackspace) {
            const char before = text[i];
            const char after = text[i + 2];
            if (before == '_' && after != '_') {
                out.AppendChar(after);
            } else if (after == '_' && before != '_') {
                out.AppendChar(before);
            } else {
                out.AppendChar(keepFirst ? before : after);
            }
            // Together with the loop's own step this moves past all three characters.
            i += 2;
        } else if (text[i] != kBackspace) {
            out.AppendChar(text[i]);
        }
    }
}

} // namespace

void SourceLine::TidyUnixWord(FC& fc, int& changed, String& out, int markup) {
    Context* context = fc.pGetContext();
    int outputType = context != nullptr ? context->outputType : PdfOutput;
    if (changed || outputType == PlainTextOutput) {
        return;
    }
    Overstrike counts = CountOverstrike(*this);
    if (counts.backspaces == 0) {
        return;
    }
    // With underscore, backspace, A, underscore, backspace, B the counts are 2 before, 0 after and
    // 0 same, so the word is underlined and becomes "AB".
    int underscoreBeforeForm = counts.underscoreBefore > counts.sameCharacter &&
                               counts.underscoreBefore > counts.underscoreAfter;
    // Also takes the tie: one underscore before, one after and no equal pair gives this form.
    int underscoreAfterForm =
        !underscoreBeforeForm && counts.underscoreAfter > counts.sameCharacter;
    int underline =
        (underscoreBeforeForm || underscoreAfterForm) && fc.lookForUnderlinedText.GetValue();
    int bold = !underscoreBeforeForm && !underscoreAfterForm && counts.sameCharacter > 0;
    // An underlined word whose policy is switched off ends here too, with its backspaces still in
    // place, because bold excludes both underscore forms.
    if (!underline && !bold) {
        return;
    }
    if (markup && outputType != HtmlLikeOutput && outputType != RtfLikeOutput &&
        outputType != PdfOutput) {
        fc.Message("UNSUPPORTED CASE: Output Format in TidyUnixWord", 10);
        return; // the word keeps its text
    }
    changed = 1;
    // The flag matters only for pairs without exactly one underscore: X over-struck by Y keeps X
    // when it is set and Y otherwise.
    StripOverstrike(*this, counts.sameCharacter > 0 || underscoreAfterForm, out);
    // PDF output gets the bare characters even when markup is asked for.
    if (!markup || outputType == PdfOutput) {
        return;
    }
    if (outputType == HtmlLikeOutput) {
        out.Insert(0, underline ? "<U>" : fc.strongStart.GetText());
        out.Append(underline ? "</U>" : fc.strongEnd.GetText());
    } else {
        out.Insert(0, underline ? "{\\ul " : "{\\b ");
        out.Append(underline ? "\\ul0}" : "\\b0}");
    }
}

} // namespace vpg
