#include "ui/platform/wx/WxToolkit.h"

#include <wx/app.h>
#include <wx/image.h>
#include <wx/init.h>

#include <cstring>
#include <string_view>
#include <vector>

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

// The options of the toolkit's command line, and whether each takes a value
// (written "--name=value" or as the next word).
struct ToolkitOption {
    std::string_view name;
    bool takesValue;
};
constexpr ToolkitOption kToolkitOptions[] = {
    {"--display", true},
    {"--screen", true},
    {"--name", true},
    {"--class", true},
    {"--gtk-module", true},
    {"--gdk-debug", true},
    {"--gdk-no-debug", true},
    {"--gtk-debug", true},
    {"--gtk-no-debug", true},
    {"--sync", false},
    {"--g-fatal-warnings", false},
};

// The option that the argument is, or null.
const ToolkitOption* FindToolkitOption(std::string_view argument) {
    const std::string_view name = argument.substr(0, argument.find('='));
    for (const ToolkitOption& option : kToolkitOptions) {
        if (option.name == name) {
            return &option;
        }
    }
    return nullptr;
}

} // namespace

bool StartToolkit(int& argc, char** argv) {
    // The toolkit sees the program's name and its own options, which leave
    // argv; no other argument reaches it (it stops at a file name that is
    // not UTF-8).
    std::vector<char*> toolkit = {argv[0]};
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        const ToolkitOption* option = FindToolkitOption(argv[i]);
        if (option == nullptr) {
            argv[kept++] = argv[i];
            continue;
        }
        toolkit.push_back(argv[i]);
        if (option->takesValue && std::strchr(argv[i], '=') == nullptr && i + 1 < argc) {
            toolkit.push_back(argv[++i]);
        }
    }
    argv[kept] = nullptr;
    argc = kept;
    int toolkitCount = static_cast<int>(toolkit.size());
    toolkit.push_back(nullptr);
    wxApp::SetInstance(new ToolkitApplication);
    if (!wxEntryStart(toolkitCount, toolkit.data())) {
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
