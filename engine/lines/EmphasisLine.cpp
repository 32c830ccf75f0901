/*
 * Replaces asterisk and underscore emphasis in a text with the markup of the output type. Single
 * words are converted first, by rebuilding the text around them, and phrases are then searched for
 * in the result, one convention after another. Both steps change the caller's text in place and
 * share scratch strings in the tag work area, so a nested call with the same work area would
 * overwrite them. Plain text output, preformatted lines and texts without markers are turned away
 * before either step.
 */
#include "engine/context/TagWorkArea.h"
#include "engine/lines/ConversionText.h"
#include "engine/lines/Emphasis.h"
#include "engine/lines/EmphasisMarkup.h"
#include "engine/lines/LinePassState.h"
#include "engine/lines/OutputTypes.h"
#include "engine/lines/SourceLine.h"
#include "engine/lines/UrlWord.h"
#include "foundation/Ascii.h"
#include "foundation/MessageSink.h"
#include "policies/FC.h"

namespace vpg {

namespace {

constexpr char kWordBreak = '\xBF';
// Region formats of tables, code samples, diagrams and pre-formatted
// sections (tagged tables of every kind included).
constexpr int kFirstPreformattedRegion = 1;
constexpr int kLastPreformattedRegion = 8;

// The reading code location inside a table that BEGIN_..._TABLE opened.
bool IsInsideReadTaggedTable(FC& fc) {
    return GetCodeLocation(fc) == 1 && IsInsideTaggedTable(fc);
}

// The single-word conventions: each word that is written in one is
// replaced by its converted form, unless it is part of a URL. The text is
// rebuilt as the words pass.
void ConvertEmphasisWords(FC& fc, EmphasisWorkArea& work, String& text) {
    // The variable copied marks how far the text has been taken over. In "a *b* c" the word starts
    // at 2 and is 3 long: "a " is appended, then the converted word, and copied becomes 5, which
    // leaves " c" for the end.
    String& rebuilt = work.rebuilt;
    rebuilt.Clear();
    UrlWordFinder urls(fc);
    bool changed = false;
    int copied = 0;
    int cursor = 0;
    const int length = text.GetLength();
    while (cursor < length) {
        // Only a word with an asterisk or underscore can be converted.
        cursor = NextMarkedWord(text.GetText(), cursor, length, "*_");
        if (cursor >= length) {
            break;
        }
        // A blank or tab ends a word: no word starts there.
        if (IsBlankOrTab(text.GetText()[cursor])) {
            ++cursor;
            continue;
        }
        int offset = 0;
        text.GetFieldFrom(text.GetText() + cursor, 1, kWordBreak, work.word, offset);
        const int wordLength = work.word.GetLength();
        // An empty field must still move the cursor, or the loop would not end. An escaped angle
        // bracket is passed whole, so that the scan does not resume in the middle of it.
        if (wordLength == 0) {
            const char* at = text.GetText() + cursor;
            cursor +=
                CompareTextN(at, "&lt;", 4, 0) == 0 || CompareTextN(at, "&gt;", 4, 0) == 0 ? 4 : 1;
            continue;
        }
        int done = 0;
        // The field may begin some characters after the cursor, so the offset is needed both to
        // place the word and to copy what lies before it.
        const int start = cursor + offset;
        // Underscores and asterisks within a URL belong to the address, and converting them would
        // break the link.
        if (!urls.Contains(text, start)) {
            TidyEmphasisWord(fc, work.word, done, work.convertedWord);
        }
        if (done) {
            AppendRange(rebuilt, text.GetText() + copied, start - copied);
            rebuilt += work.convertedWord;
            copied = start + wordLength;
            changed = true;
        }
        cursor = start + wordLength;
    }
    // If no word was converted the text is not assigned at all; otherwise the part after the last
    // converted word still has to be added.
    if (changed) {
        AppendRange(rebuilt, text.GetText() + copied, length - copied);
        text = rebuilt;
    }
}

// The phrase conventions in their order: bold italic both ways round,
// italic, bold.
void ConvertEmphasisPhrases(FC& fc, EmphasisWorkArea& work, String& text, SourceLine* line) {
    struct PhraseSearch {
        const char* startMarker;
        const char* endMarker;
        int convention;
        int unsupportedCase;
    };
    // The two-character markers come first. If the single underscore were searched before them, it
    // would use up the underscores of "*_" and "_*" and leave stray asterisks.
    static constexpr PhraseSearch kSearches[] = {
        {"*_", "_*", PhraseBoldItalic, 1},
        {"_*", "*_", PhraseBoldItalic, 2},
        {"_", "_", PhraseItalic, 3},
        {"*", "*", PhraseBold, 4},
    };
    for (const PhraseSearch& search : kSearches) {
        // Tested afresh for each convention, because an earlier search may have removed the
        // markers from the text. Bold italic needs both characters, the others only their own.
        const bool applies = search.convention == PhraseBoldItalic
                                 ? text.ContainsChar('*') && text.ContainsChar('_')
                                 : text.ContainsChar(search.startMarker[0]);
        if (!applies) {
            continue;
        }
        EmphasisMarkup markup;
        if (!GetEmphasisMarkup(fc, search.convention, markup)) {
            fc.messageBuffer.Assign("UNSUPPORTED CASE: Output Format in TidyEmphasisLine (");
            fc.messageBuffer += search.unsupportedCase;
            fc.messageBuffer.Append(")");
            fc.Message(fc.messageBuffer.GetText(), kErrorLevel);
        }
        work.startMarker = search.startMarker;
        work.endMarker = search.endMarker;
        work.startMarkup = markup.start;
        work.endMarkup = markup.end;
        FindEmphasisPhrases(fc, work.startMarker, work.endMarker, work.startMarkup, work.endMarkup,
                            text, line);
    }
}

} // namespace

// A null line gives 0, so a text that belongs to no line is converted.
int KeepsEmphasisMarkers(const SourceLine* line) {
    return line != nullptr && (line->HasFlag(Preformatted) || line->HasFlag(CodeLine) ||
                               (line->RegionFormat >= kFirstPreformattedRegion &&
                                line->RegionFormat <= kLastPreformattedRegion))
               ? 1
               : 0;
}

void TidyEmphasisLine(FC& fc, TagWorkArea& workArea, String& text, SourceLine* line) {
    EmphasisWorkArea& work = workArea.emphasis;
    // The work area outlives the call, so leftovers from an earlier text are cleared even when
    // this one is turned away below.
    for (String* scratch : {&work.word, &work.convertedWord, &work.startMarker, &work.endMarker,
                            &work.startMarkup, &work.endMarkup}) {
        scratch->Clear();
    }
    const int asterisks = text.CountChar('*');
    const int underscores = text.CountChar('_');
    if ((asterisks == 0 && underscores == 0) || fc.GetOutputType() == PlainTextOutput ||
        KeepsEmphasisMarkers(line)) {
        return;
    }
    // Outside an output pass, or in a tagged table still being read, the text stays as it is.
    const bool converting = IsOutputPass(fc) && !IsInsideReadTaggedTable(fc);
    // A word needs an opening and a closing marker, so one asterisk or one underscore is not
    // enough. The phrase search below has no such limit, since a single marker may close a phrase
    // begun in an earlier line.
    if (converting && (asterisks > 1 || underscores > 1)) {
        ConvertEmphasisWords(fc, work, text);
    }
    if (converting && fc.lookForThisAndThatEmphasis.GetValue()) {
        ConvertEmphasisPhrases(fc, work, text, line);
    }
}

} // namespace vpg
