#include "ui/platform/wx/WxScreenshot.h"

#include "ui/platform/wx/WxSheetView.h"
#include "ui/platform/wx/WxView.h"

#include <wx/app.h>
#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/dialog.h>
#include <wx/utils.h>

namespace vpg {

namespace {

// Lets the window map and paint.
void LetItPaint(wxWindow* window) {
    window->Raise();
    window->Refresh();
    for (int round = 0; round < 20; ++round) {
        wxTheApp->Yield(true);
        wxMilliSleep(10);
    }
    window->Update();
    wxTheApp->Yield(true);
}

bool SaveWindow(wxWindow* window, const std::string& path) {
    if (window == nullptr || !window->IsShown()) {
        return false;
    }
    LetItPaint(window);
    const wxRect rect = window->GetScreenRect();
    wxBitmap picture(rect.width, rect.height);
    {
        wxScreenDC screen;
        wxMemoryDC memory(picture);
        memory.Blit(0, 0, rect.width, rect.height, &screen, rect.x, rect.y);
    }
    return picture.SaveFile(wxString::FromUTF8(path.c_str()), wxBITMAP_TYPE_PNG);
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
