#include "engine/directives/BlockTags.h"

#include "engine/context/Context.h"
#include "engine/lines/SourceLine.h"
#include "policies/FC.h"

namespace vpg {

// The numbering of the lines of the main text; the definitions of blocks,
// fragments and variables come with the tag actions.
void ProcessBlockTags(FC& fc, Context& context, SourceLine& line) {
    context.trackers.codeLocation = ReaderLocation;
    ++fc.currentPosition.line;
    ++fc.linesRead.line;
    if (fc.currentPosition.block == 0) {
        ++fc.mainTextPosition.line;
    }
    line.SetPosition(fc, fc.currentPosition);
    line.SetEndPosition(fc, fc.mainTextPosition);
    context.trackers.codeLocation = NoCodeLocation;
}

// For output type 3 nothing is built in; the fragment file comes with the
// tag actions.
void LoadDefaultFragments(FC&, LineFile&) {}

// The LINKPOINT and PAGE_MARKER actions come with the tag actions.
void ScanInlineTags(FC&, Context&, SourceLine&) {}

} // namespace vpg
