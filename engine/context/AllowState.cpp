/*
 * Keeps the allow state in step with the source by reacting to pre-processor line types; a line of
 * another type leaves the state as it was.
 */
#include "engine/context/AllowState.h"

#include "engine/directives/AllowCommand.h"
#include "engine/lines/SourceLine.h"

namespace vpg {
namespace {

constexpr int kContentsListStart = 1013;
constexpr int kContentsListEnd = 1014;
constexpr int kHtmlSectionStart = 1015;
constexpr int kHtmlSectionEnd = 1016;
constexpr int kAllowLine = 1030;
constexpr int kDisallowLine = 1031;

} // namespace

void UpdateAllowState(FC& policies, AllowState* state, SourceLine* line, int lineType) {
    if (state == nullptr) {
        return;
    }
    switch (lineType) {
    case kContentsListStart:
    case kContentsListEnd:
        // Start and end share one branch: the flag becomes true only for the start type.
        state->insideContentsList = lineType == kContentsListStart;
        break;
    case kHtmlSectionStart:
    case kHtmlSectionEnd:
        state->insideHtmlSection = lineType == kHtmlSectionStart;
        break;
    case kAllowLine:
    case kDisallowLine:
        // Only these two types need the text of the line, so the others also work with a null
        // line.
        if (line != nullptr) {
            ParseAllowCommand(policies, *state, line->TagText.GetText(), lineType == kAllowLine);
        }
        break;
    default:
        break;
    }
}

} // namespace vpg
