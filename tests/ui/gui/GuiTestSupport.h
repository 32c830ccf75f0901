#pragma once

#include "tests/foundation/TemporaryFolder.h"

#include <wx/window.h>

#include <string>
#include <vector>

namespace vpg {

class View;

// Lets the toolkit map, size and paint what was just shown.
void Settle();

// The labelled controls of a window (labels, group boxes, buttons, check
// boxes, radio buttons, lists), and the window itself, that are smaller than
// their texts need; empty when everything fits.
std::vector<std::string> ClippedControls(wxWindow* window);

// From now on the toolkit's assertions are written to standard error and
// kept, instead of stopping the run with a dialog.
void RecordToolkitAssertions();
// The assertions kept since the last call.
std::vector<std::string> TakeToolkitAssertions();

// The labels a window shows in the current language, from the dialog text
// map of its template: a description of each control whose text differs
// (controls the dialog fills itself left out); empty when all match.
std::vector<std::string> MislabelledControls(View& view, int dialogId,
                                             const std::vector<int>& filledByTheDialog = {});

// The nine languages by code (1 English ... 9 Dutch), for screenshot names.
const char* LanguageName(int code);

// Where the window tests put their screenshots.
std::string ScreenshotPath(const std::string& name);

// The settings and data folders of a test, in a temporary folder.
class TestHome {
public:
    TestHome();
    const TemporaryFolder& GetFolder() const { return folder_; }
    std::string SettingsPath() const;

private:
    TemporaryFolder folder_;
};

} // namespace vpg
