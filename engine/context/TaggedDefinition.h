#pragma once

#include "foundation/LinePosition.h"
#include "foundation/String.h"

namespace vpg {

class Context;

// A named definition built from an attribute text (an alarm, a column format,
// a bar chart or table data), with where it was made.
class TaggedDefinition {
public:
    TaggedDefinition() = default;
    virtual ~TaggedDefinition() = default;

    String name; // the NAME attribute
    LinePosition position;
    int valid = 0;               // 1 when every attribute was understood
    Context* pContext = nullptr; // not owned; used while parsing

protected:
    // A definition made at the position, parsed with the context.
    TaggedDefinition(Context& context, const LinePosition& madeAt)
        : position(madeAt), pContext(&context) {}
};

} // namespace vpg
