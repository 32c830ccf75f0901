#pragma once

#include "engine/context/TagKeywords.h"
#include "foundation/String.h"

namespace vpg {

// The complete search text of every directive keyword: the directive prefix
// followed by the keyword, one slot per keyword.
class DirectiveTagTable {
public:
    DirectiveTagTable() = default;

    // Fills every keyword slot with prefix + keyword and marks the table built.
    void Build(const char* prefix);

    int IsBuilt() const { return built_; }
    const String& Text(Directive keyword) const { return slots_[static_cast<int>(keyword)]; }
    // The text of a slot; an empty text for a slot outside the table.
    const String& GetSlot(int slot) const;

private:
    int built_ = 0;
    String slots_[kDirectiveSlotCount];
};

} // namespace vpg
