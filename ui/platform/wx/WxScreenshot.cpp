/*
 * Saves what the X server shows of a window as a PNG. The two SaveScreenshot overloads get the
 * toolkit window out of a view or sheet; SaveWindow then raises it, lets it paint and cuts its
 * rectangle to the screen, and SaveScreenArea reads the pixels from the root window. Whatever
 * covers the window at that moment is in the picture too.
 */
#include "ui/platform/wx/WxScreenshot.h"

#include "ui/platform/wx/WxSheetView.h"
#include "ui/platform/wx/WxView.h"

#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/image.h>
#include <wx/utils.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace vpg {

namespace {

// Lets the window map and paint.
void LetItPaint(wxWindow* window) {
    window->Raise();
    window->Refresh();
    // Handles events for at least 200 ms (20 rounds of 10 ms), as mapping and raising are answered
    // by the X server and window manager in their own time.
    for (int round = 0; round < 20; ++round) {
        wxTheApp->Yield(true);
        wxMilliSleep(10);
    }
    window->Update();
    wxTheApp->Yield(true);
}

// The colour part of a pixel under a mask, scaled to 0-255.
unsigned char Channel(unsigned long pixel, unsigned long mask) {
    // The loop below would never end with a mask of 0.
    if (mask == 0) {
        return 0;
    }
    int shift = 0;
    while (((mask >> shift) & 1) == 0) {
        ++shift;
    }
    const unsigned long maximum = mask >> shift;
    // For the mask 0xF800 the shift is 11 and the maximum 31, so a field of 16 gives 16 * 255 / 31
    // = 131.
    return static_cast<unsigned char>(((pixel & mask) >> shift) * 255 / maximum);
}

// Reads the screen as the X server shows it. (The toolkit's screen device
// context leaves the display unpainted afterwards, so it is not used.)
bool SaveScreenArea(const wxRect& area, const std::string& path) {
    const wxDisplayInfo display = wxGetDisplayInfo();
    if (display.type != wxDisplayX11 || area.width <= 0 || area.height <= 0) {
        return false;
    }
    auto* connection = static_cast<Display*>(display.dpy);
    XSync(connection, False);
    XImage* picture = XGetImage(connection, DefaultRootWindow(connection), area.x, area.y,
                                static_cast<unsigned>(area.width),
                                static_cast<unsigned>(area.height), AllPlanes, ZPixmap);
    if (picture == nullptr) {
        return false;
    }
    wxImage image(area.width, area.height);
    for (int y = 0; y < area.height; ++y) {
        for (int x = 0; x < area.width; ++x) {
            const unsigned long pixel = XGetPixel(picture, x, y);
            image.SetRGB(x, y, Channel(pixel, picture->red_mask),
                         Channel(pixel, picture->green_mask), Channel(pixel, picture->blue_mask));
        }
    }
    XDestroyImage(picture);
    return image.SaveFile(wxString::FromUTF8(path.c_str()), wxBITMAP_TYPE_PNG);
}

bool SaveWindow(wxWindow* window, const std::string& path) {
    if (window == nullptr || !window->IsShown()) {
        return false;
    }
    LetItPaint(window);
    const wxRect screen(wxPoint(0, 0), wxGetDisplaySize());
    // XGetImage fails for an area that reaches past the root window; a window wholly outside
    // leaves an empty area, and the result is false.
    return SaveScreenArea(window->GetScreenRect().Intersect(screen), path);
}

} // namespace

bool SaveScreenshot(View& view, const std::string& path) {
    auto* wxView = dynamic_cast<WxView*>(&view);
    return wxView != nullptr && SaveWindow(wxView->GetWindow(), path);
}

bool SaveScreenshot(SheetView& sheet, const std::string& path) {
    auto* wxSheet = dynamic_cast<WxSheetView*>(&sheet);
    return wxSheet != nullptr && SaveWindow(wxSheet->GetDialog(), path);
}

} // namespace vpg
