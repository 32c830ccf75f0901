/*
 * Cleans the raw text of a line, records where it lies, attaches messages to it and settles its
 * preformatted state. PrepareRawLine and RemoveEscapeSequences both overwrite workLeading as
 * scratch, so nothing may be kept there across them. What has to outlast a single line, such as
 * the line-drawing state, lives in the context's fileState, so escape sequences have to be removed
 * in document order. Messages reach the log in the output pass, while the analysis and contents
 * passes hold them back.
 */
#include "engine/context/AnalysisStatistics.h"
#include "engine/context/Context.h"
#include "engine/lines/LinePassState.h"
#include "engine/lines/LineTypeCode.h"
#include "engine/lines/SourceLine.h"
#include "policies/FC.h"

#include <cstring>

namespace vpg {

namespace {

constexpr char kFormFeed = '\f';
constexpr char kEscape = 27;
// Locations count from 1 and the tracker array from 0, hence the subtraction where this is used.
constexpr int kReaderLocation = 1;

// The tag of a name between the policy set's tag delimiters.
void MakeTag(FC& fc, const char* name, String& tag) {
    tag = fc.startTagDelimiter.GetText();
    tag.Append(name);
    tag += fc.endTagDelimiter.GetText();
}

// Messages gather in one string, one per row: "a" and then "b" give "*** a", a line break and "***
// b".
void AppendAnnotation(std::unique_ptr<String>& annotation, const char* text) {
    if (!annotation) {
        annotation = std::make_unique<String>("*** ");
    } else {
        annotation->Append("\n*** ");
    }
    annotation->Append(text);
}

// Puts the marker of an emphasis phrase back in place of its replacement.
void UndoPhrase(String& text, int& pending, int& position, const std::unique_ptr<String>& marker,
                const std::unique_ptr<String>& replacement) {
    if (!marker || !replacement) {
        return;
    }
    // A position outside the text falls back to 0, so the search for the replacement then covers
    // the whole line.
    const int start = position > text.GetLength() || position < 0 ? 0 : position;
    text.Replace(start, replacement->GetText(), marker->GetText(), 1, 1, nullptr, nullptr);
    pending = 0;
    position = -1;
}

} // namespace

// An unset position is ignored, so the last known start survives.
void SourceLine::SetStartPosition(const LinePosition& position) {
    if (position.IsSet()) {
        StartPosition = position;
    }
}

void SourceLine::SetPosition(FC& fc, const LinePosition& position) {
    if (!position.IsSet()) {
        return;
    }
    SetStartPosition(position);
    // The reader's tracker follows the line; ReportMessage can fall back on a tracker when a line
    // has no start of its own.
    if (Context* context = fc.pGetContext()) {
        context->trackers.trackers[kReaderLocation - 1].position = position;
    }
}

void SourceLine::SetEndPosition(FC&, const LinePosition& position) {
    if (position.IsSet()) {
        EndPosition = position;
    }
}

// Returns the length after the clean-up. EndColumn is the length without the carriage return and
// is not adjusted for the replacements further down; TidyLine measures it afresh.
int SourceLine::PrepareRawLine(FC& fc) {
    EndColumn = GetLength();
    if (EndColumn > 0 && GetText()[EndColumn - 1] == '\r') {
        Truncate(GetLength() - 1);
        --EndColumn;
    }
    // A form feed that is alone on its line stays as it is, because the test asks for more than
    // one character.
    if (EndColumn > 1 && GetText()[0] == kFormFeed) {
        MakeTag(fc, "NEW_PAGE", workLeading);
        ReplaceAll("\f", workLeading.GetText(), 0, 1);
    }
    if (fc.ruleSet != 1 && fc.ruleSet != 2) {
        return GetLength();
    }
    Trim(0, " ");
    if (GetLength() == 0 || !ContainsChar('<')) {
        return GetLength();
    }
    for (const char* mark : {"<Table>", "</Table>", "<Page>", "<S>", "<C>"}) {
        ReplaceAll(mark, "", 0, 1);
    }
    if (Contains("<R>")) {
        MakeTag(fc, "START_REDLINE", workLeading);
        ReplaceAll("<R>", workLeading.GetText(), 0, 0);
        MakeTag(fc, "END_REDLINE", workLeading);
        ReplaceAll("</R>", workLeading.GetText(), 0, 0);
    }
    Trim(0, " ");
    // Reached only by a line that had text before the marks were removed: "<Page>" alone becomes
    // an appended null line, while a line that was blank from the start returned earlier with its
    // Type untouched.
    if (GetLength() == 0) {
        Type = kAppendedNullType;
    }
    return GetLength();
}

void SourceLine::ReportMessage(Context& context, const char* text, int level) {
    if (HasFlag(ReportedBefore) || context.logSink.IsSuppressed(text)) {
        return;
    }
    // The annotation is made before the pass is checked, so a listing also receives the messages
    // of the passes that log nothing.
    if (context.fileState.listingFile != nullptr) {
        AppendAnnotation(Annotation, text);
    }
    if (context.fileState.analysisState || context.fileState.contentsPass) {
        return;
    }
    int number = StartPosition.line;
    if (number < 0) {
        const Tracker* tracker = context.pGetTracker();
        number = tracker != nullptr ? tracker->position.line + 1 : 0;
    }
    // The message is composed in the sink itself: a line's messages can be
    // long (one for each of its tags), and are not copied again.
    LogMessageSink& sink = context.logSink;
    sink.SetText("Line ");
    sink.AppendText(String(number).GetText());
    sink.AppendText(" - ");
    sink.AppendText(text);
    sink.ReportText(level);
}

void SourceLine::RemoveEscapeSequences(FC& fc) {
    Context* context = fc.pGetContext();
    if (context == nullptr) {
        return;
    }
    workMessage.Clear();
    // Without an escape character, and outside line drawing, the line stays
    // as it is.
    if (context->fileState.lineDrawingState != 1 &&
        std::memchr(GetText(), kEscape, static_cast<std::size_t>(GetLength())) == nullptr) {
        return;
    }
    int escapeFound = 0;
    workLeading = *this;
    // Has to be read before the stripping, which takes the sequence out of workLeading.
    const int selectsLineDrawing = workLeading.Contains("\x1B(0");
    workLeading.StripEscapeSequences(&context->fileState.lineDrawingState, &escapeFound,
                                     workMessage);
    // The stripping works on a copy, which replaces the line only when a sequence was found.
    if (escapeFound) {
        SetText(workLeading.GetText());
        context->fileState.escapeSequencesFound = 1;
        if (selectsLineDrawing) {
            context->fileState.lineDrawingFound = 1; // a screen shot of boxes
        }
    }
    if (workMessage.GetLength() > 0 && !IsAnalysisPass(fc) && !IsContentsPass(fc)) {
        fc.messageBuffer = workMessage;
        fc.Message(fc.messageBuffer.GetText(), 10);
    }
}

void SourceLine::SetPreformatted(FC& fc, int on) {
    SetFlag(Preformatted, on);
    if (!on) {
        return;
    }
    // The phrase ends on this line but began on it or earlier, so both halves are undone: the end
    // marker here, then the nearest earlier line with a start still pending. Undoing one half
    // alone would leave an unmatched marker.
    if (PhraseEndPending) {
        fc.Message("INFO: Ignoring potential emphasis phrase because it overlaps preformatted text",
                   7);
        UndoPhrase(*this, PhraseEndPending, PhraseEndPosition, PhraseEndMarker,
                   PhraseEndReplacement);
        for (SourceLine* line = pGetPrevious(); line != nullptr; line = line->pGetPrevious()) {
            if (line->PhraseStartPending) {
                UndoPhrase(*line, line->PhraseStartPending, line->PhraseStartPosition,
                           line->PhraseStartMarker, line->PhraseStartReplacement);
                break;
            }
        }
    }
    // Preformatted text cannot continue a bullet, so the line goes back to plain text.
    if (Type == kBulletContinuationType) {
        Type = kTextType;
    }
}

} // namespace vpg
