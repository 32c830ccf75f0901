/*
 * Turns a table of control specs into toolkit windows laid out in nested grids. Build creates the
 * windows in two passes, then sizes and places them, marks the rows and columns that may grow and
 * gives the parent its sizer. Build, Place and MakeStretchable share the map of grids keyed by
 * group box id; key 0 is the window's own grid and also the fallback for a group that is not in
 * the map. After Build, Find looks a control up by its table id, and FindId leads from a toolkit
 * id back to that table id.
 */
#include "ui/platform/wx/WxControlSet.h"

#include "ui/platform/wx/WxText.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/gbsizer.h>
#include <wx/panel.h>
#include <wx/radiobut.h>
#include <wx/slider.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace vpg {

namespace {

constexpr int kGap = 6;
constexpr int kColumnGap = 10;
constexpr int kBorder = 10;

wxString TextOf(const ControlSpec& spec) {
    return (spec.style & kFileNames) != 0 ? FromFileName(spec.text) : FromUtf8(spec.text);
}

int ItemFlags(const ControlSpec& spec) {
    int flags = 0;
    const bool fills = spec.kind == ControlKind::GroupBox ||
                       spec.kind == ControlKind::MultiLineEdit ||
                       spec.kind == ControlKind::PaintSurface;
    // wxEXPAND fills the cell in both directions, whichever stretch style asked for it; whether
    // the cell itself grows is decided by the rows and columns that MakeStretchable marks.
    if (fills || (spec.style & (kStretch | kStretchVertically)) != 0) {
        flags |= wxEXPAND;
    } else {
        flags |= wxALIGN_CENTER_VERTICAL;
    }
    if ((spec.style & kAlignRight) != 0) {
        // Right alignment wins over stretching, because an expanded item leaves no room to align
        // in: kStretch with kAlignRight ends without wxEXPAND.
        flags = (flags & ~wxEXPAND) | wxALIGN_RIGHT | wxALIGN_CENTER_VERTICAL;
    }
    return flags;
}

// Only a size the table asks for is fixed; every other control keeps
// sizing itself to its text, also when a language changes it.
void SetLeastSize(wxWindow* window, const ControlSpec& spec) {
    if (spec.kind == ControlKind::PaintSurface) {
        window->SetMinSize(wxSize(spec.width, spec.height));
        return;
    }
    // Counted in characters and text lines, not pixels: with characters 7 pixels wide and 15 high,
    // a width of 20 gives 140 and a height of 3 gives 3 * 15 + 8 = 53. -1 leaves that direction to
    // the control's own best size.
    const int width = spec.width > 0 ? window->GetCharWidth() * spec.width : -1;
    const int height = spec.height > 0 ? window->GetCharHeight() * spec.height + 8 : -1;
    if (width > 0 || height > 0) {
        window->SetMinSize(wxSize(width, height));
    }
}

} // namespace

int StandardButtonToolkitId(int id) {
    switch (id) {
    case kOkButton:
        return wxID_OK;
    case kCancelButton:
        return wxID_CANCEL;
    case kHelpButton:
        return wxID_HELP;
    case kApplyButton:
        return wxID_APPLY;
    default:
        return 0;
    }
}

wxWindow* WxControlSet::Create(wxWindow* parent, const ControlSpec& spec, int toolkitId) {
    const wxString text = TextOf(spec);
    switch (spec.kind) {
    case ControlKind::Label:
        return new wxStaticText(parent, toolkitId, text);
    case ControlKind::GroupBox:
        return new wxStaticBox(parent, toolkitId, text);
    case ControlKind::Edit: {
        auto* edit = new wxTextCtrl(parent, toolkitId, text, wxDefaultPosition, wxDefaultSize,
                                    (spec.style & kReadOnly) != 0 ? wxTE_READONLY : 0);
        if (spec.maxLength > 0) {
            edit->SetMaxLength(static_cast<unsigned long>(spec.maxLength));
        }
        return edit;
    }
    case ControlKind::MultiLineEdit:
        return new wxTextCtrl(parent, toolkitId, text, wxDefaultPosition, wxDefaultSize,
                              wxTE_MULTILINE | wxTE_DONTWRAP |
                                  ((spec.style & kReadOnly) != 0 ? wxTE_READONLY : 0));
    case ControlKind::ComboBox:
        return new wxComboBox(parent, toolkitId, text, wxDefaultPosition, wxDefaultSize, 0, nullptr,
                              wxCB_DROPDOWN);
    case ControlKind::DropDownList:
        return new wxChoice(parent, toolkitId);
    case ControlKind::CheckBox:
        return new wxCheckBox(parent, toolkitId, text);
    case ControlKind::RadioButton:
        // wxRB_GROUP opens a group that the following radio buttons of the same parent join, so
        // the order of the table decides which buttons exclude each other.
        return new wxRadioButton(parent, toolkitId, text, wxDefaultPosition, wxDefaultSize,
                                 (spec.style & kGroupStart) != 0 ? wxRB_GROUP : 0);
    case ControlKind::PushButton: {
        auto* button = new wxButton(parent, toolkitId, text);
        if ((spec.style & kDefaultButton) != 0) {
            button->SetDefault();
        }
        return button;
    }
    case ControlKind::Slider:
        return new wxSlider(parent, toolkitId, 0, 0, 100);
    case ControlKind::PaintSurface: {
        auto* surface = new wxPanel(parent, toolkitId, wxDefaultPosition, wxDefaultSize,
                                    wxFULL_REPAINT_ON_RESIZE);
        // The toolkit no longer erases the background, so the paint handler has to cover the whole
        // surface.
        surface->SetBackgroundStyle(wxBG_STYLE_PAINT);
        return surface;
    }
    }
    return nullptr;
}

void WxControlSet::Build(wxWindow* parent, const std::vector<ControlSpec>& specs) {
    grids_[0] = {parent, new wxGridBagSizer(kGap, kColumnGap)};
    // Group boxes first, so that their members can be created inside them.
    for (int pass = 0; pass < 2; ++pass) {
        for (const ControlSpec& spec : specs) {
            // Skips a spec when being a group box and being in pass 0 disagree: a label in pass 0
            // gives false != true and waits for pass 1.
            if ((spec.kind == ControlKind::GroupBox) != (pass == 0)) {
                continue;
            }
            // A box nested in another has to stand after it in the table, as the map holds just
            // the boxes created so far.
            const auto grid = grids_.find(spec.group);
            wxWindow* owner = grid != grids_.end() ? grid->second.window : parent;
            const int standard = StandardButtonToolkitId(spec.id);
            const int toolkitId = standard != 0 ? standard : wxWindow::NewControlId();
            wxWindow* window = Create(owner, spec, toolkitId);
            idsByToolkitId_[window->GetId()] = spec.id;
            controls_.push_back({spec, window, spec.text});
            if (spec.kind == ControlKind::GroupBox) {
                grids_[spec.id] = {window, new wxGridBagSizer(kGap, kColumnGap)};
            }
        }
    }
    for (WxControl& control : controls_) {
        SetLeastSize(control.window, control.spec);
        Place(control.spec, control.window);
    }
    MakeStretchable();
    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(grids_[0].sizer, 1, wxEXPAND | wxALL, kBorder);
    parent->SetSizer(top);
}

void WxControlSet::Place(const ControlSpec& spec, wxWindow* window) {
    const auto container = grids_.find(spec.group);
    wxGridBagSizer* grid = container != grids_.end() ? container->second.sizer : grids_[0].sizer;
    const wxGBPosition position(spec.row, spec.column);
    const wxGBSpan span(std::max(spec.rowSpan, 1), std::max(spec.columnSpan, 1));
    if (spec.kind == ControlKind::GroupBox) {
        // The outer grid gets the box's sizer, not the bare static box; that sizer keeps the inner
        // grid within the frame.
        auto* box = new wxStaticBoxSizer(static_cast<wxStaticBox*>(window), wxVERTICAL);
        box->Add(grids_[spec.id].sizer, 1, wxEXPAND | wxALL, kGap);
        grid->Add(box, position, span, ItemFlags(spec));
    } else {
        grid->Add(window, position, span, ItemFlags(spec));
    }
}

void WxControlSet::MakeStretchable() {
    for (const WxControl& control : controls_) {
        const ControlSpec& spec = control.spec;
        const auto container = grids_.find(spec.group);
        wxGridBagSizer* grid =
            container != grids_.end() ? container->second.sizer : grids_[0].sizer;
        // Several controls may stretch in one column, but it must be marked once. Just the first
        // column of a span grows: column 1 with a span of 2 marks column 1, not column 2.
        if ((spec.style & kStretch) != 0 && !grid->IsColGrowable(spec.column)) {
            grid->AddGrowableCol(spec.column);
        }
        if ((spec.style & kStretchVertically) != 0 && !grid->IsRowGrowable(spec.row)) {
            grid->AddGrowableRow(spec.row);
        }
    }
}

WxControl* WxControlSet::Find(int id) {
    // The first match wins where ids repeat, and group boxes come first. The pointer goes into
    // controls_ and holds until that vector grows.
    for (WxControl& control : controls_) {
        if (control.spec.id == id) {
            return &control;
        }
    }
    return nullptr;
}

const WxControl* WxControlSet::Find(int id) const {
    return const_cast<WxControlSet*>(this)->Find(id);
}

int WxControlSet::FindId(int toolkitId) const {
    const auto found = idsByToolkitId_.find(toolkitId);
    return found != idsByToolkitId_.end() ? found->second : 0;
}

} // namespace vpg
