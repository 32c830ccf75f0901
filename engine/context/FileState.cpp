/*
 * Records output files as consecutive line ranges and META tags as tidied entries, both placed by
 * the context's tracker.
 */
#include "engine/context/FileState.h"

#include "engine/context/Context.h"

namespace vpg {
namespace {

void TakeTidied(const char* text, String& out) {
    out = text;
    out.CollapseBlanks();
    out.Trim(0, nullptr);
}

} // namespace

int FileState::FindOutputFile(const char* name, int& index) const {
    index = -1;
    for (int i = 0; i < static_cast<int>(outputFiles.size()); ++i) {
        if (outputFiles[i].name.Equals(name, 0, 0)) {
            index = i;
            return 1;
        }
    }
    return 0;
}

void FileState::AddOutputFile(Context& context, const char* name) {
    const LinePosition& current = context.pGetTracker()->position;
    if (!outputFiles.empty()) {
        outputFiles.back().end = LinePosition(current.block, current.line - 1);
    }
    OutputFileRange range;
    range.name = name;
    range.start = current;
    // A negative block means no block position yet; the file then starts at 0, 0.
    if (range.start.block < 0) {
        range.start = LinePosition(0, 0);
    }
    outputFiles.push_back(range);
}

void FileState::AddMetaTag(Context& context, const char* name, const char* content) {
    const Tracker& tracker = *context.pGetTracker();
    MetaEntry entry;
    TakeTidied(name, entry.name);
    TakeTidied(content, entry.content);
    // Outside block 0 the tracker's saved position is used in place of the current one.
    entry.position = tracker.position.block == 0 ? tracker.position : tracker.savedPosition;
    entry.position.line += 1;
    if (entry.position.block < 0) {
        entry.position = LinePosition(0, 0);
    }
    metaEntries.push_back(entry);
}

} // namespace vpg
