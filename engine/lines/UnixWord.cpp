#include "engine/context/Context.h"
#include "engine/lines/SourceLine.h"
#include "policies/FC.h"

namespace vpg {
namespace {

constexpr char kBackspace = '\b';
constexpr int kPlainTextOutput = 2;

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
        char before = i > 0 ? text[i - 1] : '\0';
        char after = i + 1 < word.GetLength() ? text[i + 1] : '\0';
        counts.underscoreBefore += before == '_';
        counts.underscoreAfter += after == '_';
        counts.sameCharacter += before != '\0' && before == after;
    }
    return counts;
}

// The word without its over-striking: of each character, backspace and
// character, the first when keepFirst, else the second.
void StripOverstrike(const String& word, int keepFirst, String& out) {
    out.Clear();
    const char* text = word.GetText();
    int length = word.GetLength();
    for (int i = 0; i < length; ++i) {
        if (i + 1 < length && text[i + 1] == kBackspace) {
            char kept = keepFirst || i + 2 >= length ? text[i] : text[i + 2];
            out.AppendChar(kept);
            i += 2;
        } else if (text[i] != kBackspace) {
            out.AppendChar(text[i]);
        }
    }
}

} // namespace

void SourceLine::TidyUnixWord(FC& fc, int& changed, String& out, int markup) {
    Context* context = fc.pGetContext();
    int outputType = context != nullptr ? context->outputType : 3;
    if (changed || outputType == kPlainTextOutput) {
        return;
    }
    Overstrike counts = CountOverstrike(*this);
    if (counts.backspaces == 0) {
        return;
    }
    int underscoreBeforeForm = counts.underscoreBefore > counts.sameCharacter &&
                               counts.underscoreBefore > counts.underscoreAfter;
    int underscoreAfterForm =
        !underscoreBeforeForm && counts.underscoreAfter > counts.sameCharacter;
    int underline =
        (underscoreBeforeForm || underscoreAfterForm) && fc.lookForUnderlinedText.GetValue();
    int bold = !underscoreBeforeForm && !underscoreAfterForm && counts.sameCharacter > 0;
    if (!underline && !bold) {
        return;
    }
    changed = 1;
    String clean;
    StripOverstrike(*this, counts.sameCharacter > 0 || underscoreAfterForm, clean);
    if (!markup || outputType == 3) {
        out = clean;
    } else if (outputType == 0) {
        out = underline ? String("<U>") : fc.strongStart;
        out += clean;
        out += underline ? String("</U>") : fc.strongEnd;
    } else if (outputType == 1) {
        out = underline ? "{\\ul " : "{\\b ";
        out += clean;
        out += underline ? "\\ul0}" : "\\b0}";
    } else {
        fc.Message("UNSUPPORTED CASE: Output Format in TidyUnixWord", 10);
    }
}

} // namespace vpg
