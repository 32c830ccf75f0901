/*
 * Gives tests of real windows their shared helpers. Settle pumps the event loop until a window has
 * caught up. The two checks compare a window with its own size needs and with the text tables, and
 * return descriptions instead of asserting, so a caller can expect an empty list and print what is
 * in it. The assertion handler and its reader share one static list, which fills only after
 * RecordToolkitAssertions has installed the handler.
 */
#include "tests/ui/gui/GuiTestSupport.h"

#include "texts/DialogTextMapData.h"
#include "texts/TextsUtf8.h"
#include "ui/platform/View.h"

#include <wx/app.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/utils.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace vpg {

// One pass is not enough, because handling an event can queue others and the display server
// answers in its own time. Fifteen rounds of 5 ms give it at least 75 ms. Passing true lets a
// nested call return quietly when a yield is already running.
void Settle() {
    for (int round = 0; round < 15; ++round) {
        wxTheApp->Yield(true);
        wxMilliSleep(5);
    }
}

namespace {

// Controls that show a label or a chosen item; text fields scroll their text.
bool ShowsALabel(wxWindow* window) {
    return dynamic_cast<wxStaticText*>(window) != nullptr ||
           dynamic_cast<wxStaticBox*>(window) != nullptr ||
           dynamic_cast<wxButton*>(window) != nullptr ||
           dynamic_cast<wxCheckBox*>(window) != nullptr ||
           dynamic_cast<wxRadioButton*>(window) != nullptr ||
           dynamic_cast<wxChoice*>(window) != nullptr;
}

// Goes through the window tree depth first. A hidden child is skipped with all its descendants, so
// pages that are not selected go unmeasured.
void CollectClipped(wxWindow* window, std::vector<std::string>& clipped) {
    for (wxWindow* child : window->GetChildren()) {
        if (child->IsTopLevel() || !child->IsShown()) {
            continue;
        }
        const wxSize best = child->GetBestSize();
        const wxSize size = child->GetSize();
        // One short side is enough: a control of 75 by 30 whose best size is 80 by 25 is reported,
        // since 75 < 80.
        if (ShowsALabel(child) && (size.x < best.x || size.y < best.y)) {
            clipped.push_back(wxString(child->GetClassInfo()->GetClassName()).utf8_string() +
                              " \"" + child->GetLabel().utf8_string() + "\"");
        }
        // Containers are entered even though they show no label themselves.
        CollectClipped(child, clipped);
    }
}

} // namespace

std::vector<std::string> ClippedControls(wxWindow* window) {
    std::vector<std::string> clipped;
    if (wxSizer* sizer = window->GetSizer()) {
        // The sizer counts the client area only, so borders and title are added before comparing
        // with the outer size.
        const wxSize least = window->ClientToWindowSize(sizer->GetMinSize());
        const wxSize size = window->GetSize();
        if (size.x < least.x || size.y < least.y) {
            clipped.push_back("the window itself");
        }
    }
    CollectClipped(window, clipped);
    return clipped;
}

namespace {

std::vector<std::string>& KeptAssertions() {
    static std::vector<std::string> assertions;
    return assertions;
}

void KeepAssertion(const wxString& file, int line, const wxString& function,
                   const wxString& condition, const wxString& message) {
    const std::string text = file.utf8_string() + ":" + std::to_string(line) + " " +
                             function.utf8_string() + ": " + condition.utf8_string() + " " +
                             message.utf8_string();
    // Printed at once, so the text is in the log even if the run dies before a test takes the
    // list.
    std::fprintf(stderr, "wx assertion: %s\n", text.c_str());
    KeptAssertions().push_back(text);
}

} // namespace

void RecordToolkitAssertions() {
    wxSetAssertHandler(KeepAssertion);
}

std::vector<std::string> TakeToolkitAssertions() {
    std::vector<std::string> taken;
    // The swap leaves the static list empty, so the next call returns newer assertions only.
    taken.swap(KeptAssertions());
    return taken;
}

std::vector<std::string> MislabelledControls(View& view, int dialogId,
                                             const std::vector<int>& filledByTheDialog) {
    std::vector<std::string> wrong;
    for (const DialogTextMap& map : kDialogTextMaps) {
        if (map.dialogId != dialogId) {
            continue;
        }
        for (int i = 0; i < map.count; ++i) {
            const ControlText& label = map.labels[i];
            if (std::find(filledByTheDialog.begin(), filledByTheDialog.end(), label.controlId) !=
                filledByTheDialog.end()) {
                continue;
            }
            // Asked first, so an absent control is reported as missing and not as one with a wrong
            // text.
            if (!view.HasControl(label.controlId)) {
                wrong.push_back(std::to_string(label.controlId) + " is missing");
            } else if (view.GetText(label.controlId) != UiTextUtf8(label.entry)) {
                wrong.push_back(std::to_string(label.controlId) + " shows \"" +
                                view.GetText(label.controlId) + "\"");
            }
        }
    }
    return wrong;
}

const char* LanguageName(int code) {
    static const char* const kNames[] = {"English", "German",  "Spanish", "French", "Portuguese",
                                         "Italian", "Swedish", "Russian", "Dutch"};
    // Code 1 gives index 0 and code 9 index 8; 0 or 10 gives "Other" instead of reading outside
    // the array.
    return code >= 1 && code <= 9 ? kNames[code - 1] : "Other";
}

std::string ScreenshotPath(const std::string& name) {
    const std::filesystem::path folder = std::filesystem::path(VPG_BINARY_DIR) / "screenshots";
    std::filesystem::create_directories(folder);
    return (folder / (name + ".png")).string();
}

TestHome::TestHome() {
    // The 1 replaces a value already set. Create the TestHome before code that reads these
    // variables; processes started afterwards inherit them.
    setenv("XDG_CONFIG_HOME", (folder_.GetPath() / "config").c_str(), 1);
    setenv("XDG_DATA_HOME", (folder_.GetPath() / "data").c_str(), 1);
}

std::string TestHome::SettingsPath() const {
    return (folder_.GetPath() / "config/velupage/settings.ini").string();
}

} // namespace vpg
