#include "foundation/LinePosition.h"

namespace vpg {

void LinePosition::Reset() {
    block = -1;
    line = -1;
}

LinePosition& LinePosition::Assign(const LinePosition& other) {
    block = other.block;
    line = other.line;
    return *this;
}

int LinePosition::IsSet() const {
    return block >= 0 && line >= 0 ? 1 : 0;
}

int LinePosition::Compare(const LinePosition& other) const {
    if (block != other.block) {
        return block < other.block ? -2 : 2;
    }
    if (line != other.line) {
        return line < other.line ? -1 : 1;
    }
    return 0;
}

} // namespace vpg
