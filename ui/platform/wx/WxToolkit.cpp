#include "ui/platform/wx/WxToolkit.h"

#include <wx/app.h>
#include <wx/image.h>
#include <wx/init.h>

namespace vpg {

namespace {

// The application object: no command-line parsing of its own (it would
// refuse "-OVERWRITE" and "/LOG=x"), and the program ends when it says so,
// not when its last window closes (a hidden status window stays).
class ToolkitApplication : public wxApp {
public:
    bool OnInit() override {
        SetExitOnFrameDelete(false);
        wxImage::AddHandler(new wxPNGHandler);
        return true;
    }
    bool endRequested = false;
};

ToolkitApplication* Application() {
    return static_cast<ToolkitApplication*>(wxTheApp);
}

} // namespace

bool StartToolkit(int& argc, char** argv) {
    wxApp::SetInstance(new ToolkitApplication);
    if (!wxEntryStart(argc, argv)) {
        return false;
    }
    return wxTheApp->CallOnInit();
}

void StopToolkit() {
    if (wxTheApp != nullptr) {
        wxTheApp->OnExit();
    }
    wxEntryCleanup();
}

void RunToolkitEventLoop() {
    if (!Application()->endRequested) {
        wxTheApp->MainLoop();
    }
    Application()->endRequested = false;
}

void EndToolkitEventLoop() {
    Application()->endRequested = true;
    wxTheApp->ExitMainLoop();
}

} // namespace vpg
