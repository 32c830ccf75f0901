/*
 * Moves the window of statement summaries on by one line: current becomes previous, and current,
 * next and nextSignificant are filled again from the new line. The summaries belong to the caller
 * and must be passed back unchanged for each following line.
 */
#include "engine/context/OutputConverter.h"
#include "engine/lines/LineSummary.h"
#include "engine/lines/SourceLine.h"

namespace vpg {
namespace {

// Blank lines, null lines and discarded lines.
bool IsBlankLike(int type) {
    return type == 1 || type == -1 || type == -2 || type == -4;
}

// Lines that the look-ahead for the next significant line passes over; a
// header null line (-2) stops it.
bool IsSkippedAhead(int type) {
    return type == 1 || type == -1 || type == -4;
}

} // namespace

void OutputConverter::UpdateStatementContext(SourceLine* line, FC& fc,
                                             StatementSummary& lastContent,
                                             StatementSummary& lastNonBlank,
                                             StatementSummary& nextSignificant,
                                             StatementSummary& previous, StatementSummary& current,
                                             StatementSummary& next) {
    previous = current;
    // Cleared before the copies below, so the look-behind summaries carry values but no line
    // pointer.
    previous.Line = nullptr;
    if (!IsBlankLike(previous.Type)) {
        lastNonBlank = previous;
        // Type 0 counts as non-blank but not as content.
        if (previous.Type != 0) {
            lastContent = previous;
        }
    }
    SourceLine* following = line != nullptr ? line->pGetNext() : nullptr;
    FillLineSummary(fc, current, line);
    FillLineSummary(fc, next, following);
    // From a blank (1) followed by a -2 line, this stops at the -2 line.
    while (following != nullptr && IsSkippedAhead(following->Type)) {
        following = following->pGetNext();
    }
    FillLineSummary(fc, nextSignificant, following);
}

} // namespace vpg
