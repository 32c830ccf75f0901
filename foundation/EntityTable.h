#pragma once

#include "foundation/CompactText.h"

#include <vector>

namespace vpg {

// One named character entity, its name kept in exactly its length.
struct Entity {
    Entity(const char* name, int code) : name(name), code(code) {}

    CompactText name; // with its delimiters, as "&eacute;"
    int code;         // Unicode
};

// The named character entities: the 252 of HTML 4.01 and "&LT;", "&GT;",
// "&AMP;" and "&NBSP;". Each entity is held twice, once in a list sorted by
// name (byte order, so capitals first) and once in a list sorted by code.
// Pointers returned by the finders stay valid until the table next changes.
class EntityTable {
public:
    // Fills the table with the 256 entities.
    EntityTable();

    void Clear();
    // Inserts a new entity at its sorted place in both lists; among equal
    // codes the later added entity comes first.
    void Add(const char* name, int code);

    int GetCount() const { return static_cast<int>(byName_.size()); }

    // The entity whose name is the text (case-sensitive: "&Amp;" is not
    // found), or null. The search compares the middle entries over the
    // length of the text only, so a text that is the beginning of a name may
    // find that name; entity texts, which end in ';', find only themselves.
    const Entity* FindByName(const char* text) const;
    // An entity with the code, or null.
    const Entity* FindByCode(int code) const;

private:
    std::vector<Entity> byName_;
    std::vector<Entity> byCode_;
};

} // namespace vpg
