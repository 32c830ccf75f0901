/*
 * Converts a single word written with emphasis markers, quotes around it allowed, into the markup
 * of the output type. GetWordConvention decides by the outer characters and the number of markers;
 * the bold and italic forms then have their marker pairs replaced, while the underlined form loses
 * all its underscores. The done flag goes in and out: a word already done is left alone, and out
 * is written only once a convention has been recognised.
 */
#include "engine/lines/Emphasis.h"

#include "engine/lines/EmphasisMarkup.h"
#include "engine/lines/OutputTypes.h"
#include "foundation/MessageSink.h"
#include "foundation/String.h"
#include "policies/FC.h"

#include <cstring>

namespace vpg {

namespace {

bool IsQuote(char c) {
    return c == '"' || c == '\'';
}

// A core "*_..._*" (or "_*...*_") whose text ends where the inner marker
// comes before anything that the outer marker follows.
bool IsBoldItalicCore(const char* core, int length) {
    // At least three characters must stand between the marker pairs, so "*_ab_*" is not taken
    // here.
    if (length <= 6) {
        return false;
    }
    char inner = 0;
    char outer = 0;
    if (core[0] == '*' && core[1] == '_' && core[length - 2] == '_' && core[length - 1] == '*') {
        inner = '_';
        outer = '*';
    } else if (core[0] == '_' && core[1] == '*' && core[length - 2] == '*' &&
               core[length - 1] == '_') {
        inner = '*';
        outer = '_';
    } else {
        return false;
    }
    // In "*_text_*" the '_' at 6 is reached first, giving true; in "*_a*b_*" the '*' at 3 comes
    // first, giving false. The loop ends at length - 2 at the latest, where the inner marker
    // stands, so core[i + 1] stays inside the core.
    for (int i = 2; i < length; ++i) {
        if (core[i] == inner) {
            return true;
        }
        if (core[i + 1] == outer) {
            return false;
        }
    }
    return false;
}

// The convention a word is written in, or -1.
int GetWordConvention(const String& word) {
    const char* text = word.GetText();
    int first = 0;
    int last = word.GetLength() - 1;
    if (IsQuote(text[first])) {
        ++first;
    }
    if (last > first && IsQuote(text[last])) {
        --last;
    }
    const char* core = text + first;
    const int length = last - first + 1;
    // Tested before bold, since "*_text_*" also has just two '*', at its ends, and would pass as
    // bold.
    if (IsBoldItalicCore(core, length)) {
        return WordBoldItalic;
    }
    if (length > 2 && core[0] == '*' && core[length - 1] == '*' && word.CountChar('*') == 2) {
        return WordBold;
    }
    if (length > 3 && core[0] == '_' && core[length - 1] == '_' && core[1] != '_' &&
        core[length - 2] != '_') {
        // "_text_" has two underscores and is italic; "_one_two_" has three and is underlined.
        return word.CountChar('_') <= 2 ? WordItalic : WordUnderline;
    }
    return -1;
}

// Which of the four output-type messages a convention gives.
int UnsupportedCaseNumber(int convention) {
    switch (convention) {
    case WordBoldItalic:
        return 1;
    case WordBold:
        return 2;
    case WordUnderline:
        return 3;
    default:
        return 4;
    }
}

// The first start marker becomes the start markup and the next end marker
// after it the end markup.
void ReplaceMarkerPair(String& text, const char* startMarker, const char* endMarker,
                       const EmphasisMarkup& markup) {
    int position = -1;
    if (!text.Find(0, startMarker, position, 1, 0)) {
        return;
    }
    text.ReplaceRange(position, static_cast<int>(std::strlen(startMarker)), markup.start);
    // The search goes on behind the inserted markup: for "*text*" and a start markup of eight
    // characters that is at 8. Empty markup just removes the markers.
    text.Replace(position + static_cast<int>(std::strlen(markup.start)), endMarker, markup.end, 1,
                 1, nullptr, nullptr);
}

// Every '_' a blank, the result trimmed and underlined; false when nothing
// is left.
bool UnderlineWords(String& text, const EmphasisMarkup& markup) {
    // "_one_two_" becomes " one two " and, trimmed, "one two", so the outer markers need no step
    // of their own.
    text.ReplaceChar(0, '_', ' ', 0);
    text.Trim(0, nullptr);
    if (text.GetLength() == 0) {
        return false;
    }
    text.Insert(0, markup.start);
    text.Append(markup.end);
    return true;
}

} // namespace

int TidyEmphasisWord(FC& fc, const String& word, int& done, String& out) {
    if (done || word.GetLength() <= 2 || !fc.lookForThisAndThatEmphasis.GetValue() ||
        fc.insideContentsList || fc.GetOutputType() == PlainTextOutput) {
        return done;
    }
    const int convention = GetWordConvention(word);
    if (convention < 0) {
        return done;
    }
    out = word;
    EmphasisMarkup markup;
    if (!GetEmphasisMarkup(fc, convention, markup)) {
        fc.messageBuffer.Assign("UNSUPPORTED CASE: Output Format in TidyEmphasisWord (");
        fc.messageBuffer += UnsupportedCaseNumber(convention);
        fc.messageBuffer.Append(")");
        fc.Message(fc.messageBuffer.GetText(), kErrorLevel);
        // The word counts as done although out still holds it with its markers.
        done = 1;
        return done;
    }
    switch (convention) {
    case WordBoldItalic: {
        // An opening quote shifts the markers by one. The closing pair is the opening one
        // reversed, "_*" for "*_".
        const char opening[] = {word.GetText()[IsQuote(word.GetText()[0]) ? 1 : 0],
                                word.GetText()[IsQuote(word.GetText()[0]) ? 2 : 1], '\0'};
        const char closing[] = {opening[1], opening[0], '\0'};
        ReplaceMarkerPair(out, opening, closing, markup);
        break;
    }
    case WordBold:
        ReplaceMarkerPair(out, "*", "*", markup);
        break;
    case WordItalic:
        ReplaceMarkerPair(out, "_", "_", markup);
        break;
    default:
        if (!UnderlineWords(out, markup)) {
            return done;
        }
        break;
    }
    done = 1;
    return done;
}

} // namespace vpg
