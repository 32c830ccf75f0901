#include "engine/context/LineFile.h"

#include "engine/context/Context.h"
#include "engine/lines/TextLine.h"
#include "policies/FC.h"

namespace vpg {
namespace {

constexpr char kFormFeed = '\f';
// "Preserve all white space from the original source" of [Text formatting].
constexpr int kPreserveAllWhiteSpace = 100;

} // namespace

int LineFile::ReadSourceLine(TextLine& line, FC& policies, Context* context) {
    int result = 0;
    if (formFeedRemainderPending) {
        line.Assign(formFeedRemainder.GetText());
        formFeedRemainder.Clear();
        formFeedRemainderPending = 0;
        result = 1;
    } else if (pendingReadIndex < pendingLines.GetCount()) {
        result = TakePendingLine(line, policies);
    }
    while (result == 0) {
        int truncated = 0;
        if (!ReadLineInto(rawText_, &truncated)) {
            endOfInputHandled = 1;
            if (pendingReadIndex >= pendingLines.GetCount()) {
                break;
            }
            result = TakePendingLine(line, policies);
            continue;
        }
        if (linesToSkip > 0) {
            --linesToSkip;
            continue;
        }
        line.Append(rawText_.GetText());
        result = line.CountCharsetStatistics(policies);
        if (truncated) {
            result = 0; // the rest of the raw line follows
        }
    }
    if (result == 0) {
        return 0;
    }
    SplitAtFormFeed(line);
    PrepareLine(line, policies, context);
    return 1;
}

int LineFile::TakePendingLine(TextLine& line, FC& policies) {
    line.Append(pendingLines.GetItem(pendingReadIndex)->GetText());
    ++pendingReadIndex;
    if (pendingReadIndex >= pendingLines.GetCount()) {
        pendingLines.RemoveAll();
        pendingReadIndex = 0;
    }
    return line.CountCharsetStatistics(policies);
}

// The text before the first form feed stays (a lone form feed when the line
// begins with one); the rest, form feed first, is delivered next.
void LineFile::SplitAtFormFeed(TextLine& line) {
    int position = -1;
    if (!line.FindChar(0, kFormFeed, position, 1)) {
        return;
    }
    const int pieceLength = position == 0 ? 1 : position;
    String piece;
    piece.AssignSubstring(line.GetText(), 0, pieceLength);
    formFeedRemainder.AssignSubstring(line.GetText(), position == 0 ? 1 : position, -1);
    formFeedRemainderPending = formFeedRemainder.GetLength() > 0;
    line.Assign(piece.GetText());
}

void LineFile::PrepareLine(TextLine& line, FC& policies, Context* context) {
    if (!IsUtf16LittleEndian() && !IsUtf8()) {
        line.ReplaceChar(0, '\r', ' ', 0);
    }
    if (context != nullptr && context->outputType == 2) {
        line.ReplaceChar(0, static_cast<char>(0xA0), ' ', 0);
    }
    line.PrepareRawLine(policies);
    line.RawText = line;
    const int preserveWhiteSpace =
        policies.familyPolicies.Section(kTextFormattingSection).GetBool(kPreserveAllWhiteSpace);
    if (!preserveWhiteSpace && policies.ruleSet != kQuistelRuleSet &&
        policies.ruleSet != kZuzRuleSet) {
        line.ExpandTabs(policies);
    }
    if (context != nullptr) {
        line.TidyLine(this, policies, *context);
    }
}

} // namespace vpg
