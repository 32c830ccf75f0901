#pragma once

#include "foundation/LinePosition.h"

namespace vpg {

// A question put to a definition's scope: does it apply on pages of this kind
// (0 both, 1 odd, 2 even), at this position, in this relation?
// Relations: 0 any position, 1 strictly before the anchor, 2 at or before,
// 3 strictly after, 4 at or after.
class PositionQuery {
public:
    PositionQuery(const LinePosition& position, int kind, int relation)
        : kind(kind), relation(relation), position(position) {}

    int kind;
    int relation;
    LinePosition position;
};

} // namespace vpg
