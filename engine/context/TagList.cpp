/*
 * Keeps the tags of the input in two linked stores: the entries in the order of adding, and for
 * each case-folded name the ascending indices of its entries. Additions end in Append, the one
 * place that extends both, and Clear empties both, so an index found by name fits the entry list.
 * The searches walk the entries through VisitNamed and hand back an index, which pGetTag turns
 * into an entry.
 */
#include "engine/context/TagList.h"

#include "engine/context/AnalysisGuard.h"
#include "engine/context/Tracker.h"
#include "foundation/CaseFoldedKey.h"

namespace vpg {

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
    // The count before the push is the index the new entry is about to get, so this line must stay
    // ahead of the push below.
    byName_[CaseFoldedKey(entry->name)].push_back(GetCount());
    entries_.push_back(std::move(entry));
}

template <typename Visit> void TagList::VisitNamed(const String& name, Visit visit) const {
    if (name.GetLength() == 0) {
        for (int i = 0; i < GetCount(); ++i) {
            if (!visit(i)) {
                return;
            }
        }
        return;
    }
    const auto found = byName_.find(CaseFoldedKey(name));
    if (found == byName_.end()) {
        return;
    }
    for (int i : found->second) {
        if (!visit(i)) {
            return;
        }
    }
}

TagEntry* TagList::pGetTag(int index) const {
    // The list keeps ownership, and an entry stays at its address while the list grows; the -1 of
    // a failed search gives null.
    return index >= 0 && index < GetCount() ? entries_[index].get() : nullptr;
}

int TagList::FindNext(const String& name, const LinePosition& position, int& index,
                      int inclusive) const {
    index = -1;
    VisitNamed(name, [&](int i) {
        const LinePosition& at = entries_[i]->position;
        if (at.block == position.block &&
            (at.line > position.line || (inclusive && at.line == position.line))) {
            index = i;
        }
        return index < 0;
    });
    return index >= 0;
}

// The entries of a block stand in line order, so the search ends at the
// first entry of the name past the position.
int TagList::FindPrevious(const String& name, const LinePosition& position, int& index,
                          int inclusive) const {
    index = -1;
    VisitNamed(name, [&](int i) {
        const LinePosition& at = entries_[i]->position;
        if (at.block != position.block) {
            return true;
        }
        if (at.line > position.line) {
            return false;
        }
        if (at.line < position.line || inclusive) {
            index = i;
        }
        return true;
    });
    return index >= 0;
}

void TagList::Clear() {
    entries_.clear();
    byName_.clear();
}

} // namespace vpg
