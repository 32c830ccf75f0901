/*
 * Decides whether a definition applies at a queried place. Set stores the anchor and the page
 * kinds; Matches then requires the page kind and the position to fit.
 */
#include "engine/context/PositionScope.h"

#include "engine/context/PositionQuery.h"

namespace vpg {
namespace {

// The order matters: queries carry the relation as a plain number from 0 to 4.
enum Relation { AnyPosition, Before, AtOrBefore, After, AtOrAfter };

} // namespace

PositionScope::PositionScope() : appliesToOdd(1), appliesToEven(1), value(0) {
    anchor.block = 0;
    anchor.line = 1;
}

void PositionScope::Set(const LinePosition& newAnchor, int mode, int newValue) {
    // Each mode switches off the other page kind: mode 1 gives odd 1 and even 0, mode 2 the
    // reverse.
    appliesToOdd = mode != 2;
    appliesToEven = mode != 1;
    value = newValue;
    anchor = newAnchor;
}

int PositionScope::Matches(const PositionQuery& query) const {
    return MatchesPageKind(query.kind) && MatchesPosition(query);
}

int PositionScope::MatchesPageKind(int kind) const {
    switch (kind) {
    case 0:
        return appliesToOdd && appliesToEven;
    case 1:
        return appliesToOdd;
    case 2:
        return appliesToEven;
    default:
        return 0;
    }
}

int PositionScope::MatchesPosition(const PositionQuery& query) const {
    const LinePosition& at = query.position;
    // A negative block or line stands for no particular position and matches before the blocks are
    // compared.
    if (at.block < 0 || at.line < 0 || query.relation == AnyPosition) {
        return 1;
    }
    if (at.block != anchor.block) {
        return 0;
    }
    switch (query.relation) {
    case Before:
        return at.line < anchor.line;
    case AtOrBefore:
        return at.line <= anchor.line;
    case After:
        return at.line > anchor.line;
    case AtOrAfter:
        return at.line >= anchor.line;
    default:
        return 0;
    }
}

} // namespace vpg
