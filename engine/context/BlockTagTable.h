#pragma once

#include "engine/context/TagKeywords.h"
#include "foundation/String.h"

namespace vpg {

// The HTML block elements with their names, start forms ("<TABLE", only the
// bold element keeps its '>': "<B>") and end forms ("</TABLE>").
class BlockTagTable {
public:
    BlockTagTable() = default;

    void Build();

    const String& Name(BlockTag tag) const { return names_[static_cast<int>(tag)]; }
    const String& Start(BlockTag tag) const { return starts_[static_cast<int>(tag)]; }
    const String& End(BlockTag tag) const { return ends_[static_cast<int>(tag)]; }

private:
    String names_[kBlockSlotCount];
    String starts_[kBlockSlotCount];
    String ends_[kBlockSlotCount];
};

} // namespace vpg
