#pragma once

#include "engine/lines/SourceLine.h"

#include <array>
#include <memory>

namespace vpg {

class Context;
class FC;
class OutputConverter;
class TextFile;

inline constexpr int kRingSize = 40;

// The ring of source lines of one pass. A line is read into the slot
// current; once the ring is full each further line makes the oldest line
// (read 39 lines before the newest) leave the ring, and its slot is reused.
struct LineRing {
    // Slot 0 holds a new line, the other slots none.
    LineRing();

    static int PreviousSlot(int slot) { return slot == 0 ? kRingSize - 1 : slot - 1; }
    static int NextSlot(int slot) { return slot == kRingSize - 1 ? 0 : slot + 1; }
    SourceLine* pGetLine(int slot) const { return slots[slot].get(); }
    SourceLine* pGetCurrent() const { return pGetLine(current); }
    // The line before the current slot (the last line read), or null.
    SourceLine* pGetPrevious() const { return pGetLine(PreviousSlot(current)); }

    std::array<std::unique_ptr<SourceLine>, kRingSize> slots;
    int current = 0;
    int full = 0;
};

// Moves the ring on by one line. Until the ring is full a new line is made
// after the newest; then the oldest line leaves: a pass that writes output
// writes it as a statement, the listing receives it, the contents pass
// handles it, the analysis pass adds it to the statistics, and its slot is
// reset for the next line. 1, or 0 when the statement or listing write
// failed.
int AdvanceLineRing(int collectStatistics, LineRing& ring, FC& fc, Context& context,
                    TextFile* listing, OutputConverter* converter);

// The count lines before the current slot become empty lines of type 0;
// slots that hold no line read stop it.
void MarkIgnoredTail(int count, LineRing& ring);

// The contents pass's handling of a line leaving the ring: headings go to
// the heading list and contents-list entries (151-156) to the contents list,
// the text of an embedded heading to the heading list, and in-line tags are
// run.
void HandleContentsLine(SourceLine& line, FC& fc, Context& context);

} // namespace vpg
