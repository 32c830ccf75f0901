#pragma once

#include "foundation/LinePosition.h"
#include "foundation/String.h"

namespace vpg {

// One output file of an input file and the lines it covers; the end stays
// unset while the file is the one being written.
class OutputFileRange {
public:
    String name;
    LinePosition start;
    LinePosition end;
};

} // namespace vpg
