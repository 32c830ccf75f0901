#pragma once

#include "ui/platform/WindowSpec.h"

#include <map>
#include <string>
#include <vector>

class wxGridBagSizer;
class wxSizer;
class wxWindow;

namespace vpg {

// The toolkit's id of a standard button (OK, Cancel, Help, Apply), so that
// Enter, Escape and the close box reach it; 0 for any other id.
int StandardButtonToolkitId(int id);

// One control of a window as built.
struct WxControl {
    ControlSpec spec;
    wxWindow* window = nullptr;
    // A multi-line edit's text as last set, so that a longer text that
    // begins with it only appends the rest.
    std::string shownText;
};

// The controls of one window (a dialog, the main window's panel or a
// sheet's page), built from its control table: each control at its place
// in the grid of the window or of its group box, sized to its text.
class WxControlSet {
public:
    // Builds the controls as children of parent and gives parent the sizer.
    void Build(wxWindow* parent, const std::vector<ControlSpec>& specs);

    WxControl* Find(int id);
    const WxControl* Find(int id) const;
    // The control id behind a toolkit id; 0 for none.
    int FindId(int toolkitId) const;
    std::vector<WxControl>& GetControls() { return controls_; }

private:
    struct Grid {
        wxWindow* window = nullptr; // the window or static box the controls belong to
        wxGridBagSizer* sizer = nullptr;
    };
    wxWindow* Create(wxWindow* parent, const ControlSpec& spec, int toolkitId);
    void Place(const ControlSpec& spec, wxWindow* window);
    void MakeStretchable();

    std::vector<WxControl> controls_;
    std::map<int, Grid> grids_; // by group box id; 0 for the window's own grid
    std::map<int, int> idsByToolkitId_;
};

} // namespace vpg
