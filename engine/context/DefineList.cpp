#include "engine/context/DefineList.h"

#include "engine/context/AnalysisGuard.h"
#include "engine/context/PositionQuery.h"
#include "engine/context/Tracker.h"
#include "engine/context/VariableResolver.h"
#include "foundation/CaseFoldedKey.h"
#include "policies/FC.h"

#include <algorithm>

namespace vpg {
namespace {

constexpr int kAtOrBefore = 2;
constexpr int kBefore = 1;
constexpr int kAtOrAfter = 4;
constexpr int kAfter = 3;

bool PrecedesInOrder(const LinePosition& a, const LinePosition& b) {
    return a.block < b.block || (a.block == b.block && a.line < b.line);
}

} // namespace

LinePosition DefineList::AnchorFor(const LinePosition& position, const Tracker& current) {
    if (position.line > 0) {
        return position;
    }
    LinePosition anchor = current.position;
    if (anchor.block != 0 || anchor.line != 1) {
        anchor.line += 1;
    }
    return anchor;
}

void DefineList::Add(FC& policies, int kind, const String& name, const LinePosition& position,
                     int scopeMode, int scopeValue, const String* value, int force) {
    if (!AcceptsAnalysisAdd(policies, force, "DefineList")) {
        return;
    }
    const LinePosition anchor =
        position.line > 0 ? position : AnchorFor(position, CurrentTracker(policies));
    Append(kind, name, anchor, scopeMode, scopeValue, value);
}

int DefineList::ResolveVariable(FC& policies, const char* name, const LinePosition& position,
                                String& out) const {
    VariableResolver resolver(*this, [&policies](const char* failed) {
        policies.messageBuffer = "TAG_ERROR: Failed to resolve variable ";
        policies.messageBuffer += failed;
        policies.Message(policies.messageBuffer.GetText(), 10);
    });
    return resolver.Resolve(name, position, out);
}

void DefineList::AddEntry(int kind, const String& name, const LinePosition& position,
                          const Tracker& current, int scopeMode, int scopeValue,
                          const String* value) {
    Append(kind, name, AnchorFor(position, current), scopeMode, scopeValue, value);
}

void DefineList::Append(int kind, const String& name, const LinePosition& anchor, int scopeMode,
                        int scopeValue, const String* value) {
    AddToNameEntries(NameKey(kind, name), anchor);
    DefineEntry* entry = &entries_.emplace_back();
    entry->kind = kind;
    entry->name = name;
    entry->scope.Set(anchor, scopeMode, scopeValue);
    if (kind == VariableDefinition && value != nullptr) {
        entry->value.assign(value->GetText(), value->GetLength());
    }
}

// The entry about to be appended at the anchor joins the entries of its key.
void DefineList::AddToNameEntries(const std::string& key, const LinePosition& anchor) {
    if (key.empty()) {
        return;
    }
    const auto [found, added] = names_.try_emplace(key);
    NameEntries& named = found->second;
    if (added) {
        named.first = GetCount();
        return;
    }
    if (named.group < 0) {
        named.group = static_cast<int>(groups_.size());
        groups_.push_back(NameGroup{{named.first}});
    }
    NameGroup& group = groups_[named.group];
    if (PrecedesInOrder(anchor, AnchorOf(group.indices.back()))) {
        group.ordered = false;
    }
    group.indices.push_back(GetCount());
}

// Names match when they are equal without regard to ASCII case; a name that
// holds a NUL matches none, so it has no key.
std::string DefineList::NameKey(int kind, const String& name) {
    if (name.GetLengthBeforeNul() != name.GetLength()) {
        return std::string();
    }
    return std::to_string(kind) + ':' + CaseFoldedKey(name);
}

int DefineList::AppendLine(const String& line) {
    if (entries_.empty() || entries_.back().kind == VariableDefinition) {
        return 0;
    }
    entries_.back().body.emplace_back(line.GetText());
    return 1;
}

int DefineList::FindNearestBefore(int kind, const String& name, const LinePosition& position,
                                  int pageKind, int& index, int inclusive) const {
    return FindNearest(kind, name, position, pageKind, inclusive ? kAtOrAfter : kAfter, 1, index);
}

int DefineList::FindNearestAfter(int kind, const String& name, const LinePosition& position,
                                 int pageKind, int& index, int inclusive) const {
    return FindNearest(kind, name, position, pageKind, inclusive ? kAtOrBefore : kBefore, 0, index);
}

// Among the matching entries the one whose anchor is closest to the position
// on the asked side wins; on equal distance the later entry.
int DefineList::FindNearest(int kind, const String& name, const LinePosition& position,
                            int pageKind, int relation, int before, int& index) const {
    index = -1;
    const auto found = names_.find(NameKey(kind, name));
    if (found == names_.end()) {
        return 0;
    }
    const NameEntries& named = found->second;
    const NameGroup* group = named.group >= 0 ? &groups_[named.group] : nullptr;
    const std::span<const int> indices =
        group != nullptr ? std::span<const int>(group->indices) : std::span(&named.first, 1);
    const PositionQuery query(position, pageKind, relation);
    if ((group == nullptr || group->ordered) && position.block >= 0 && position.line >= 0) {
        index = before ? NearestInOrderBefore(indices, query) : NearestInOrderAfter(indices, query);
        return index >= 0;
    }
    int bestDistance = 0;
    for (const int i : indices) {
        const DefineEntry& entry = entries_[i];
        if (!entry.scope.Matches(query)) {
            continue;
        }
        const int distance = before ? position.line - entry.scope.anchor.line
                                    : entry.scope.anchor.line - position.line;
        if (index < 0 || distance <= bestDistance) {
            index = i;
            bestDistance = distance;
        }
    }
    return index >= 0;
}

// Of entries in order, the end of those anchored before the position, or at
// it when atPosition is set.
std::span<const int>::iterator DefineList::EndOfAnchorsBefore(std::span<const int> indices,
                                                              const LinePosition& at,
                                                              bool atPosition) const {
    return std::partition_point(indices.begin(), indices.end(), [&](int i) {
        const LinePosition& anchor = AnchorOf(i);
        return atPosition ? !PrecedesInOrder(at, anchor) : PrecedesInOrder(anchor, at);
    });
}

// Of entries in order, those that the position can be after make up the
// start: the last of them in the position's block that applies to the
// query's pages is the closest, and the latest of those closest.
int DefineList::NearestInOrderBefore(std::span<const int> indices,
                                     const PositionQuery& query) const {
    const LinePosition& at = query.position;
    const auto end = EndOfAnchorsBefore(indices, at, query.relation == kAtOrAfter);
    for (auto it = end; it != indices.begin();) {
        --it;
        const DefineEntry& entry = entries_[*it];
        if (entry.scope.anchor.block != at.block) {
            break;
        }
        if (entry.scope.Matches(query)) {
            return *it;
        }
    }
    return -1;
}

// Of entries in order, those that the position can be before make up the
// end: the first line among them in the position's block that has an
// entry for the query's pages is the closest, and its last such entry wins.
int DefineList::NearestInOrderAfter(std::span<const int> indices,
                                    const PositionQuery& query) const {
    const LinePosition& at = query.position;
    const auto start = EndOfAnchorsBefore(indices, at, query.relation != kAtOrBefore);
    int best = -1;
    for (auto it = start; it != indices.end(); ++it) {
        const DefineEntry& entry = entries_[*it];
        if (entry.scope.anchor.block != at.block ||
            (best >= 0 && entry.scope.anchor.line != AnchorOf(best).line)) {
            break;
        }
        if (entry.scope.Matches(query)) {
            best = *it;
        }
    }
    return best;
}

void DefineList::Clear() {
    entries_.clear();
    names_.clear();
    groups_.clear();
}

const DefineEntry* DefineList::pGetEntry(int index) const {
    return index >= 0 && index < GetCount() ? &entries_[index] : nullptr;
}

DefineEntry* DefineList::pGetEntry(int index) {
    return index >= 0 && index < GetCount() ? &entries_[index] : nullptr;
}

} // namespace vpg
