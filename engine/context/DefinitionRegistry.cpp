/*
 * Holds the table definitions, types and layouts in three separate lists, each with unique names,
 * so one name may be used once in each of them. Adding creates the entry and hands back a pointer
 * that the registry still owns. The three defaults are kept outside the lists, so no look-up by
 * name or index returns them.
 */
#include "engine/context/DefinitionRegistry.h"

#include "engine/tables/TableDefinition.h"
#include "engine/tables/TableLayout.h"
#include "engine/tables/TableType.h"

namespace vpg {
namespace {

template <class Entry>
Entry* FindNamed(const std::vector<std::unique_ptr<Entry>>& entries, const char* name) {
    for (const auto& entry : entries) {
        if (entry->name.Equals(name, 0, 0)) {
            return entry.get();
        }
    }
    return nullptr;
}

// A name already taken gives null rather than the existing entry, so the caller can tell a
// duplicate from a new one.
template <class Entry>
Entry* AddNamed(std::vector<std::unique_ptr<Entry>>& entries, const char* name) {
    if (FindNamed(entries, name) != nullptr) {
        return nullptr;
    }
    entries.push_back(std::make_unique<Entry>(name));
    return entries.back().get();
}

// With two entries, 0 and 1 give an entry, while -1 and 2 give null.
template <class Entry>
Entry* EntryAt(const std::vector<std::unique_ptr<Entry>>& entries, int index) {
    return index >= 0 && index < static_cast<int>(entries.size()) ? entries[index].get() : nullptr;
}

} // namespace

DefinitionRegistry::DefinitionRegistry()
    : defaultTableDefinition_(std::make_unique<TableDefinition>("Default")),
      defaultTableType_(std::make_unique<TableType>("Default")),
      defaultTableLayout_(std::make_unique<TableLayout>("Default")) {}

// Defined where the three table types are complete, which unique_ptr needs to delete them.
DefinitionRegistry::~DefinitionRegistry() = default;

TableDefinition* DefinitionRegistry::pFindTableDefinition(const char* name) const {
    return FindNamed(tableDefinitions_, name);
}

TableType* DefinitionRegistry::pFindTableType(const char* name) const {
    return FindNamed(tableTypes_, name);
}

TableLayout* DefinitionRegistry::pFindTableLayout(const char* name) const {
    return FindNamed(tableLayouts_, name);
}

TableDefinition* DefinitionRegistry::AddTableDefinition(const char* name) {
    return AddNamed(tableDefinitions_, name);
}

TableType* DefinitionRegistry::AddTableType(const char* name) {
    return AddNamed(tableTypes_, name);
}

TableLayout* DefinitionRegistry::AddTableLayout(const char* name) {
    return AddNamed(tableLayouts_, name);
}

// Pointers to listed entries end here, but the defaults are reset in place, so pointers to those
// stay valid.
void DefinitionRegistry::Clear() {
    tableDefinitions_.clear();
    tableTypes_.clear();
    tableLayouts_.clear();
    defaultTableDefinition_->DefinePolicies();
    defaultTableType_->Reset();
    defaultTableLayout_->DefinePolicies(0);
}

TableDefinition* DefinitionRegistry::pGetTableDefinition(int index) const {
    return EntryAt(tableDefinitions_, index);
}

TableType* DefinitionRegistry::pGetTableType(int index) const {
    return EntryAt(tableTypes_, index);
}

TableLayout* DefinitionRegistry::pGetTableLayout(int index) const {
    return EntryAt(tableLayouts_, index);
}

} // namespace vpg
