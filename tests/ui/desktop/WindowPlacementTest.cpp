#include "ui/desktop/WindowPlacement.h"

#include <gtest/gtest.h>

namespace vpg {
namespace {

TEST(WindowPlacementTest, ADialogMovesAQuarterOfItsSizeAndStaysOnTheDesktop) {
    const Rect desktop{0, 0, 1280, 1024};
    const struct {
        Point opened;
        Size size;
        Point placed;
    } cases[] = {
        {{400, 300}, {400, 200}, {500, 350}},
        {{-200, -100}, {400, 200}, {1, 1}},    // a negative place becomes 1
        {{1000, 300}, {400, 200}, {879, 350}}, // kept within the right edge
        {{400, 900}, {400, 200}, {500, 793}},  // 30 pixels spare at the bottom
        {{0, 0}, {1400, 1100}, {-121, -107}},  // larger than the desktop
    };
    for (const auto& c : cases) {
        EXPECT_EQ(QuarterOffset(desktop, c.opened, c.size), c.placed)
            << c.opened.x << "," << c.opened.y;
    }
}

} // namespace
} // namespace vpg
