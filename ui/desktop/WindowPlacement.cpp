#include "ui/desktop/WindowPlacement.h"

#include <algorithm>

namespace vpg {

namespace {

constexpr int kMargin = 30;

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

} // namespace vpg
