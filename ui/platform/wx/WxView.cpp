/*
 * Builds a main window, dialog or sheet page from a WindowSpec, turns toolkit events into
 * ViewListener calls, and lets the program read and change controls by id. Handlers, timers and
 * the drop target share a Relay that the destructor empties, because the toolkit may deliver
 * events after the view is gone. Setters that could cause events raise quiet_ around the change,
 * and OnCommandEvent drops what arrives meanwhile, so the listener hears of the user's changes and
 * not the program's. New texts and list items lead to FitToTexts, which enlarges the top-level
 * window if they need more room.
 */
#include "ui/platform/wx/WxView.h"

#include "ui/platform/wx/ProgramIcon.h"
#include "ui/platform/wx/WxPainter.h"
#include "ui/platform/wx/WxText.h"

#include <wx/app.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/dcclient.h>
#include <wx/dialog.h>
#include <wx/dnd.h>
#include <wx/evtloop.h>
#include <wx/frame.h>
#include <wx/menu.h>
#include <wx/panel.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/slider.h>
#include <wx/textctrl.h>
#include <wx/timer.h>
#include <wx/toplevel.h>

namespace vpg {

namespace {

using Relay = WxView::Relay;

// Passes each tick on with the id the program chose. It holds the relay and not the view, so a
// tick without a listener is dropped.
class RelayTimer : public wxTimer {
public:
    RelayTimer(std::shared_ptr<Relay> relay, int timerId)
        : relay_(std::move(relay)), timerId_(timerId) {}
    void Notify() override {
        if (relay_->listener != nullptr) {
            relay_->listener->OnTimer(timerId_);
        }
    }

private:
    std::shared_ptr<Relay> relay_;
    int timerId_;
};

// Hands dropped files to the listener as file system names, and refuses the drop once there is no
// listener.
class FileDrop : public wxFileDropTarget {
public:
    explicit FileDrop(std::shared_ptr<Relay> relay) : relay_(std::move(relay)) {}
    bool OnDropFiles(wxCoord, wxCoord, const wxArrayString& names) override {
        if (relay_->listener == nullptr) {
            return false;
        }
        std::vector<std::string> paths;
        for (const wxString& name : names) {
            paths.push_back(ToFileName(name));
        }
        relay_->listener->OnFilesDropped(paths);
        return true;
    }

private:
    std::shared_ptr<Relay> relay_;
};

wxItemContainer* ItemsOf(const WxControl* control) {
    if (control == nullptr) {
        return nullptr;
    }
    // A cast across to a second base class: combo boxes and choices have wxItemContainer as a
    // base, and controls without a list give null. The item methods below rely on this to ignore
    // other kinds of control.
    return dynamic_cast<wxItemContainer*>(control->window);
}

} // namespace

// For a page, parentOrPage is the ready-made panel that the view fills but does not own. For the
// other kinds it is the parent of a new top-level window, which the view destroys itself.
WxView::WxView(const WindowSpec& spec, ViewListener& listener, wxWindow* parentOrPage)
    : relay_(std::make_shared<Relay>()), isPage_(spec.kind == WindowKind::Page) {
    relay_->view = this;
    relay_->listener = &listener;
    const wxString caption = FromUtf8(spec.caption);
    if (isPage_) {
        window_ = parentOrPage;
        controlParent_ = parentOrPage;
    } else if (spec.kind == WindowKind::MainWindow) {
        auto* frame = new wxFrame(parentOrPage, wxID_ANY, caption);
        // The controls sit on a panel because a plain frame does not provide Tab key navigation
        // between them. BuildControls then makes the panel fill the frame.
        controlParent_ = new wxPanel(frame);
        window_ = frame;
        if (!spec.menu.empty()) {
            frame->SetMenuBar(menus_.Build(spec.menu));
            hasMenu_ = true;
        }
        // The frame takes ownership of the drop target. Dialogs and pages get none.
        frame->SetDropTarget(new FileDrop(relay_));
    } else {
        const long style = wxDEFAULT_DIALOG_STYLE | (spec.resizable ? wxRESIZE_BORDER : 0);
        auto* dialog =
            new wxDialog(parentOrPage, wxID_ANY, caption, wxDefaultPosition, wxDefaultSize, style);
        window_ = dialog;
        controlParent_ = dialog;
    }
    // The controls have to exist first, since BindEvents attaches handlers to some of them one by
    // one. Command events sent while they are being built meet no handler of this view.
    BuildControls(spec);
    BindEvents();
}

WxView::~WxView() {
    // The relay is emptied before anything else, so that hiding the window below does not call
    // OnShown on a listener.
    relay_->view = nullptr;
    relay_->listener = nullptr;
    // Deleting a wxTimer stops it.
    timers_.clear();
    if (modalLoop_ != nullptr) {
        modalLoop_->Exit();
    }
    // A page leaves its panel to the sheet's dialog. Destroy on a top-level window defers the
    // deletion to the event loop, so handlers still on the stack can return first.
    if (!isPage_ && window_) {
        window_->Hide();
        window_->Destroy();
    }
}

void WxView::BuildControls(const WindowSpec& spec) {
    controls_.Build(controlParent_, spec.controls);
    wxTopLevelWindow* top = TopLevel();
    if (top == nullptr) {
        return;
    }
    top->SetIcons(ProgramIcons());
    // In a main window the panel needs a sizer to follow the frame's size. In a dialog the two are
    // the same window, and the GetSizer call below relies on controls_.Build having given it a
    // sizer.
    if (controlParent_ != top) {
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        sizer->Add(controlParent_, 1, wxEXPAND);
        top->SetSizer(sizer);
    }
    // Sets the smallest size the window may have and fits the window to its contents.
    top->GetSizer()->SetSizeHints(top);
}

void WxView::BindEvents() {
    const auto relay = relay_;
    const std::pair<wxEventTypeTag<wxCommandEvent>, ControlEvent> commands[] = {
        {wxEVT_BUTTON, ControlEvent::Clicked},
        {wxEVT_CHECKBOX, ControlEvent::Clicked},
        {wxEVT_RADIOBUTTON, ControlEvent::Clicked},
        {wxEVT_TEXT, ControlEvent::TextChanged},
        {wxEVT_COMBOBOX, ControlEvent::Selected},
        {wxEVT_CHOICE, ControlEvent::Selected},
        {wxEVT_COMBOBOX_CLOSEUP, ControlEvent::ListClosed},
        {wxEVT_SLIDER, ControlEvent::Scrolled},
    };
    // Command events travel up from a control to its parents, so one handler per type on the
    // common parent serves the whole window. A ticked check box, for example, arrives as
    // wxEVT_CHECKBOX and is passed on as Clicked.
    for (const auto& [type, kind] : commands) {
        controlParent_->Bind(type, [relay, kind = kind](wxCommandEvent& event) {
            if (relay->view == nullptr) {
                event.Skip();
                return;
            }
            relay->view->OnCommandEvent(event, kind);
        });
    }
    // Focus and paint events do not travel up to the parent, so these handlers are bound to each
    // control itself.
    for (WxControl& control : controls_.GetControls()) {
        const int id = control.spec.id;
        const ControlKind kind = control.spec.kind;
        if (kind == ControlKind::Edit || kind == ControlKind::ComboBox) {
            // Told once the focus has moved, so that a message box the
            // handler shows does not fight the toolkit's focus change.
            control.window->Bind(wxEVT_KILL_FOCUS, [relay, id](wxFocusEvent& event) {
                event.Skip();
                // Runs from the event loop after this event is finished. The view may be gone by
                // then, which is why the listener is tested inside the call and not before it.
                wxTheApp->CallAfter([relay, id] {
                    if (relay->listener != nullptr) {
                        relay->listener->OnControlEvent(id, ControlEvent::FocusLost);
                    }
                });
            });
        } else if (kind == ControlKind::PaintSurface) {
            wxWindow* surface = control.window;
            surface->Bind(wxEVT_PAINT, [relay, id, surface](wxPaintEvent&) {
                // A paint handler has to create a wxPaintDC even if nothing is drawn; on some
                // platforms the area otherwise stays marked as unpainted and the event keeps
                // coming back.
                wxPaintDC dc(surface);
                const wxSize size = surface->GetClientSize();
                WxPainter painter(dc, {size.x, size.y});
                if (relay->listener != nullptr) {
                    relay->listener->OnPaint(id, painter);
                }
            });
        }
    }
    wxTopLevelWindow* top = TopLevel();
    // A page stops here: WxSheetView binds the close and F1 handlers on the dialog that holds it.
    if (top == nullptr) {
        return;
    }
    top->Bind(wxEVT_CLOSE_WINDOW, [relay](wxCloseEvent& event) {
        if (!event.CanVeto() || relay->listener == nullptr) {
            event.Skip();
            return;
        }
        // The window stays open after the veto; closing it is up to the listener's OnClose.
        event.Veto();
        relay->listener->OnClose();
    });
    top->Bind(wxEVT_SHOW, [relay](wxShowEvent& event) {
        event.Skip();
        if (relay->listener != nullptr) {
            relay->listener->OnShown(event.IsShown());
        }
    });
    // The hook sees a key before the focused control does, so F1 works from inside a text field.
    // Other keys are skipped and reach the control as usual.
    top->Bind(wxEVT_CHAR_HOOK, [relay](wxKeyEvent& event) {
        if (event.GetKeyCode() == WXK_F1 && relay->listener != nullptr) {
            relay->listener->OnHelp();
            return;
        }
        event.Skip();
    });
    if (hasMenu_) {
        top->Bind(wxEVT_MENU, [relay](wxCommandEvent& event) {
            // The menu table belongs to the view, so the view is what must still exist. The
            // destructor clears view and listener together, so the listener needs no test of its
            // own.
            if (relay->view == nullptr) {
                return;
            }
            const int command = relay->view->menus_.FindCommand(event.GetId());
            if (command != 0) {
                relay->listener->OnMenuCommand(command);
            }
        });
    }
}

void WxView::OnCommandEvent(wxCommandEvent& event, ControlEvent kind) {
    // An id of 0 means the event is not from one of this view's controls. It is skipped so that
    // parents can handle it, such as the sheet's dialog.
    const int id = controls_.FindId(event.GetId());
    if (id == 0) {
        event.Skip();
        return;
    }
    if (quiet_ > 0) {
        return;
    }
    // Text changes in a multi-line edit are not reported, not even those the user types.
    const WxControl* control = controls_.Find(id);
    if (kind == ControlEvent::TextChanged && control != nullptr &&
        control->spec.kind == ControlKind::MultiLineEdit) {
        return;
    }
    relay_->listener->OnControlEvent(id, kind); // may destroy this view
}

// Null for a page, which makes SetCaption, ShowWindow, BringToTop and Move do nothing there and
// RunModal return at once.
wxTopLevelWindow* WxView::TopLevel() const {
    return isPage_ ? nullptr : dynamic_cast<wxTopLevelWindow*>(window_.get());
}

wxWindow* WxView::GetControlWindow(int id) const {
    const WxControl* control = controls_.Find(id);
    return control != nullptr ? control->window : nullptr;
}

// This and FromToolkit ask the same question of the control, so a text is read back by the same
// conversion that set it. File names thereby keep bytes that are not UTF-8.
wxString WxView::ToToolkit(const WxControl& control, std::string_view text) const {
    return IsFileNames(control) ? FromFileName(text) : FromUtf8(text);
}

std::string WxView::FromToolkit(const WxControl& control, const wxString& text) const {
    return IsFileNames(control) ? ToFileName(text) : ToUtf8(text);
}

void WxView::FitToTexts() {
    // For a page this is the sheet's dialog, so a longer text on one page can enlarge the whole
    // sheet.
    wxWindow* top = wxGetTopLevelParent(controlParent_);
    if (top == nullptr || top->GetSizer() == nullptr) {
        return;
    }
    const wxSize least = top->ClientToWindowSize(top->GetSizer()->GetMinSize());
    top->SetMinSize(least);
    wxSize size = top->GetSize();
    // Grows each direction on its own and shrinks neither: a 400 x 300 window that needs 420 x 280
    // becomes 420 x 300.
    size.IncTo(least);
    top->SetSize(size);
    top->Layout();
    // A page keeps its size when its sheet is large enough already: its own
    // controls are laid out again for their new texts.
    controlParent_->Layout();
}

// Controls ------------------------------------------------------------------

bool WxView::HasControl(int id) const {
    return controls_.Find(id) != nullptr;
}

void WxView::SetText(int id, std::string_view text) {
    WxControl* control = controls_.Find(id);
    if (control == nullptr) {
        return;
    }
    // A counter and not a flag, so that quiet stretches may nest; every path below has to reach
    // the matching decrement.
    ++quiet_;
    switch (control->spec.kind) {
    case ControlKind::Edit:
        static_cast<wxTextCtrl*>(control->window)->ChangeValue(ToToolkit(*control, text));
        break;
    case ControlKind::MultiLineEdit: {
        auto* edit = static_cast<wxTextCtrl*>(control->window);
        const std::string& shown = control->shownText;
        // A text that only continues the shown one is appended instead of replaced: after "a\n",
        // the text "a\nb\n" adds just "b\n". The shown text must end in '\n', so the cut does not
        // split a character or a "\r\n" pair between two conversions.
        if (!shown.empty() && shown.back() == '\n' && text.size() > shown.size() &&
            text.compare(0, shown.size(), shown) == 0) {
            edit->AppendText(ToToolkit(*control, text.substr(shown.size())));
        } else {
            edit->ChangeValue(ToToolkit(*control, text));
        }
        // Keeps the text as it was passed in, before its line breaks are normalised, because the
        // next call compares it with another raw text.
        control->shownText = text;
        break;
    }
    case ControlKind::ComboBox:
        static_cast<wxComboBox*>(control->window)->ChangeValue(ToToolkit(*control, text));
        FitToTexts();
        break;
    // These kinds have no text of their own to set; a drop-down list shows the item chosen by
    // SetSelection.
    case ControlKind::DropDownList:
    case ControlKind::Slider:
    case ControlKind::PaintSurface:
        break;
    case ControlKind::Label:
    case ControlKind::GroupBox:
    case ControlKind::CheckBox:
    case ControlKind::RadioButton:
    case ControlKind::PushButton:
        control->window->SetLabel(ToToolkit(*control, text));
        control->window->InvalidateBestSize(); // and its page's, its sheet's
        FitToTexts();
        break;
    }
    --quiet_;
}

std::string WxView::GetText(int id) const {
    const WxControl* control = controls_.Find(id);
    if (control == nullptr) {
        return std::string();
    }
    switch (control->spec.kind) {
    case ControlKind::Edit:
    case ControlKind::MultiLineEdit:
        return FromToolkit(*control, static_cast<wxTextCtrl*>(control->window)->GetValue());
    case ControlKind::ComboBox:
        return FromToolkit(*control, static_cast<wxComboBox*>(control->window)->GetValue());
    case ControlKind::DropDownList:
        // The text of the chosen item, or an empty string when none is chosen.
        return FromToolkit(*control, static_cast<wxChoice*>(control->window)->GetStringSelection());
    case ControlKind::Slider:
    case ControlKind::PaintSurface:
        return std::string();
    default:
        return FromToolkit(*control, control->window->GetLabel());
    }
}

void WxView::SetCheck(int id, bool checked) {
    WxControl* control = controls_.Find(id);
    if (control == nullptr) {
        return;
    }
    ++quiet_;
    if (control->spec.kind == ControlKind::CheckBox) {
        static_cast<wxCheckBox*>(control->window)->SetValue(checked);
    } else if (control->spec.kind == ControlKind::RadioButton && checked) {
        // A radio button is cleared by checking another of its group.
        static_cast<wxRadioButton*>(control->window)->SetValue(true);
    }
    --quiet_;
}

bool WxView::GetCheck(int id) const {
    const WxControl* control = controls_.Find(id);
    if (control == nullptr) {
        return false;
    }
    if (control->spec.kind == ControlKind::CheckBox) {
        return static_cast<wxCheckBox*>(control->window)->GetValue();
    }
    if (control->spec.kind == ControlKind::RadioButton) {
        return static_cast<wxRadioButton*>(control->window)->GetValue();
    }
    return false;
}

void WxView::ClearItems(int id) {
    WxControl* control = controls_.Find(id);
    wxItemContainer* items = ItemsOf(control);
    if (items == nullptr) {
        return;
    }
    ++quiet_;
    if (control->spec.kind == ControlKind::ComboBox) {
        // Emptying a combo box's list empties its field too; the field stays.
        auto* combo = static_cast<wxComboBox*>(control->window);
        const wxString value = combo->GetValue();
        items->Clear();
        combo->ChangeValue(value);
    } else {
        items->Clear();
    }
    --quiet_;
}

// The window is refitted after each item, since a wider item can widen the list.
void WxView::AddItem(int id, std::string_view text) {
    const WxControl* control = controls_.Find(id);
    if (wxItemContainer* items = ItemsOf(control)) {
        ++quiet_;
        items->Append(ToToolkit(*control, text));
        --quiet_;
        FitToChoices(*control);
    }
}

void WxView::InsertItem(int id, int index, std::string_view text) {
    const WxControl* control = controls_.Find(id);
    wxItemContainer* items = ItemsOf(control);
    // The index may equal the count, which inserts at the end: with three items, 0 to 3 are
    // accepted and 4 is ignored.
    if (items != nullptr && index >= 0 && index <= static_cast<int>(items->GetCount())) {
        ++quiet_;
        items->Insert(ToToolkit(*control, text), static_cast<unsigned>(index));
        --quiet_;
        FitToChoices(*control);
    }
}

void WxView::FitToChoices(const WxControl& control) {
    // A list's natural size follows its items: a drop-down list is as wide
    // as its widest item, which it shows whole.
    if (control.spec.kind == ControlKind::DropDownList) {
        control.window->InvalidateBestSize();
    }
    FitToTexts();
}

void WxView::DeleteItem(int id, int index) {
    wxItemContainer* items = ItemsOf(controls_.Find(id));
    // Here the index must name an existing item. No refit follows, as a shorter list needs no more
    // room.
    if (items != nullptr && index >= 0 && index < static_cast<int>(items->GetCount())) {
        ++quiet_;
        items->Delete(static_cast<unsigned>(index));
        --quiet_;
    }
}

int WxView::GetItemCount(int id) const {
    const wxItemContainer* items = ItemsOf(controls_.Find(id));
    return items != nullptr ? static_cast<int>(items->GetCount()) : 0;
}

std::string WxView::GetItemText(int id, int index) const {
    const WxControl* control = controls_.Find(id);
    const wxItemContainer* items = ItemsOf(control);
    if (items == nullptr || index < 0 || index >= static_cast<int>(items->GetCount())) {
        return std::string();
    }
    return FromToolkit(*control, items->GetString(static_cast<unsigned>(index)));
}

void WxView::SetSelection(int id, int index) {
    wxItemContainer* items = ItemsOf(controls_.Find(id));
    if (items == nullptr) {
        return;
    }
    ++quiet_;
    // An index out of range clears the selection: 5 in a list of three selects nothing, as does
    // -1.
    items->SetSelection(index >= 0 && index < static_cast<int>(items->GetCount()) ? index
                                                                                  : wxNOT_FOUND);
    --quiet_;
}

int WxView::GetSelection(int id) const {
    const wxItemContainer* items = ItemsOf(controls_.Find(id));
    // wxNOT_FOUND is -1 as well, so a control without a list and a list without a selection give
    // the same answer.
    return items != nullptr ? items->GetSelection() : -1;
}

void WxView::SetSliderRange(int id, int minimum, int maximum) {
    const WxControl* control = controls_.Find(id);
    if (control != nullptr && control->spec.kind == ControlKind::Slider) {
        static_cast<wxSlider*>(control->window)->SetRange(minimum, maximum);
    }
}

void WxView::SetSliderPosition(int id, int position) {
    const WxControl* control = controls_.Find(id);
    if (control != nullptr && control->spec.kind == ControlKind::Slider) {
        ++quiet_;
        static_cast<wxSlider*>(control->window)->SetValue(position);
        --quiet_;
    }
}

int WxView::GetSliderPosition(int id) const {
    const WxControl* control = controls_.Find(id);
    if (control != nullptr && control->spec.kind == ControlKind::Slider) {
        return static_cast<wxSlider*>(control->window)->GetValue();
    }
    // Also a possible slider position, so the result does not tell whether the id names a slider.
    return 0;
}

void WxView::EnableControl(int id, bool enabled) {
    if (wxWindow* window = GetControlWindow(id)) {
        window->Enable(enabled);
    }
}

bool WxView::IsControlEnabled(int id) const {
    const wxWindow* window = GetControlWindow(id);
    // The control's own state, which stays true while a modal dialog has disabled the window
    // around it.
    return window != nullptr && window->IsThisEnabled();
}

void WxView::ShowControl(int id, bool shown) {
    if (wxWindow* window = GetControlWindow(id)) {
        window->Show(shown);
        // Sizers normally leave out hidden windows, so the other controls move up into the gap or
        // make room again.
        controlParent_->Layout();
    }
}

bool WxView::IsControlShown(int id) const {
    const wxWindow* window = GetControlWindow(id);
    // The control's own flag: it is true even for a control on a notebook page that is not in
    // front.
    return window != nullptr && window->IsShown();
}

void WxView::FocusControl(int id) {
    if (wxWindow* window = GetControlWindow(id)) {
        window->SetFocus();
    }
}

void WxView::SetToolTip(int id, std::string_view text) {
    wxWindow* window = GetControlWindow(id);
    if (window == nullptr) {
        return;
    }
    if (text.empty()) {
        window->UnsetToolTip();
    } else {
        window->SetToolTip(FromUtf8(text));
    }
}

std::string WxView::GetToolTip(int id) const {
    const wxWindow* window = GetControlWindow(id);
    return window != nullptr ? ToUtf8(window->GetToolTipText()) : std::string();
}

// The text entry of an edit or a combo box; null for other controls.
wxTextEntry* WxView::TextEntryOf(int id) const {
    const WxControl* control = controls_.Find(id);
    if (control == nullptr) {
        return nullptr;
    }
    // wxWindow has no wxTextEntry base, so each pointer is first cast to its concrete class, and
    // the kind decides which class that is.
    switch (control->spec.kind) {
    case ControlKind::Edit:
    case ControlKind::MultiLineEdit:
        return static_cast<wxTextCtrl*>(control->window);
    case ControlKind::ComboBox:
        return static_cast<wxComboBox*>(control->window);
    default:
        return nullptr;
    }
}

void WxView::SetHint(int id, std::string_view text) {
    if (wxTextEntry* entry = TextEntryOf(id)) {
        // Find cannot return null here, because TextEntryOf has just found the same id.
        entry->SetHint(ToToolkit(*controls_.Find(id), text));
    }
}

std::string WxView::GetHint(int id) const {
    const wxTextEntry* entry = TextEntryOf(id);
    return entry != nullptr ? FromToolkit(*controls_.Find(id), entry->GetHint()) : std::string();
}

void WxView::ScrollToEnd(int id) {
    const WxControl* control = controls_.Find(id);
    if (control != nullptr && control->spec.kind == ControlKind::MultiLineEdit) {
        auto* edit = static_cast<wxTextCtrl*>(control->window);
        // Moves the insertion point as well as the view, so a caret the user had placed elsewhere
        // is lost.
        edit->SetInsertionPointEnd();
        edit->ShowPosition(edit->GetLastPosition());
    }
}

void WxView::InvalidateSurface(int id) {
    if (wxWindow* window = GetControlWindow(id)) {
        // Only marks the surface as outdated; OnPaint follows when the toolkit next handles paint
        // events, or sooner through RepaintNow.
        window->Refresh();
    }
}

// The window ---------------------------------------------------------------

void WxView::SetCaption(std::string_view text) {
    if (wxTopLevelWindow* top = TopLevel()) {
        top->SetTitle(FromUtf8(text));
    }
}

std::string WxView::GetCaption() const {
    const wxTopLevelWindow* top = TopLevel();
    return top != nullptr ? ToUtf8(top->GetTitle()) : std::string();
}

void WxView::ShowWindow(bool shown) {
    // A page is shown and hidden by its notebook, so the request is ignored there.
    if (TopLevel() != nullptr) {
        window_->Show(shown);
    }
}

bool WxView::IsWindowShown() const {
    return window_ && window_->IsShown();
}

void WxView::BringToTop() {
    if (wxTopLevelWindow* top = TopLevel()) {
        top->Raise();
    }
}

Point WxView::GetPosition() const {
    // In screen coordinates, for a page as well; (0, 0) when there is no window.
    const wxPoint position = window_ ? window_->GetScreenPosition() : wxPoint();
    return {position.x, position.y};
}

Size WxView::GetSize() const {
    const wxSize size = window_ ? window_->GetSize() : wxSize();
    return {size.x, size.y};
}

void WxView::Move(Point topLeft) {
    if (wxTopLevelWindow* top = TopLevel()) {
        top->Move(topLeft.x, topLeft.y);
    }
}

void WxView::RepaintNow() {
    if (window_) {
        window_->Update();
    }
    // Repaints and the like only: no click starts a command inside the one running.
    if (wxEventLoopBase* loop = wxEventLoopBase::GetActive()) {
        loop->YieldFor(wxEVT_CATEGORY_UI);
    } else {
        // Yielding needs an active event loop. When none is running, a temporary one is made
        // active, and the activator restores the previous state at the end of the block.
        wxGUIEventLoop loopOfItsOwn;
        wxEventLoopActivator activate(&loopOfItsOwn);
        loopOfItsOwn.YieldFor(wxEVT_CATEGORY_UI);
    }
}

int WxView::RunModal() {
    wxTopLevelWindow* dialog = TopLevel();
    if (dialog == nullptr) {
        return kCancelButton;
    }
    // Only the owner waits: the status window and the sheets stay usable. A
    // dialog opened from a page waits for the whole sheet, buttons included.
    wxWindow* owner =
        dialog->GetParent() != nullptr ? wxGetTopLevelParent(dialog->GetParent()) : nullptr;
    if (owner != nullptr) {
        owner->Disable();
    }
    // The result if the loop ends without a call of EndModal.
    modalCode_ = kCancelButton;
    dialog->Show();
    dialog->Raise();
    wxGUIEventLoop loop;
    modalLoop_ = &loop;
    const auto relay = relay_; // this view outlives the loop: its owner waits here
    // Blocks here while a nested loop handles events, until the loop's Exit is called.
    loop.Run();
    modalLoop_ = nullptr;
    if (relay->view != nullptr && window_) {
        dialog->Hide();
    }
    if (owner != nullptr) {
        // Undoes the Disable above; without it the owner would go on refusing input after the
        // dialog has closed.
        owner->Enable();
        owner->Raise();
    }
    return modalCode_;
}

void WxView::EndModal(int code) {
    // Stored before the loop is told to stop, as RunModal returns this value. A code set before
    // RunModal starts is lost, because RunModal first resets it to Cancel.
    modalCode_ = code;
    if (modalLoop_ != nullptr) {
        modalLoop_->Exit();
    }
}

void WxView::StartTimer(int timerId, int milliseconds) {
    auto timer = std::make_unique<RelayTimer>(relay_, timerId);
    timer->Start(milliseconds);
    // Replacing the entry deletes an earlier timer with the same id, which stops it, so an id has
    // at most one timer running. The timer repeats until it is stopped or replaced.
    timers_[timerId] = std::move(timer);
}

void WxView::StopTimer(int timerId) {
    timers_.erase(timerId);
}

// The menu bar ---------------------------------------------------------------

bool WxView::HasPopup(const std::vector<int>& popupPath) const {
    // An empty path stands for the menu bar itself, which exists whenever the window has a menu.
    return hasMenu_ && (popupPath.empty() || menus_.FindPopup(popupPath) != nullptr);
}

void WxView::SetPopupText(const std::vector<int>& popupPath, std::string_view text) {
    if (hasMenu_) {
        menus_.SetPopupLabel(popupPath, MenuLabel(text));
    }
}

void WxView::SetMenuItemText(const std::vector<int>& popupPath, int itemId, std::string_view text) {
    if (wxMenuItem* item = hasMenu_ ? menus_.FindItem(popupPath, itemId) : nullptr) {
        // MenuLabel turns tabs into blanks first; otherwise the toolkit would read what follows a
        // tab as a shortcut key.
        item->SetItemLabel(MenuLabel(text));
    }
}

std::string WxView::GetMenuItemText(const std::vector<int>& popupPath, int itemId) const {
    const wxMenuItem* item = hasMenu_ ? menus_.FindItem(popupPath, itemId) : nullptr;
    return item != nullptr ? ToUtf8(item->GetItemLabel()) : std::string();
}

void WxView::CheckMenuItem(int itemId, bool checked) {
    // One id may belong to several items, and all of them are kept in step. Items that cannot
    // carry a check mark are passed over, since the toolkit does not allow checking them.
    for (wxMenuItem* item : hasMenu_ ? menus_.FindItems(itemId) : std::vector<wxMenuItem*>()) {
        if (item->IsCheckable()) {
            item->Check(checked);
        }
    }
}

bool WxView::IsMenuItemChecked(int itemId) const {
    for (const wxMenuItem* item :
         hasMenu_ ? menus_.FindItems(itemId) : std::vector<wxMenuItem*>()) {
        // One checked item with this id is enough.
        if (item->IsCheckable() && item->IsChecked()) {
            return true;
        }
    }
    return false;
}

void WxView::EnableMenuItem(int itemId, bool enabled) {
    // Applies to every item with the id, checkable or not; without a menu the list is empty and
    // nothing happens.
    for (wxMenuItem* item : hasMenu_ ? menus_.FindItems(itemId) : std::vector<wxMenuItem*>()) {
        item->Enable(enabled);
    }
}

} // namespace vpg
