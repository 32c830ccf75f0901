#include "engine/context/DefineList.h"

#include "engine/context/AnalysisGuard.h"
#include "engine/context/PositionQuery.h"
#include "engine/context/Tracker.h"
#include "engine/context/VariableResolver.h"
#include "policies/FC.h"

namespace vpg {
namespace {

constexpr int kAtOrBefore = 2;
constexpr int kBefore = 1;
constexpr int kAtOrAfter = 4;
constexpr int kAfter = 3;

int SameName(const String& a, const String& b) {
    return a.GetLength() == b.GetLength() && a.Equals(b, 0, 0);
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
    auto entry = std::make_unique<DefineEntry>();
    entry->kind = kind;
    entry->name = name;
    entry->scope.Set(anchor, scopeMode, scopeValue);
    if (kind == VariableDefinition && value != nullptr) {
        entry->value = *value;
    }
    entries_.push_back(std::move(entry));
}

int DefineList::AppendLine(const String& line) {
    if (entries_.empty() || entries_.back()->kind == VariableDefinition) {
        return 0;
    }
    entries_.back()->body.Add(line.GetText());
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
    const PositionQuery query(position, pageKind, relation);
    int bestDistance = 0;
    for (int i = 0; i < GetCount(); ++i) {
        const DefineEntry& entry = *entries_[i];
        if (entry.kind != kind || !SameName(entry.name, name) || !entry.scope.Matches(query)) {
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

void DefineList::Clear() {
    entries_.clear();
}

DefineEntry* DefineList::pGetEntry(int index) const {
    return index >= 0 && index < GetCount() ? entries_[index].get() : nullptr;
}

} // namespace vpg
