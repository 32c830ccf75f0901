#include "foundation/TemporaryFileCleanup.h"
#include "ui/desktop/Application.h"
#include "ui/platform/DesktopFolders.h"
#include "ui/platform/wx/WxPlatform.h"
#include "ui/platform/wx/WxToolkit.h"

#include <cstdio>
#include <cstdlib>

// The desktop program. It reads its command line itself; the toolkit takes
// only its own options (such as --display).
int main(int argc, char** argv) {
    if (vpg::PrintUsageIfAsked(argc, argv)) {
        return 0;
    }
    vpg::RemoveTemporaryFilesOnSignals();
    if (!vpg::StartToolkit(argc, argv)) {
        std::fprintf(stderr, "velupage: there is no display to show its windows on\n");
        return 1;
    }
    int status = 0;
    {
        vpg::WxPlatform platform(vpg::SettingsFilePath());
        // Runs that nobody watches (tests, screenshots) answer the dialogs themselves.
        if (const char* log = std::getenv("VELUPAGE_ANSWER_DIALOGS")) {
            platform.AnswerDialogsInto(log);
        }
        status = vpg::RunDesktopProgram(platform, argc, argv);
    }
    vpg::StopToolkit();
    return status;
}
