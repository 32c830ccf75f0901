#pragma once

#include "engine/context/TagEntry.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace vpg {

class FC;
class Tracker;

// The tags of the input file in the order the analysis met them; later
// passes look a tag up by name relative to a position.
class TagList {
public:
    // Appends an entry while the input file is in its analysis state, or when
    // forced; otherwise reports and adds nothing.
    void Add(FC& policies, const String& name, const String& text, int code,
             const LinePosition& position, int force);
    // Appends an entry; a position with a negative line takes the current
    // tracker's line + 1, and a negative block then gives (0, 0).
    void AddEntry(const String& name, const String& text, int code, const LinePosition& position,
                  const Tracker& current);

    TagEntry* pGetTag(int index) const;
    // The first tag of the name (any name when empty) in the position's block
    // after the position (or at it, when inclusive).
    int FindNext(const String& name, const LinePosition& position, int& index, int inclusive) const;
    // The last such tag before the position (or at it, when inclusive).
    int FindPrevious(const String& name, const LinePosition& position, int& index,
                     int inclusive) const;

    void Clear();
    int GetCount() const { return static_cast<int>(entries_.size()); }

private:
    // Appends the entry at the position; a negative block gives (0, 0).
    void Append(const String& name, const String& text, int code, const LinePosition& position);
    // Calls visit with the index of each entry of the name (of every entry
    // when the name is empty) in the order they were added, until it
    // returns false.
    template <typename Visit> void VisitNamed(const String& name, Visit visit) const;

    std::vector<std::unique_ptr<TagEntry>> entries_;
    // The indices of the entries of each name (its CaseFoldedKey: names match
    // ignoring ASCII case), ascending: a search for one name does not pass
    // the tags of every other.
    std::unordered_map<std::string, std::vector<int>> byName_;
};

} // namespace vpg
