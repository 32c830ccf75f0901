/*
 * Builds a modeless dialog with a notebook of pages and a row of buttons, and reports what the
 * user does there to a SheetListener. The event handlers capture a shared Relay instead of the
 * view; the destructor sets its listener to null, so an event that comes later finds nobody to
 * tell. The view holds plain pointers to the notebook and buttons, which the dialog owns, but only
 * a weak reference to the dialog. A changed tab title or button label ends in Refit, which can
 * enlarge the dialog but does not shrink it.
 */
#include "ui/platform/wx/WxSheetView.h"

#include "ui/platform/wx/ProgramIcon.h"
#include "ui/platform/wx/WxControlSet.h"
#include "ui/platform/wx/WxText.h"
#include "ui/platform/wx/WxView.h"

#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/sizer.h>

namespace vpg {

namespace {

constexpr int kBorder = 8;
// What a tab takes beyond its title: the theme's padding and frame, with room
// to spare.
constexpr int kTabPadding = 36;

} // namespace

WxSheetView::WxSheetView(const SheetSpec& spec, SheetListener& listener,
                         const std::vector<ViewListener*>& pages)
    : relay_(std::make_shared<Relay>()) {
    relay_->listener = &listener;
    auto* dialog = new wxDialog(nullptr, wxID_ANY, FromUtf8(spec.caption), wxDefaultPosition,
                                wxDefaultSize, wxDEFAULT_DIALOG_STYLE);
    dialog_ = dialog;
    dialog->SetIcons(ProgramIcons());
    notebook_ = new wxNotebook(dialog, wxID_ANY);
    // Stops at the shorter of the two lists: three page specs with two listeners give two tabs.
    // View, panel and tab are added together, so one index serves both pages_ and the notebook.
    for (std::size_t i = 0; i < spec.pages.size() && i < pages.size(); ++i) {
        auto* panel = new wxPanel(notebook_);
        pages_.push_back(std::make_unique<WxView>(spec.pages[i], *pages[i], panel));
        notebook_->AddPage(panel, FromUtf8(spec.pages[i].caption));
    }
    auto* buttonRow = new wxBoxSizer(wxHORIZONTAL);
    buttonRow->AddStretchSpacer();
    std::vector<std::pair<int, const char*>> buttons = {
        {kOkButton, "OK"}, {kCancelButton, "Cancel"}, {kApplyButton, "Apply"}};
    if (spec.hasHelp) {
        buttons.push_back({kHelpButton, "Help"});
    }
    for (const auto& [id, label] : buttons) {
        auto* button = new wxButton(dialog, StandardButtonToolkitId(id), label);
        buttons_[id] = button;
        buttonRow->Add(button, 0, wxLEFT, kBorder);
    }
    buttons_[kOkButton]->SetDefault();
    buttons_[kApplyButton]->Disable();
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(notebook_, 1, wxEXPAND | wxALL, kBorder);
    sizer->Add(buttonRow, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, kBorder);
    // Needs the finished tabs, as TabsWidth measures their titles. Titles 40 and 60 pixels wide
    // give 40 + 36 + 60 + 36 + 2 * 8 = 188 pixels of width and no height.
    tabsRoom_ = sizer->Add(TabsWidth() + 2 * kBorder, 0);
    dialog->SetSizerAndFit(sizer);
    BindEvents();
}

WxSheetView::~WxSheetView() {
    // Comes first, because hiding and destroying the dialog can still raise events.
    relay_->listener = nullptr;
    pages_.clear(); // the pages' panels go with the dialog
    if (dialog_) {
        dialog_->Hide();
        dialog_->Destroy();
    }
}

void WxSheetView::BindEvents() {
    const auto relay = relay_;
    for (const auto& [id, button] : buttons_) {
        // The click is not skipped, so it goes no further up to the dialog: Cancel is reported
        // once, and the dialog's own handling of OK and Cancel does not run.
        button->Bind(wxEVT_BUTTON, [relay, id = id](wxCommandEvent&) {
            if (relay->listener != nullptr) {
                relay->listener->OnSheetButton(id);
            }
        });
    }
    // Escape sends Cancel to the dialog itself.
    dialog_->Bind(wxEVT_BUTTON, [relay](wxCommandEvent& event) {
        if (event.GetId() != wxID_CANCEL) {
            event.Skip();
        } else if (relay->listener != nullptr) {
            relay->listener->OnSheetButton(kCancelButton);
        }
    });
    dialog_->Bind(wxEVT_CLOSE_WINDOW, [relay](wxCloseEvent& event) {
        // A close that cannot be refused, or that nobody listens for, takes the toolkit's normal
        // course. Any other is vetoed and reported as Cancel, so the listener decides whether the
        // sheet goes.
        if (!event.CanVeto() || relay->listener == nullptr) {
            event.Skip();
            return;
        }
        event.Veto();
        relay->listener->OnSheetButton(kCancelButton);
    });
    // F1 without Shift, Ctrl or Alt is the Help button.
    const bool hasHelp = buttons_.count(kHelpButton) != 0;
    dialog_->Bind(wxEVT_CHAR_HOOK, [relay, hasHelp](wxKeyEvent& event) {
        if (event.GetKeyCode() != WXK_F1 || event.GetModifiers() != wxMOD_NONE || !hasHelp ||
            relay->listener == nullptr) {
            event.Skip();
            return;
        }
        relay->listener->OnSheetButton(kHelpButton);
    });
    notebook_->Bind(wxEVT_NOTEBOOK_PAGE_CHANGING, [relay](wxBookCtrlEvent& event) {
        if (relay->listener != nullptr &&
            !relay->listener->OnPageChanging(event.GetOldSelection(), event.GetSelection())) {
            event.Veto();
        }
    });
    notebook_->Bind(wxEVT_NOTEBOOK_PAGE_CHANGED, [relay](wxBookCtrlEvent& event) {
        if (relay->listener != nullptr) {
            relay->listener->OnPageActivated(event.GetSelection());
        }
    });
}

View& WxSheetView::GetPage(int index) {
    // An index out of range throws std::out_of_range; a negative one does too, as the cast turns
    // it into a huge number.
    return *pages_.at(static_cast<std::size_t>(index));
}

void WxSheetView::SetPageTitle(int index, std::string_view text) {
    if (index >= 0 && index < GetPageCount()) {
        notebook_->SetPageText(static_cast<std::size_t>(index), FromUtf8(text));
        Refit();
    }
}

std::string WxSheetView::GetPageTitle(int index) const {
    if (index < 0 || index >= GetPageCount()) {
        return std::string();
    }
    return ToUtf8(notebook_->GetPageText(static_cast<std::size_t>(index)));
}

void WxSheetView::SelectPage(int index) {
    if (index < 0 || index >= GetPageCount()) {
        return;
    }
    // ChangeSelection sends no page events, unlike SetSelection, so OnPageChanging is not asked
    // and the activation has to be reported by hand below.
    notebook_->ChangeSelection(static_cast<std::size_t>(index));
    activatedOnce_ = true;
    if (relay_->listener != nullptr) {
        relay_->listener->OnPageActivated(index);
    }
}

int WxSheetView::GetCurrentPage() const {
    return notebook_->GetSelection();
}

void WxSheetView::SetCaption(std::string_view text) {
    dialog_->SetTitle(FromUtf8(text));
}

std::string WxSheetView::GetCaption() const {
    return ToUtf8(dialog_->GetTitle());
}

// Null for a button the sheet lacks, such as Help when the spec has none; the callers then do
// nothing or return an empty text.
wxButton* WxSheetView::FindButton(int buttonId) const {
    const auto found = buttons_.find(buttonId);
    return found != buttons_.end() ? found->second : nullptr;
}

void WxSheetView::SetButtonText(int buttonId, std::string_view text) {
    if (wxButton* button = FindButton(buttonId)) {
        button->SetLabel(FromUtf8(text));
        Refit();
    }
}

std::string WxSheetView::GetButtonText(int buttonId) const {
    const wxButton* button = FindButton(buttonId);
    return button != nullptr ? ToUtf8(button->GetLabel()) : std::string();
}

void WxSheetView::EnableApply(bool enabled) {
    buttons_.at(kApplyButton)->Enable(enabled);
}

bool WxSheetView::IsApplyEnabled() const {
    // Asks for the button's own state, which stays true while the whole dialog is disabled, as
    // WxView::RunModal does to an owner.
    return buttons_.at(kApplyButton)->IsThisEnabled();
}

void WxSheetView::ShowWindow(bool shown) {
    dialog_->Show(shown);
    // The pages were added before the handlers were bound, so the opening page is reported here,
    // on the first show only and not if SelectPage has already reported one.
    if (shown && !activatedOnce_ && GetPageCount() > 0) {
        activatedOnce_ = true;
        if (relay_->listener != nullptr) {
            relay_->listener->OnPageActivated(GetCurrentPage());
        }
    }
}

bool WxSheetView::IsWindowShown() const {
    return dialog_ && dialog_->IsShown();
}

void WxSheetView::BringToTop() {
    dialog_->Raise();
}

Point WxSheetView::GetPosition() const {
    const wxPoint position = dialog_->GetScreenPosition();
    return {position.x, position.y};
}

Size WxSheetView::GetSize() const {
    const wxSize size = dialog_->GetSize();
    return {size.x, size.y};
}

void WxSheetView::Move(Point topLeft) {
    dialog_->Move(topLeft.x, topLeft.y);
}

int WxSheetView::TabsWidth() const {
    int width = 0;
    for (std::size_t i = 0; i < notebook_->GetPageCount(); ++i) {
        width += notebook_->GetTextExtent(notebook_->GetPageText(i)).x + kTabPadding;
    }
    return width;
}

void WxSheetView::Refit() {
    tabsRoom_->AssignSpacer(wxSize(TabsWidth() + 2 * kBorder, 0));
    wxSizer* sizer = dialog_->GetSizer();
    // The sizer knows only the client area; the conversion adds the title bar and frame before the
    // result is used as a window size.
    const wxSize least = dialog_->ClientToWindowSize(sizer->GetMinSize());
    dialog_->SetMinSize(least);
    wxSize size = dialog_->GetSize();
    // Takes the larger value in each direction: a 500 x 400 dialog that needs 450 x 420 becomes
    // 500 x 420.
    size.IncTo(least);
    dialog_->SetSize(size);
    dialog_->Layout();
}

} // namespace vpg
