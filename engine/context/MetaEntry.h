#pragma once

#include "foundation/LinePosition.h"
#include "foundation/String.h"

namespace vpg {

// One META tag of the document: its name, its content and where it was met.
class MetaEntry {
public:
    String name;
    String content;
    LinePosition position;
};

} // namespace vpg
