/*
 * Checks LinePosition, a pair of block and line that counts as set only when neither number is
 * negative, and that is ordered by block first.
 */
#include "foundation/LinePosition.h"

#include <gtest/gtest.h>

namespace vpg {
namespace {

TEST(LinePositionTest, SetAndUnset) {
    LinePosition position;
    EXPECT_EQ(position.IsSet(), 0);
    position.Assign(LinePosition(0, 1));
    EXPECT_EQ(position.IsSet(), 1);
    EXPECT_EQ(position, LinePosition(0, 1));
    position.Reset();
    EXPECT_EQ(position.IsSet(), 0);
    EXPECT_EQ(position, LinePosition());
    EXPECT_EQ(LinePosition(-1, 3).IsSet(), 0);
    EXPECT_EQ(LinePosition(2, -1).IsSet(), 0);
}

// The sign of the result gives the order, and its size is 2 if the blocks differ or 1 if only the
// lines do.
TEST(LinePositionTest, Compare) {
    struct Case {
        LinePosition a;
        LinePosition b;
        int result;
    } cases[] = {
        {{0, 5}, {1, 1}, -2}, {{1, 1}, {0, 5}, 2}, {{0, 5}, {0, 7}, -1},
        {{0, 7}, {0, 5}, 1},  {{3, 4}, {3, 4}, 0}, {{-1, -1}, {0, 0}, -2},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.a.Compare(c.b), c.result) << c.a.block << "," << c.a.line;
    }
}

} // namespace
} // namespace vpg
