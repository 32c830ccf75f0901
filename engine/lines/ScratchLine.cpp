/*
 * Each work area gets one line, made on first request and handed out again unreset, so callers
 * must expect old contents.
 */
#include "engine/lines/ScratchLine.h"

#include "engine/context/TagWorkArea.h"
#include "engine/lines/SourceLine.h"

namespace vpg {

SourceLine& GetScratchLine(TagWorkArea& workArea) {
    if (workArea.pScratchLine == nullptr) {
        workArea.pScratchLine = new SourceLine();
    }
    return *workArea.pScratchLine;
}

} // namespace vpg
