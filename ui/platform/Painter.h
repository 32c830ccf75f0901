#pragma once

#include "ui/platform/Geometry.h"

#include <string_view>

namespace vpg {

enum class FontFamily { Roman, Swiss };

// Draws on a paint surface while ViewListener::OnPaint runs. Coordinates are
// pixels from the surface's top left corner.
class Painter {
public:
    virtual ~Painter() = default;

    virtual Size GetSize() const = 0;
    virtual void FillRectangle(const Rect& rectangle, Colour colour) = 0;
    // The program's icon, 32 x 32 pixels, with its top left corner there.
    virtual void DrawIcon(Point topLeft) = 0;
    // Fonts are chosen by family; height is the character height in pixels.
    virtual void SelectFont(FontFamily family, int height, bool bold) = 0;
    virtual void SetTextBackground(Colour colour) = 0;
    virtual void DrawText(Point topLeft, std::string_view text) = 0;
    // Draws the text with everything outside the clip rectangle left out.
    virtual void DrawTextClipped(Point topLeft, const Rect& clip, std::string_view text) = 0;
};

} // namespace vpg
