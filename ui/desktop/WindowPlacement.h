#pragma once

#include "ui/platform/Geometry.h"

namespace vpg {

// Where a window of that size goes: at the remembered position when both
// its coordinates are 0 or more (moved back onto the desktop when it would
// lie partly or wholly off it), else at the default position.
Point PlaceWindow(const Rect& desktop, Size size, Point defaultPosition, int rememberedLeft,
                  int rememberedTop);

// The default position of the status window: its lower right corner
// 30 pixels from the desktop's.
Point LowerRightCorner(const Rect& desktop, Size size);

// A dialog moved by a quarter of its size down and to the right of where
// it opened, kept on the desktop (with 30 pixels spare at the bottom).
Point QuarterOffset(const Rect& desktop, Point opened, Size size);

// Its lower left corner 30 pixels from the desktop's (the analysis sheet).
Point LowerLeftCorner(const Rect& desktop, Size size);

} // namespace vpg
