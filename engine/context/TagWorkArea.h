#pragma once

#include "foundation/EntityConversion.h"
#include "foundation/TagRemoval.h"

namespace vpg {

// Scratch storage of the code that parses and removes tags, owned by the
// context, so that the work on each line creates no new strings.
class TagWorkArea {
public:
    TagRemovalWorkArea tagRemoval; // lent to the tag remover
    EntityWorkArea entities;       // lent to the entity decoder
};

} // namespace vpg
