/*
 * Forwards painting calls to a device context that it borrows and does not own.
 */
#pragma once

#include "ui/platform/Painter.h"

#include <wx/font.h>

class wxDC;

namespace vpg {

// Paints on a toolkit device context.
class WxPainter : public Painter {
public:
    // dc must outlive the painter; size is handed back by GetSize as given, not asked from dc.
    WxPainter(wxDC& dc, Size size) : dc_(dc), size_(size) {}

    Size GetSize() const override { return size_; }
    void FillRectangle(const Rect& rectangle, Colour colour) override;
    void DrawIcon(Point topLeft) override;
    void SelectFont(FontFamily family, int height, bool bold) override;
    void SetTextBackground(Colour colour) override;
    void DrawText(Point topLeft, std::string_view text) override;
    void DrawTextClipped(Point topLeft, const Rect& clip, std::string_view text) override;

private:
    wxDC& dc_;
    Size size_;
    // Set by SelectFont; until then dc_ keeps its own font.
    wxFont font_;
};

} // namespace vpg
