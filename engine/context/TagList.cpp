#include "engine/context/TagList.h"

#include "engine/context/AnalysisGuard.h"
#include "engine/context/Tracker.h"

namespace vpg {
namespace {

int NameMatches(const String& wanted, const TagEntry& entry) {
    return wanted.GetLength() == 0 ||
           (entry.name.GetLength() == wanted.GetLength() && entry.name.Equals(wanted, 0, 0));
}

} // namespace

void TagList::Add(FC& policies, const String& name, const String& text, int code,
                  const LinePosition& position, int force) {
    if (!AcceptsAnalysisAdd(policies, force, "TagList")) {
        return;
    }
    if (position.line >= 0) {
        Append(name, text, code, position);
    } else {
        AddEntry(name, text, code, position, CurrentTracker(policies));
    }
}

void TagList::AddEntry(const String& name, const String& text, int code,
                       const LinePosition& position, const Tracker& current) {
    if (position.line >= 0) {
        Append(name, text, code, position);
    } else {
        Append(name, text, code, LinePosition(current.position.block, current.position.line + 1));
    }
}

void TagList::Append(const String& name, const String& text, int code,
                     const LinePosition& position) {
    auto entry = std::make_unique<TagEntry>();
    entry->name = name;
    entry->text = text;
    entry->code = code;
    entry->position = position;
    if (entry->position.block < 0) {
        entry->position = LinePosition(0, 0);
    }
    entries_.push_back(std::move(entry));
}

TagEntry* TagList::pGetTag(int index) const {
    return index >= 0 && index < GetCount() ? entries_[index].get() : nullptr;
}

int TagList::FindNext(const String& name, const LinePosition& position, int& index,
                      int inclusive) const {
    index = -1;
    for (int i = 0; i < GetCount(); ++i) {
        const TagEntry& entry = *entries_[i];
        if (NameMatches(name, entry) && entry.position.block == position.block &&
            (entry.position.line > position.line ||
             (inclusive && entry.position.line == position.line))) {
            index = i;
            return 1;
        }
    }
    return 0;
}

// The entries of a block stand in line order, so the scan ends at the first
// matching entry past the position.
int TagList::FindPrevious(const String& name, const LinePosition& position, int& index,
                          int inclusive) const {
    index = -1;
    for (int i = 0; i < GetCount(); ++i) {
        const TagEntry& entry = *entries_[i];
        if (entry.position.block != position.block || !NameMatches(name, entry)) {
            continue;
        }
        if (entry.position.line > position.line) {
            break;
        }
        if (entry.position.line < position.line || inclusive) {
            index = i;
        }
    }
    return index >= 0;
}

void TagList::Clear() {
    entries_.clear();
}

} // namespace vpg
