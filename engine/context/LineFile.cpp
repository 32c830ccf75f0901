#include "engine/context/LineFile.h"

#include "engine/context/Context.h"
#include "engine/context/ConverterServices.h"
#include "engine/lines/TextLine.h"
#include "foundation/OutputType.h"
#include "policies/FC.h"

#include <cstring>

namespace vpg {
namespace {

constexpr char kFormFeed = '\f';
constexpr char kNewline = '\n';
constexpr char kTab = '\t';
constexpr char kCarriageReturn = '\r';
constexpr char kNoBreakSpace = static_cast<char>(160);
// "Preserve all white space from the original source" in [Text formatting].
constexpr int kPreserveWhiteSpacePolicy = 100;

bool IsPlainTextOutput(FC& fc) {
    return fc.pGetContext() != nullptr && fc.pGetContext()->outputType == kPlainTextOutput;
}

bool KeepsWhiteSpace(FC& fc) {
    return fc.familyPolicies.Section(kTextFormattingSection).GetBool(kPreserveWhiteSpacePolicy) ||
           fc.ruleSet == kQuistelRuleSet || fc.ruleSet == kZuzRuleSet;
}

} // namespace

int LineFile::WriteLine(TextLine& line) {
    if (IsReading()) {
        return 0;
    }
    return WriteWrappedLine(this, line, 0, 0, 0);
}

int LineFile::ReadSourceLine(TextLine& line, FC& fc, Context* context, int applyTextCommands) {
    int result = 0;
    if (formFeedRemainderPending) {
        line.Assign(formFeedRemainder.GetText());
        result = 1;
        formFeedRemainderPending = 0;
        formFeedRemainder.Clear();
    } else if (pendingReadIndex < pendingLines.GetCount()) {
        result = TakePendingLine(line, fc);
    }
    if (result == 0) {
        result = ReadPhysicalLines(line, fc);
    }
    SplitAtFormFeed(line);
    BlankControlCharacters(line, fc);
    if (result == 0) {
        return 0;
    }
    FinishLine(line, fc, context, applyTextCommands);
    return result;
}

int LineFile::TakePendingLine(TextLine& line, FC& fc) {
    if (pendingReadIndex >= pendingLines.GetCount()) {
        return 0;
    }
    line.Append(pendingLines.GetItem(pendingReadIndex)->GetText());
    ++pendingReadIndex;
    if (pendingReadIndex >= pendingLines.GetCount()) {
        pendingLines.RemoveAll();
        pendingReadIndex = 0;
    }
    return line.CountCharsetStatistics(fc);
}

int LineFile::ReadPhysicalLines(TextLine& line, FC& fc) {
    int result = 0;
    int skippingPieces = 0; // the rest of a skipped line cut at the length limit
    bool joined = false;    // the line was cut at the length limit
    while (result == 0) {
        int truncated = 0;
        if (!ReadLine(&truncated)) {
            if (!endOfInputHandled) {
                AppendEndPreDirective(fc, *this);
                endOfInputHandled = 1;
            }
            if (pendingReadIndex >= pendingLines.GetCount()) {
                break;
            }
            result = TakePendingLine(line, fc);
            continue;
        }
        if (skippingPieces || linesToSkip > 0) {
            if (!skippingPieces) {
                --linesToSkip;
            }
            skippingPieces = truncated;
            continue;
        }
        AppendReadLine(line);
        joined = joined || truncated;
        // A line cut at the length limit continues in the next piece; the
        // line's statistics take it once, whole.
        bool complete = !truncated || line.GetLength() >= kLongestJoinedLine;
        if (complete && joined) {
            FitJoinedLine(line);
        }
        result = complete ? line.CountCharsetStatistics(fc) : 0;
    }
    return result;
}

// A line joined from pieces grew its buffer step by step: it moves to a
// buffer of its exact size, so that the line holds no unused room.
void LineFile::FitJoinedLine(TextLine& line) {
    String fitted;
    fitted.AssignAllBytes(line);
    line.Swap(fitted);
}

// The line read last joins the line's text; it is taken whole into an
// empty line.
void LineFile::AppendReadLine(TextLine& line) {
    const String* read = pGetLastLine();
    if (read == nullptr) {
        return;
    }
    if (line.GetLength() == 0) {
        line.AssignAllBytes(*read);
    } else {
        line.Append(read->GetText());
    }
}

void LineFile::SplitAtFormFeed(TextLine& line) {
    if (!line.ContainsChar(kFormFeed)) {
        return;
    }
    int position = -1;
    line.FindChar(0, kFormFeed, position, 1);
    // The text before the form feed is delivered now; the form feed stays
    // at the front of the rest, which a later read delivers as a line of its
    // own. A line that begins with a form feed gives the lone form feed.
    int pieceLength = position == 0 ? 1 : position;
    formFeedRemainder.AssignSubstring(line.GetText(), pieceLength, -1);
    formFeedRemainderPending = formFeedRemainder.GetLength() > 0 ? 1 : 0;
    line.Truncate(pieceLength);
}

void LineFile::BlankControlCharacters(TextLine& line, FC& fc) {
    if (IsUtf16LittleEndian() || IsUtf8()) {
        return;
    }
    if (line.ContainsChar(kCarriageReturn)) {
        line.ReplaceChar(0, kCarriageReturn, ' ', 0);
    }
    if (IsPlainTextOutput(fc)) {
        line.ReplaceChar(0, kNoBreakSpace, ' ', 0);
    }
}

void LineFile::FinishLine(TextLine& line, FC& fc, Context* context, int applyTextCommands) {
    line.PrepareRawLine(fc);
    if (applyTextCommands && context != nullptr) {
        line.ApplyTextCommands(fc, context->tagWorkArea);
        if (line.ContainsChar(kNewline)) {
            String piece;
            for (int n = 2; line.GetField(n, kNewline, piece); ++n) {
                pendingLines.Add(piece.GetText());
            }
            line.GetField(1, kNewline, line);
        }
    }
    line.RawText = line;
    // Most lines hold no tab: the policy lookup waits for one.
    if (line.ContainsChar(kTab) && !KeepsWhiteSpace(fc)) {
        line.ExpandTabs(fc);
    }
    if (context != nullptr) {
        line.TidyLine(this, fc, *context);
    }
}

int WriteWrappedLine(LineFile* file, TextLine& line, int noWrap, int japanese, int avoidTagBreaks) {
    if (file == nullptr || !file->IsOpen()) {
        return 0;
    }
    if (line.GetLength() == 0 || noWrap) {
        return WriteTextFileLine(file, line.GetText());
    }
    int leadingBlanks = 0;
    while (leadingBlanks < line.GetLength() && line.GetText()[leadingBlanks] == ' ') {
        ++leadingBlanks;
    }
    String piece;
    String written;
    int start = 0;
    int failed = 0;
    int first = 1;
    while (start < line.GetLength()) {
        int nextStart = start;
        if (!line.GetWrappedPiece(file->wrapWidth, start, file->breakAt.GetText(),
                                  file->secondBreakSet.GetText(), file->thirdBreakSet.GetText(),
                                  piece, nextStart, japanese, avoidTagBreaks)) {
            break;
        }
        written.Clear();
        if (!first && leadingBlanks > 0) {
            for (int i = 0; i < leadingBlanks; ++i) {
                written.AppendChar(' ');
            }
        }
        written += piece;
        if (!WriteTextFileLine(file, written.GetText())) {
            failed = 1;
            break;
        }
        first = 0;
        if (nextStart <= start) {
            break; // no progress: never loop on the same piece
        }
        start = nextStart;
    }
    return failed ? 0 : 1;
}

} // namespace vpg
