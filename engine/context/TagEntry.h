#pragma once

#include "foundation/LinePosition.h"
#include "foundation/String.h"

namespace vpg {

// One tag met by the analysis: its name, its arguments, a code the caller
// gives (the alignment of a QUAD tag) and where it stands.
class TagEntry {
public:
    String name;
    String text;
    int code = 0;
    LinePosition position;
};

} // namespace vpg
