/*
 * Works out which files the FILENAME and NEWFILE tags around the output position name. The last
 * tag before the position and the first one after it are found, the closer one is tried first, and
 * the preceding one serves as the fallback. The context's lastFileName carries over between calls,
 * so a repeated call at the same position can give a different result.
 */
#include "engine/lines/TaggedFileDetails.h"

#include "engine/context/Context.h"
#include "engine/context/TrackerSet.h"
#include "engine/directives/TagArguments.h"
#include "engine/lines/LinePassState.h"
#include "engine/lines/TaggedFileName.h"
#include "foundation/PathHelpers.h"
#include "policies/FC.h"

#include <cstdlib>

namespace vpg {

namespace {

constexpr int kFarthestTag = 9;

// The position the output has reached, or the top while no block ended.
LinePosition ReferencePosition(FC& fc, Context& context) {
    // Negative block and line numbers are raised to 0 too, so the tag search starts from a valid
    // place.
    if (fc.blockInsertionPosition == 0) {
        return LinePosition(0, 0);
    }
    const LinePosition& at = context.trackers.trackers[OutputLocation - 1].position;
    return LinePosition(at.block < 0 ? 0 : at.block, at.line < 0 ? 0 : at.line);
}

const TagEntry* pFindTag(const TagList& tags, const char* name, const LinePosition& at,
                         bool before) {
    int index = -1;
    const String tagName(name);
    const int found =
        before ? tags.FindPrevious(tagName, at, index, 1) : tags.FindNext(tagName, at, index, 1);
    return found ? tags.pGetTag(index) : nullptr;
}

// The later of two preceding tags (the first on a tie) or the earlier of two
// following ones (the second on a tie).
const TagEntry* pChoose(const TagEntry* filename, const TagEntry* newfile, bool preceding) {
    // With one tag missing the other wins; with both missing the result is null.
    if (filename == nullptr || newfile == nullptr) {
        return filename != nullptr ? filename : newfile;
    }
    if (preceding) {
        return newfile->position.line > filename->position.line ? newfile : filename;
    }
    return filename->position.line < newfile->position.line ? filename : newfile;
}

// Argument 1 of the tag: the file name, kept inside the output folder.
bool ReadFileName(FC& fc, TagWorkArea& workArea, const TagEntry& tag, String& name) {
    String argument;
    if (!GetTagArgumentText(fc, workArea, tag.text, 1, argument, 0, nullptr)) {
        ReportPassMessage(fc, "TAG ERROR: Pailed to parse FILENAME tag", 10);
        return false;
    }
    return TakeTaggedFileName(fc, argument, name) != 0;
}

} // namespace

void GetTaggedFileDetails(FC& fc, TagWorkArea& workArea, TaggedFileDetails& details) {
    // Cleared first, so that an early return cannot leave the caller with the details of a
    // previous call.
    details = TaggedFileDetails();
    Context* context = fc.pGetContext();
    if (context == nullptr || !IsContentsPass(fc)) {
        fc.messageBuffer = "PROGRAM ERROR: GetTaggedFileDetails not called on contents pass";
        return;
    }
    const LinePosition at = ReferencePosition(fc, *context);
    const TagList& tags = context->fileState.tags;
    const TagEntry* preceding =
        pChoose(pFindTag(tags, "FILENAME", at, true), pFindTag(tags, "NEWFILE", at, true), true);
    const TagEntry* following =
        pChoose(pFindTag(tags, "FILENAME", at, false), pFindTag(tags, "NEWFILE", at, false), false);
    const TagEntry* nearest = preceding;
    if (following != nullptr &&
        (preceding == nullptr || std::abs(following->position.line - at.line) <
                                     std::abs(preceding->position.line - at.line))) {
        nearest = following;
    }
    String name;
    // The order of the tests matters: a tag more than 9 lines away is not parsed, so it raises no
    // error here. A name equal to the last one is passed over, so that one tag does not start the
    // same file twice in a row.
    if (nearest != nullptr && std::abs(nearest->position.line - at.line) <= kFarthestTag &&
        ReadFileName(fc, workArea, *nearest, name) && !name.Equals(context->lastFileName, 1, 0)) {
        context->lastFileName = name;
        SplitPath(name, details.nearestFolder, details.nearestName, details.nearestExtension);
        // If the split yields no name part, the search goes on to the preceding tag.
        if (details.nearestName.GetLength() > 0) {
            return;
        }
    }
    if (preceding == nullptr) {
        // Only a document that names files somewhere is told so.
        if (following != nullptr) {
            ReportPassMessage(fc, "INFO: Failed to get filename from FILENAME tag", 7);
        }
        return;
    }
    // The preceding tag has neither a distance limit nor a check against lastFileName.
    if (ReadFileName(fc, workArea, *preceding, name)) {
        SplitPath(name, details.precedingFolder, details.precedingName, details.precedingExtension);
    }
}

} // namespace vpg
