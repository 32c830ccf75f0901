/*
 * Keeps definitions in the order they arrive and owns them through unique_ptr, so a pointer handed
 * out stays good while the list grows and ends with Clear. Duplicate names are accepted: pFind
 * gives the earliest, and later ones are reached by index.
 */
#include "engine/context/DefinitionList.h"

#include "engine/context/AnalysisGuard.h"
#include "policies/FC.h"

namespace vpg {

int DefinitionList::Add(FC& policies, TaggedDefinition* definition, int force) {
    if (!AcceptsAnalysisAdd(policies, force, "DefinitionList")) {
        return 0;
    }
    if (definition->name.GetLength() == 0) {
        policies.Message("TAG ERROR: Definition has no NAME value - ignored", 10);
        return 0;
    }
    // Ownership moves only here, after both refusals, so a caller that gets 0 still holds a live
    // definition.
    Append(std::unique_ptr<TaggedDefinition>(definition));
    return 1;
}

void DefinitionList::Append(std::unique_ptr<TaggedDefinition> definition) {
    definitions_.push_back(std::move(definition));
}

TaggedDefinition* DefinitionList::pFind(const char* name) const {
    for (const auto& definition : definitions_) {
        if (definition->name.Equals(name, 0, 0)) {
            return definition.get();
        }
    }
    return nullptr;
}

void DefinitionList::Clear() {
    definitions_.clear();
}

TaggedDefinition* DefinitionList::pGetDefinition(int index) const {
    return index >= 0 && index < GetCount() ? definitions_[index].get() : nullptr;
}

} // namespace vpg
