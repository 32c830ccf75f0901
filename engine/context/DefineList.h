#pragma once

#include "engine/context/DefineEntry.h"

#include <deque>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

namespace vpg {

class FC;
class PositionQuery;
class Tracker;

// The variables, blocks and fragments of the input file in the order the
// analysis met them; a look-up at a position finds the definition in force.
class DefineList {
public:
    // Appends an entry while the input file is in its analysis state, or when
    // forced; otherwise reports and adds nothing.
    void Add(FC& policies, int kind, const String& name, const LinePosition& position,
             int scopeMode, int scopeValue, const String* value, int force);
    // The value of a variable at a position, the computed folio variables
    // included; a name that does not resolve gives itself and is reported.
    int ResolveVariable(FC& policies, const char* name, const LinePosition& position,
                        String& out) const;
    // Appends an entry anchored at the given position, or, when its line is
    // not above 0, at the current tracker's line + 1.
    void AddEntry(int kind, const String& name, const LinePosition& position,
                  const Tracker& current, int scopeMode, int scopeValue, const String* value);
    // Adds a body line to the last entry; 0 when there is none or it is a variable.
    int AppendLine(const String& line);

    int FindNearestBefore(int kind, const String& name, const LinePosition& position, int pageKind,
                          int& index, int inclusive) const;
    int FindNearestAfter(int kind, const String& name, const LinePosition& position, int pageKind,
                         int& index, int inclusive) const;

    void Clear();
    int GetCount() const { return static_cast<int>(entries_.size()); }
    const DefineEntry* pGetEntry(int index) const;
    DefineEntry* pGetEntry(int index);

    // Where an entry made at the given position is anchored.
    static LinePosition AnchorFor(const LinePosition& position, const Tracker& current);

private:
    void Append(int kind, const String& name, const LinePosition& anchor, int scopeMode,
                int scopeValue, const String* value);
    int FindNearest(int kind, const String& name, const LinePosition& position, int pageKind,
                    int relation, int before, int& index) const;

    // The indices of the entries of a kind and name that has more than one,
    // in list order, and whether their anchors never go back from one to the
    // next (by block, then by line): while they do not, the entries on either
    // side of a position are found by halving.
    struct NameGroup {
        std::vector<int> indices;
        bool ordered = true;
    };
    // The entries of one kind and name: most names have one, kept alone;
    // the second makes a group of them.
    struct NameEntries {
        int first = -1;
        int group = -1;
    };
    // The key of the entries that a search for the kind and name looks at.
    static std::string NameKey(int kind, const String& name);
    void AddToNameEntries(const std::string& key, const LinePosition& anchor);
    std::span<const int>::iterator EndOfAnchorsBefore(std::span<const int> indices,
                                                      const LinePosition& at,
                                                      bool atPosition) const;
    int NearestInOrderBefore(std::span<const int> indices, const PositionQuery& query) const;
    int NearestInOrderAfter(std::span<const int> indices, const PositionQuery& query) const;
    const LinePosition& AnchorOf(int index) const { return entries_[index].scope.anchor; }

    // A file may hold many thousands of entries: they are kept in blocks,
    // where each stays put as more are added.
    std::deque<DefineEntry> entries_;
    std::unordered_map<std::string, NameEntries> names_;
    std::vector<NameGroup> groups_;
};

} // namespace vpg
