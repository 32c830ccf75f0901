#include "engine/context/Context.h"
#include "engine/lines/ConversionText.h"
#include "engine/lines/LinePassState.h"
#include "engine/lines/OutputTypes.h"
#include "engine/lines/ProtectedZone.h"
#include "engine/lines/SourceLine.h"
#include "engine/lines/UrlType.h"
#include "foundation/Ascii.h"
#include "foundation/MessageSink.h"
#include "policies/FC.h"

#include <algorithm>
#include <cstring>

namespace vpg {

namespace {

constexpr char kWordBreak = '\xBF';
constexpr int kShortestCandidate = 5;
constexpr int kFirstContentsHeader = 151;
constexpr int kLastContentsHeader = 156;

constexpr const char* kLinkTargets[] = {"HREF=\"http:", "HREF=\"https:", "HREF=\"ftp:",
                                        "HREF=\"news:", "HREF=\"snews:", "HREF=\"mailto:"};

// The in-line tags (when the file uses them), the markup and the links
// already written, as the line and the output type have them.
void SetUpZones(FC& fc, const Context& context, const String& text, int markupPresent,
                ProtectedZones& zones) {
    SetUpInlineTagZone(fc, context, zones.tags);
    // Only markup and HTML links look for a '<': other lines skip the scan.
    const bool holdsTags =
        (markupPresent || context.outputType == HtmlLikeOutput) && text.ContainsChar('<');
    if (markupPresent && holdsTags) {
        zones.markup.Set("<", ">");
    }
    if (context.outputType == HtmlLikeOutput && holdsTags) {
        zones.links.Set("<A HREF", "</A>");
    } else if (context.outputType == RtfLikeOutput) {
        zones.links.Set("{\\field{", "}}}", 2);
    }
    zones.FindFrom(text, 0);
}

// How far the cursor moves past a word too short to be a link: past the
// whole word, or one character where no word starts. (A cursor moved on by
// one character into a word would find the rest of it, as short, next.)
int StepPastShortWord(int wordLength) {
    return wordLength > 0 ? wordLength : 1;
}

// The characters of a word that the recognisers look for.
struct LinkMarks {
    bool hasDot = false;
    int slashes = 0;
    int ats = 0;
};

// How often c stands in the first length characters of text.
int CountOf(const char* text, std::size_t length, char c) {
    int count = 0;
    const char* end = text + length;
    for (const char* p = text;
         (p = static_cast<const char*>(std::memchr(p, c, static_cast<std::size_t>(end - p))));
         ++p) {
        ++count;
    }
    return count;
}

LinkMarks CountLinkMarks(const char* text, int count) {
    const std::size_t length = static_cast<std::size_t>(count);
    LinkMarks marks;
    marks.hasDot = std::memchr(text, '.', length) != nullptr;
    marks.slashes = CountOf(text, length, '/');
    marks.ats = CountOf(text, length, '@');
    return marks;
}

// HTML-like output: the line holds a link when it holds the target of one.
void MarkLinks(SourceLine& line, const Context& context) {
    if (context.outputType != HtmlLikeOutput || !line.ContainsChar(':')) {
        return;
    }
    for (const char* target : kLinkTargets) {
        if (line.Contains(target)) {
            line.SetFlag(HasLink, 1);
            return;
        }
    }
}

// Neighbouring over-struck words become one run of markup.
void MergeOverstrikeRuns(SourceLine& line, Context& context, int overstruck) {
    if (overstruck <= 1) {
        return;
    }
    switch (context.outputType) {
    case RtfLikeOutput:
        line.ReplaceAll("\\ul0} {\\ul ", " ", 0, 1);
        line.ReplaceAll("\\b0} {\\b ", " ", 0, 1);
        break;
    case HtmlLikeOutput:
        if (line.ContainsChar('<')) {
            line.ReplaceAll("</U> <U>", " ", 0, 1);
            line.ReplaceAll("</B> <B>", " ", 0, 1);
            line.ReplaceAll("</STRONG> <STRONG>", " ", 0, 1);
        }
        break;
    case PdfOutput:
        break;
    default:
        line.ReportMessage(
            context, "UNSUPPORTED CASE: Output Format in DoOutputWordConversions (2)", kErrorLevel);
        break;
    }
}

} // namespace

void SourceLine::DoOutputWordConversions(FC& fc, Context& context, int blankMode,
                                         int markupPresent) {
    if (context.outputType == PlainTextOutput) {
        return;
    }
    workConvertedWord.Clear();
    workSecondForm.Clear();
    SourceLine*& word = context.tagWorkArea.pScratchLine;
    if (word == nullptr) {
        word = new SourceLine();
    }
    word->Reset(0);
    if (context.trackers.codeLocation != OutputLocation || !IsOutputPass(fc)) {
        return;
    }
    // The word reports what it holds as the line would.
    word->StartPosition = StartPosition;
    word->SetFlag(ReportedBefore, HasFlag(ReportedBefore));
    const bool contentsState =
        fc.insideContentsList && Type >= kFirstContentsHeader && Type <= kLastContentsHeader;
    const bool anyWebLinks = fc.createHyperlinks.GetValue() || fc.createFtpLinks.GetValue() ||
                             fc.createGopherLinks.GetValue() || fc.createTelnetLinks.GetValue();
    // The zones are looked for at the first word that may change: most lines
    // hold none.
    ProtectedZones zones;
    bool zonesFound = false;
    String& rebuilt = workConvertedText;
    rebuilt.Clear();
    int copied = 0;
    int overstruck = 0;
    const char delimiter = blankMode ? ' ' : kWordBreak;
    const char* text = GetText();
    const int length = GetLength();
    for (int cursor = 0; cursor < length;) {
        if (!markupPresent) {
            // Only words that may be links (a dot, a slash or an at sign) or
            // over-struck (a backspace, outside blank mode) can change: the
            // others are passed without being cut out (zones follow any later
            // word). A blank-delimited word holds the words of word-break mode.
            cursor = NextMarkedWord(text, cursor, length, blankMode ? "./@" : "./@\b");
            if (cursor >= length) {
                break;
            }
        }
        // A blank or tab ends a word in either mode: no word starts there.
        if (IsBlankOrTab(text[cursor]) || text[cursor] == '\0') {
            ++cursor;
            continue;
        }
        int offset = 0;
        GetFieldFrom(text + cursor, 1, delimiter, *word, offset);
        const int wordLength = word->GetLength();
        if (wordLength < kShortestCandidate) {
            cursor += StepPastShortWord(wordLength);
            continue;
        }
        const int start = cursor + offset;
        cursor = start + wordLength;
        if (!zonesFound) {
            SetUpZones(fc, context, *this, markupPresent, zones);
            zonesFound = true;
        }
        if (zones.Contain(*this, start)) {
            continue;
        }
        const LinkMarks marks = CountLinkMarks(word->GetText(), wordLength);
        const bool hasDot = marks.hasDot;
        const bool hasSlashes = marks.slashes >= 3;
        const bool oneAt = marks.ats == 1;
        int result = NotRecognised;
        int changed = 0;
        workUrl.Clear();
        word->LinkLength = 0;
        if ((hasDot || hasSlashes) && !contentsState && anyWebLinks) {
            result = word->TidyHTTPWord(fc, changed, workConvertedWord, workUrl);
        }
        if (!blankMode && !contentsState) {
            const int linked = changed;
            word->TidyUnixWord(fc, changed, workConvertedWord, 1);
            overstruck += changed && !linked;
            // A later recogniser's result replaces an earlier one that
            // only ignored the word.
            if (oneAt && !changed && fc.createMailtoLinks.GetValue()) {
                const int email = word->TidyEmailWord(fc, changed, workConvertedWord, workUrl);
                result = email != NotRecognised ? email : result;
            }
            if ((hasDot || hasSlashes) && !changed) {
                const int newsgroup =
                    word->TidyUSENETWord(fc, changed, workConvertedWord, workSecondForm, workUrl);
                result = newsgroup != NotRecognised ? newsgroup : result;
            }
        }
        if (hasDot || hasSlashes || oneAt) {
            word->ReportUrlType(fc, context, result, blankMode, workSecondForm);
        }
        if (changed) {
            if (result != NotRecognised && context.options.links) {
                int index = -1;
                if (!context.fileState.foundLinks.Find(workUrl, index)) {
                    context.fileState.foundLinks.Add(workUrl.GetText());
                }
            }
            if (!workConvertedWord.Equals(*word, 1, 0)) {
                AppendRange(rebuilt, text + copied, start - copied);
                rebuilt += workConvertedWord;
                copied = cursor;
            }
            zones.FindFrom(*this, cursor);
            LinkLength = std::max(LinkLength, word->LinkLength);
            if (const char* prefix = UrlMessagePrefix(result)) {
                fc.messageBuffer.Assign("URL: ");
                fc.messageBuffer.Append(prefix);
                fc.messageBuffer += workUrl;
                fc.messageBuffer.Append("\"");
                ReportMessage(context, fc.messageBuffer.GetText(), kErrorLevel);
            }
        }
        int closing = -1;
        if (markupPresent && text[start] == '<' && FindChar(start, '>', closing, 1)) {
            cursor = std::max(cursor, closing + 1);
            zones.markup.FindFrom(*this, cursor);
        }
    }
    if (copied > 0) {
        AppendRange(rebuilt, text + copied, length - copied);
        Assign(rebuilt.GetText());
    }
    MarkLinks(*this, context);
    MergeOverstrikeRuns(*this, context, overstruck);
}

} // namespace vpg
