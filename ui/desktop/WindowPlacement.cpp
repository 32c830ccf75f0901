/*
 * Works out window positions from the desktop rectangle and the window's size; it keeps no state
 * and moves nothing itself.
 */
#include "ui/desktop/WindowPlacement.h"

#include <algorithm>

namespace vpg {

namespace {

constexpr int kMargin = 30;

// With start 0, room 1000 and length 300, position 900 becomes 700. The start is applied last, so
// a window longer than the room (1200 gives -200, then 0) keeps its left or top edge visible.
int KeepWithin(int position, int length, int start, int room) {
    return std::max(start, std::min(position, start + room - length));
}

} // namespace

Point PlaceWindow(const Rect& desktop, Size size, Point defaultPosition, int rememberedLeft,
                  int rememberedTop) {
    if (rememberedLeft < 0 || rememberedTop < 0) {
        return defaultPosition;
    }
    return {KeepWithin(rememberedLeft, size.width, desktop.x, desktop.width),
            KeepWithin(rememberedTop, size.height, desktop.y, desktop.height)};
}

Point LowerRightCorner(const Rect& desktop, Size size) {
    return {desktop.x + desktop.width - size.width - kMargin,
            desktop.y + desktop.height - size.height - kMargin};
}

Point QuarterOffset(const Rect& desktop, Point opened, Size size) {
    Point position{std::max(1, opened.x + size.width / 4), std::max(1, opened.y + size.height / 4)};
    if (position.x + size.width > desktop.x + desktop.width) {
        // On a desktop 1000 wide at 0, a 400 wide dialog opened at 550 would go to 650 and end at
        // 1050, so it is put at 599.
        position.x = desktop.x + desktop.width - size.width - 1;
    }
    if (position.y + size.height + kMargin > desktop.y + desktop.height) {
        position.y = desktop.y + desktop.height - size.height - kMargin - 1;
    }
    return position;
}

Point LowerLeftCorner(const Rect& desktop, Size size) {
    return {desktop.x + kMargin, desktop.y + desktop.height - size.height - kMargin};
}

} // namespace vpg
