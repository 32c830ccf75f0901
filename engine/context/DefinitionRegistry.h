#pragma once

#include <memory>
#include <vector>

namespace vpg {

class TableDefinition;
class TableLayout;
class TableType;

// The table formats, table types and table structures of the definitions
// file, each kind with an entry named "Default" that is never searched.
class DefinitionRegistry {
public:
    DefinitionRegistry();
    ~DefinitionRegistry();
    DefinitionRegistry(const DefinitionRegistry&) = delete;
    DefinitionRegistry& operator=(const DefinitionRegistry&) = delete;

    // The first named entry equal to the name without regard to case; null
    // when there is none.
    TableDefinition* pFindTableDefinition(const char* name) const;
    TableType* pFindTableType(const char* name) const;
    TableLayout* pFindTableLayout(const char* name) const;

    // A new entry of that name; null (nothing added) when the name exists.
    TableDefinition* AddTableDefinition(const char* name);
    TableType* AddTableType(const char* name);
    TableLayout* AddTableLayout(const char* name);

    // Deletes every named entry and resets the "Default" entries.
    void Clear();

    TableDefinition& GetDefaultTableDefinition() { return *defaultTableDefinition_; }
    TableType& GetDefaultTableType() { return *defaultTableType_; }
    TableLayout& GetDefaultTableLayout() { return *defaultTableLayout_; }
    int GetTableDefinitionCount() const { return static_cast<int>(tableDefinitions_.size()); }
    int GetTableTypeCount() const { return static_cast<int>(tableTypes_.size()); }
    int GetTableLayoutCount() const { return static_cast<int>(tableLayouts_.size()); }
    // The entries in the order they were added; null outside the count.
    TableDefinition* pGetTableDefinition(int index) const;
    TableType* pGetTableType(int index) const;
    TableLayout* pGetTableLayout(int index) const;

private:
    std::unique_ptr<TableDefinition> defaultTableDefinition_;
    std::vector<std::unique_ptr<TableDefinition>> tableDefinitions_;
    std::unique_ptr<TableType> defaultTableType_;
    std::vector<std::unique_ptr<TableType>> tableTypes_;
    std::unique_ptr<TableLayout> defaultTableLayout_;
    std::vector<std::unique_ptr<TableLayout>> tableLayouts_;
};

} // namespace vpg
