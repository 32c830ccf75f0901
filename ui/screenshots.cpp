// Writes a screenshot of every window of the desktop program, in one
// language or in all nine, for people to look at (tools/screenshots).
// Usage: velupage_screenshots <folder> [English|German|...|Dutch|all]

#include "texts/TextTables.h"
#include "ui/desktop/MainDialog.h"
#include "ui/desktop/PolicyFileDialog.h"
#include "ui/desktop/SavePoliciesDialog.h"
#include "ui/desktop/StatusWindow.h"
#include "ui/platform/WindowSpec.h"
#include "ui/platform/wx/WxPlatform.h"
#include "ui/platform/wx/WxScreenshot.h"
#include "ui/platform/wx/WxToolkit.h"

#include <wx/app.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace {

struct Language {
    const char* name;
    int code;
};

const Language kLanguages[] = {{"English", 1}, {"German", 2},     {"Spanish", 3},
                               {"French", 4},  {"Portuguese", 5}, {"Italian", 6},
                               {"Swedish", 7}, {"Russian", 8},    {"Dutch", 9}};

bool Save(vpg::View& view, const std::filesystem::path& folder, const std::string& name) {
    const std::string path = (folder / (name + ".png")).string();
    const bool saved = vpg::SaveScreenshot(view, path);
    std::printf("%s %s\n", saved ? "wrote" : "FAILED", path.c_str());
    return saved;
}

bool StatusWindowPicture(vpg::Platform& platform, const std::filesystem::path& folder) {
    vpg::StatusWindow status;
    status.Create(platform);
    status.GetView()->ShowWindow(true);
    status.AddText("INFO: Processing /home/user/manual.txt\nINFO: 1250 lines read");
    status.AddText("WARNING: Line 40 - A table row has more cells than its heading");
    status.AddText("%%%%%%%%%%%%%%%%%%% Conversion complete %%%%%%%%%%%%%%%%%%");
    const bool saved = Save(*status.GetView(), folder, "132-status-window");
    status.DestroyWindow();
    return saved;
}

// A modal dialog's picture, taken while it runs; then it is cancelled.
template <typename Dialog>
bool ModalDialogPicture(Dialog& dialog, const std::filesystem::path& folder,
                        const std::string& name) {
    bool saved = false;
    wxTheApp->CallAfter([&] {
        if (vpg::View* view = dialog.GetView()) {
            saved = Save(*view, folder, name);
            view->EndModal(vpg::kCancelButton);
        }
    });
    dialog.DoModal();
    return saved;
}

bool PolicyDialogPictures(vpg::Platform& platform, const std::filesystem::path& folder,
                          int language) {
    vpg::MainDialog owner(platform);
    owner.CurrentLanguage = language;
    owner.CurrentPolicyFile.Assign("/home/user/policies/manuals.pol");
    owner.Settings.PolicyHistory[0] = owner.CurrentPolicyFile;
    vpg::PolicyFileDialog policyFile(owner, nullptr);
    const bool first = ModalDialogPicture(policyFile, folder, "144-policy-file");
    vpg::SavePoliciesDialog savePolicies(owner, nullptr);
    return ModalDialogPicture(savePolicies, folder, "145-save-policies") && first;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: velupage_screenshots <folder> [language|all]\n");
        return 2;
    }
    const std::filesystem::path top = argv[1];
    const std::string wanted = argc > 2 ? argv[2] : "all";
    int toolkitArguments = 1;
    if (!vpg::StartToolkit(toolkitArguments, argv)) {
        std::fprintf(stderr, "velupage_screenshots: no display (run it under xvfb-run)\n");
        return 1;
    }
    int failures = 0;
    int languages = 0;
    {
        const std::filesystem::path home = top / "settings.ini";
        vpg::WxPlatform platform(home.string());
        platform.AnswerDialogsInto((top / "dialogs.log").string());
        for (const Language& language : kLanguages) {
            if (wanted != "all" && wanted != language.name) {
                continue;
            }
            ++languages;
            vpg::SetTextLanguage(language.code);
            const std::filesystem::path folder = top / language.name;
            std::filesystem::create_directories(folder);
            failures += StatusWindowPicture(platform, folder) ? 0 : 1;
            failures += PolicyDialogPictures(platform, folder, language.code) ? 0 : 1;
        }
    }
    vpg::StopToolkit();
    if (languages == 0) {
        std::fprintf(stderr, "velupage_screenshots: no language called %s\n", wanted.c_str());
        return 2;
    }
    return failures == 0 ? 0 : 1;
}
