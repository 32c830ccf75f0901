#pragma once

#include "tests/foundation/TemporaryFolder.h"

#include <wx/window.h>

#include <string>
#include <vector>

namespace vpg {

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
