#pragma once

#include "foundation/LinePosition.h"
#include "foundation/String.h"

namespace vpg {

// A named definition built from an attribute text (an alarm, a column format,
// a bar chart or table data), with where it was made.
class TaggedDefinition {
public:
    TaggedDefinition() = default;
    virtual ~TaggedDefinition() = default;

    String name; // the NAME attribute
    LinePosition position;
};

} // namespace vpg
