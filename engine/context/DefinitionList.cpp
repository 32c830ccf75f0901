#include "engine/context/DefinitionList.h"

namespace vpg {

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
