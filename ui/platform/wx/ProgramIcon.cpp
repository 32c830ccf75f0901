/*
 * Renders the built-in SVG at the requested pixel sizes, as single bitmaps or as a set of window
 * icons.
 */
#include "ui/platform/wx/ProgramIcon.h"

#include "ui/platform/wx/ProgramIconData.h"

#include <wx/bmpbndl.h>

namespace vpg {

namespace {

wxBitmapBundle IconBundle() {
    // Built once, on first use. The 32 by 32 is the default size; GetBitmap renders other sizes
    // from the vector data.
    static const wxBitmapBundle bundle = wxBitmapBundle::FromSVG(
        reinterpret_cast<const wxByte*>(kProgramIconSvg), kProgramIconSvgSize, wxSize(32, 32));
    return bundle;
}

} // namespace

wxBitmap ProgramIconBitmap(int size) {
    return IconBundle().GetBitmap(wxSize(size, size));
}

wxIconBundle ProgramIcons() {
    wxIconBundle icons;
    for (int size : {16, 24, 32, 48, 64, 128}) {
        wxIcon icon;
        icon.CopyFromBitmap(ProgramIconBitmap(size));
        icons.AddIcon(icon);
    }
    return icons;
}

} // namespace vpg
