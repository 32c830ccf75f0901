/*
 * Carries out the painter's calls on a wxDC, turning colours, fonts and UTF-8 text into the
 * toolkit's own kinds.
 */
#include "ui/platform/wx/WxPainter.h"

#include "ui/platform/wx/ProgramIcon.h"
#include "ui/platform/wx/WxText.h"

#include <wx/dc.h>

namespace vpg {

namespace {

wxColour ToToolkit(Colour colour) {
    return wxColour(colour.red, colour.green, colour.blue);
}

} // namespace

void WxPainter::FillRectangle(const Rect& r, Colour colour) {
    // Without a pen no outline is drawn, so the brush colour reaches the edges.
    dc_.SetPen(*wxTRANSPARENT_PEN);
    dc_.SetBrush(wxBrush(ToToolkit(colour)));
    dc_.DrawRectangle(r.x, r.y, r.width, r.height);
}

void WxPainter::DrawIcon(Point topLeft) {
    dc_.DrawBitmap(ProgramIconBitmap(32), topLeft.x, topLeft.y, true);
}

void WxPainter::SelectFont(FontFamily family, int height, bool bold) {
    // A width of 0 leaves the character width to the font; the height is in pixels.
    wxFontInfo info(wxSize(0, height));
    info.Family(family == FontFamily::Roman ? wxFONTFAMILY_ROMAN : wxFONTFAMILY_SWISS);
    info.Bold(bold);
    font_ = wxFont(info);
    dc_.SetFont(font_);
}

void WxPainter::SetTextBackground(Colour colour) {
    dc_.SetTextBackground(ToToolkit(colour));
}

void WxPainter::DrawText(Point topLeft, std::string_view text) {
    dc_.DrawText(FromUtf8(text), topLeft.x, topLeft.y);
}

void WxPainter::DrawTextClipped(Point topLeft, const Rect& clip, std::string_view text) {
    // Clipping ends when this object goes out of scope, so later calls draw unclipped.
    wxDCClipper clipper(dc_, clip.x, clip.y, clip.width, clip.height);
    dc_.DrawText(FromUtf8(text), topLeft.x, topLeft.y);
}

} // namespace vpg
