#pragma once

#include "foundation/LinePosition.h"

namespace vpg {

class PositionQuery;

// Where a definition applies: on odd pages, on even pages, from its anchor.
class PositionScope {
public:
    // Both page kinds, anchored at block 0, line 1.
    PositionScope();

    // Scope modes: 1 odd pages only, 2 even pages only, any other both.
    void Set(const LinePosition& anchor, int mode, int value);
    int Matches(const PositionQuery& query) const;

    int appliesToOdd;
    int appliesToEven;
    int value; // kept for the directive code
    LinePosition anchor;

private:
    int MatchesPageKind(int kind) const;
    int MatchesPosition(const PositionQuery& query) const;
};

} // namespace vpg
