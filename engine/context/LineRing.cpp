/*
 * Passes source lines through a fixed ring of slots, so that a line can still be changed after
 * later ones are read. AdvanceLineRing first fills the ring; after that it hands the oldest line
 * to the writers, the contents handling and the statistics, then links the same object in again as
 * the newest. MarkIgnoredTail blanks lines that are still in the ring.
 */
#include "engine/context/LineRing.h"

#include "engine/context/Context.h"
#include "engine/context/ListingFile.h"
#include "engine/context/OutputConverter.h"
#include "engine/directives/BlockTags.h"
#include "engine/lines/LineTypeCode.h"
#include "engine/lines/LineTypeTests.h"
#include "policies/FC.h"

namespace vpg {
namespace {

// Writes the leaving line as a statement (passes that write output) and to
// the listing; 0 when a write failed.
int HandOverLine(SourceLine& line, FC& fc, Context& context, TextFile* listing,
                 OutputConverter* converter) {
    const FileState& state = context.fileState;
    if (state.htmlLike || state.rtfLike || state.outputPass) {
        // A missing converter counts as a failed write. Either failure returns before the listing
        // is reached, so the listing does not receive this line.
        if (converter == nullptr || !converter->WriteStatement(line, fc, context)) {
            return 0;
        }
    }
    return WriteListFile(listing, line, fc, context);
}

// Headings other than embedded ones go to the heading list, the entries of
// a contents list found in the text to the contents list.
bool IsListedLineType(int type) {
    return (IsHeadingType(type) && type != kEmbeddedHeadingType) || IsContentsEntryType(type);
}

void AddEmbeddedHeading(SourceLine& line, FC& fc, Context& context) {
    String heading;
    if (!FindEmbeddedHeading(fc, &line, heading)) {
        return;
    }
    LinePosition position = line.StartPosition;
    if (!position.IsSet()) {
        const Tracker* tracker = context.pGetTracker();
        position = LinePosition(tracker->position.block, tracker->position.line + 1);
    }
    String copy(heading);
    context.AddContentsLine(fc, line.Type, heading, heading, copy, position, String(), String(),
                            String());
}

} // namespace

LineRing::LineRing() {
    slots[0] = std::make_unique<SourceLine>();
}

int AdvanceLineRing(int collectStatistics, LineRing& ring, FC& fc, Context& context,
                    TextFile* listing, OutputConverter* converter) {
    if (!ring.full) {
        SourceLine* newest = ring.pGetCurrent();
        ring.current = LineRing::NextSlot(ring.current);
        ring.slots[ring.current] = std::make_unique<SourceLine>(newest);
        // The 39th call fills slot 39 and sets full; from then on line objects are reused and no
        // more are made.
        if (ring.current == kRingSize - 1) {
            ring.full = 1;
        }
        return 1;
    }
    // In a full ring the slot after the newest holds the oldest line: with current 39 that is slot
    // 0, and slot 1 is the next to leave.
    int oldestSlot = LineRing::NextSlot(ring.current);
    SourceLine& oldest = *ring.pGetLine(oldestSlot);
    // A failed write is kept in result while the line is still processed and the ring still moves
    // on.
    int result = HandOverLine(oldest, fc, context, listing, converter);
    if (context.fileState.contentsPass && !fc.simpleOutput) {
        HandleContentsLine(oldest, fc, context);
    }
    if (collectStatistics) {
        oldest.CollectStatistics(fc, context);
    }
    // The second oldest line points back to the one leaving, which is about to become the newest;
    // without this cut the chain of previous lines would close into a circle.
    ring.pGetLine(LineRing::NextSlot(oldestSlot))->Previous = nullptr;
    SourceLine* newest = ring.pGetCurrent();
    ring.current = oldestSlot;
    oldest.Reset(0);
    oldest.LinkAfter(newest);
    return result;
}

void MarkIgnoredTail(int count, LineRing& ring) {
    int slot = ring.current;
    for (int i = 0; i < count; ++i) {
        slot = LineRing::PreviousSlot(slot);
        SourceLine* line = ring.pGetLine(slot);
        // The current slot itself is never changed: coming round to it ends the walk, so at most
        // 39 lines are blanked.
        if (line == nullptr || slot == ring.current) {
            return;
        }
        line->Type = kTextType;
        line->SetText(nullptr);
    }
}

void HandleContentsLine(SourceLine& line, FC& fc, Context& context) {
    TrackerSet& trackers = context.trackers;
    if (trackers.codeLocation == NoCodeLocation) {
        trackers.codeLocation = OutputLocation;
    }
    if (context.fileState.contentsPass && line.StartPosition.IsSet()) {
        context.pGetTracker()->position = line.StartPosition;
    }
    if (IsListedLineType(line.Type)) {
        context.AddHeadingLine(fc, &line);
    } else if (line.Type == kEmbeddedHeadingType) {
        AddEmbeddedHeading(line, fc, context);
    }
    ScanInlineTags(fc, context, line);
    trackers.codeLocation = NoCodeLocation;
}

} // namespace vpg
