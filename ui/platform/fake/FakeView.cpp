/*
 * Simulates a window for tests without a display. The constructor turns the spec into a table of
 * controls and a flat list of menu items, and both sides then work on that state: the logic reads
 * and writes it through the View overrides, while the test's calls change it as a user would and
 * then notify the ViewListener. Controls are looked up by id, and an unknown id is ignored or
 * answered with a default such as an empty text or -1. RunModal does not wait for input; it runs
 * the next script queued in the platform and returns.
 */
#include "ui/platform/fake/FakeView.h"

#include "ui/platform/Painter.h"
#include "ui/platform/fake/FakePlatform.h"

#include <algorithm>
#include <span>

namespace vpg {

namespace {

// The decimal texts of the numbers with the separator between them.
std::string JoinNumbers(std::span<const int> numbers, char separator) {
    std::string text;
    for (int number : numbers) {
        // The separator goes in once text is no longer empty, so 0 and 2 with a comma give "0,2",
        // and an empty span gives an empty text.
        if (!text.empty()) {
            text += separator;
        }
        text += std::to_string(number);
    }
    return text;
}

// Records what OnPaint draws, one line per call.
class RecordingPainter : public Painter {
public:
    explicit RecordingPainter(Size size) : size_(size) {}
    std::vector<std::string> calls;

    Size GetSize() const override { return size_; }
    void FillRectangle(const Rect& r, Colour c) override {
        // A 10 by 5 rectangle at 1, 2 with the colour 255, 0, 0 is recorded as "Fill 1 2 10 5 255
        // 0 0".
        calls.push_back("Fill " + Numbers({r.x, r.y, r.width, r.height, c.red, c.green, c.blue}));
    }
    void DrawIcon(Point p) override { calls.push_back("Icon " + Numbers({p.x, p.y})); }
    void SelectFont(FontFamily family, int height, bool bold) override {
        calls.push_back(std::string("Font ") + (family == FontFamily::Roman ? "roman " : "swiss ") +
                        std::to_string(height) + (bold ? " bold" : ""));
    }
    void SetTextBackground(Colour c) override {
        calls.push_back("Background " + Numbers({c.red, c.green, c.blue}));
    }
    void DrawText(Point p, std::string_view text) override {
        calls.push_back("Text " + Numbers({p.x, p.y}) + " " + std::string(text));
    }
    void DrawTextClipped(Point p, const Rect& clip, std::string_view text) override {
        calls.push_back("ClippedText " +
                        Numbers({p.x, p.y, clip.x, clip.y, clip.width, clip.height}) + " " +
                        std::string(text));
    }

private:
    static std::string Numbers(std::initializer_list<int> values) {
        // JoinNumbers borrows the list through a span; the list outlives the call.
        return JoinNumbers(values, ' ');
    }
    Size size_;
};

// At most that many characters of a UTF-8 text, as an edit with a length
// limit keeps of what is typed or pasted; 0 keeps everything.
std::string FirstCharacters(std::string_view text, int maxLength) {
    if (maxLength <= 0) {
        return std::string(text);
    }
    int characters = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Bytes of the form 10xxxxxx continue a UTF-8 character, so lead bytes alone are counted
        // and valid text is not cut inside a character. With a limit of 1, the bytes 6E C3 A9 stop
        // at C3 and leave 6E, the letter n.
        const bool continuation = (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80;
        if (!continuation && ++characters > maxLength) {
            return std::string(text.substr(0, i));
        }
    }
    return std::string(text);
}

} // namespace

FakeView::FakeView(FakePlatform* platform, const WindowSpec& spec, ViewListener& listener,
                   View* parent)
    : platform_(platform), spec_(spec), listener_(&listener), parent_(parent),
      caption_(spec.caption) {
    // The table keeps the spec's order, which CheckRadioInGroup needs to find the groups. If an id
    // occurs twice, FindControl returns the first control.
    for (const ControlSpec& control : spec.controls) {
        FakeControl fake;
        fake.spec = control;
        fake.text = control.text;
        controls_.push_back(fake);
    }
    // The empty path stands for the menu bar itself.
    AddMenuItems(spec.menu, {});
    platform_->Register(this);
}

FakeView::~FakeView() {
    // The platform is still used here, so it has to outlive the view.
    platform_->Unregister(this);
}

// Flattens the menu tree depth first. A popup's path is the chain of positions from the bar down,
// so a popup at index 2 inside the first popup gets the path 0, 2. Positions count the plain items
// as well.
void FakeView::AddMenuItems(const std::vector<MenuItemSpec>& items, const std::vector<int>& path) {
    for (std::size_t i = 0; i < items.size(); ++i) {
        std::vector<int> itemPath = path;
        itemPath.push_back(static_cast<int>(i));
        if (items[i].kind == MenuItemKind::Popup) {
            popupTexts_[itemPath] = items[i].text;
            AddMenuItems(items[i].items, itemPath);
        } else if (!path.empty()) {
            // The stored path is that of the popup holding the item, without the item's own
            // position. Items directly on the bar have no such popup and are not kept. Each item
            // starts unchecked and enabled.
            menu_.push_back({path, items[i], false, true});
        }
    }
}

FakeControl* FakeView::FindControl(int id) {
    for (FakeControl& control : controls_) {
        if (control.spec.id == id) {
            return &control;
        }
    }
    return nullptr;
}

const FakeControl* FakeView::FindControl(int id) const {
    // The search itself modifies nothing; the cast lets both overloads share it.
    return const_cast<FakeView*>(this)->FindControl(id);
}

// The user's side -------------------------------------------------------------

void FakeView::CheckRadioInGroup(int id) {
    // A group runs from a button styled kGroupStart to the next one, in table order.
    int group = -1;
    // The first pass numbers the groups and notes the one holding id. Other kinds of control are
    // skipped and do not end a group. If id is no radio button, group stays -1 and the second pass
    // changes nothing.
    int current = -1;
    for (FakeControl& control : controls_) {
        if (control.spec.kind != ControlKind::RadioButton) {
            continue;
        }
        // The first radio button opens group 0 even when it lacks kGroupStart.
        if ((control.spec.style & kGroupStart) != 0 || current < 0) {
            ++current;
        }
        if (control.spec.id == id) {
            group = current;
        }
    }
    // The second pass repeats the same numbering. With radio buttons 1 to 4 and kGroupStart on 1
    // and 3, id 4 gives group 1: button 3 is cleared, 4 is checked, and 1 and 2 keep their state.
    current = -1;
    for (FakeControl& control : controls_) {
        if (control.spec.kind != ControlKind::RadioButton) {
            continue;
        }
        if ((control.spec.style & kGroupStart) != 0 || current < 0) {
            ++current;
        }
        if (current == group) {
            control.checked = control.spec.id == id;
        }
    }
}

void FakeView::Click(int id) {
    FakeControl* control = FindControl(id);
    // A user cannot click a disabled or hidden control, so neither its state nor the listener is
    // touched.
    if (control == nullptr || !control->enabled || !control->shown) {
        return;
    }
    if (control->spec.kind == ControlKind::CheckBox) {
        control->checked = !control->checked;
    } else if (control->spec.kind == ControlKind::RadioButton) {
        CheckRadioInGroup(id);
    }
    // Sent after the state has changed, so a listener that calls GetCheck sees the new value.
    listener_->OnControlEvent(id, ControlEvent::Clicked);
}

void FakeView::Type(int id, std::string_view text) {
    FakeControl* control = FindControl(id);
    if (control == nullptr || !control->enabled) {
        return;
    }
    // Replaces the whole text. The length limit applies to typing; SetText stores its text uncut.
    control->text = FirstCharacters(text, control->spec.maxLength);
    // Set before the event, so GetFocus already names this control during the callback. Unlike
    // FocusControl, this adds no line to calls_.
    focus_ = id;
    listener_->OnControlEvent(id, ControlEvent::TextChanged);
}

void FakeView::LeaveControl(int id) {
    if (FindControl(id) == nullptr) {
        return;
    }
    // The focus is dropped if this control had it, with 0 meaning none, but FocusLost is sent
    // either way.
    if (focus_ == id) {
        focus_ = 0;
    }
    listener_->OnControlEvent(id, ControlEvent::FocusLost);
}

void FakeView::ChooseItem(int id, int index) {
    FakeControl* control = FindControl(id);
    if (control == nullptr || index < 0 || index >= static_cast<int>(control->items.size())) {
        return;
    }
    control->selection = index;
    // Read before the first event: the control may no longer exist afterwards, yet the decision
    // about ListClosed still depends on its kind.
    const bool combo = control->spec.kind == ControlKind::ComboBox;
    if (combo) {
        // GetText returns this field for a combo box, so it has to match the chosen item before
        // Selected goes out.
        control->text = control->items[index];
    }
    // The listener may destroy this window: nothing of it is used after the last call.
    ViewListener* listener = listener_;
    listener->OnControlEvent(id, ControlEvent::Selected);
    if (combo) {
        listener->OnControlEvent(id, ControlEvent::ListClosed);
    }
}

void FakeView::MoveSlider(int id, int position) {
    FakeControl* control = FindControl(id);
    if (control == nullptr) {
        return;
    }
    // With the initial range of 0 to 100, a move to 130 ends at 100. std::clamp requires that the
    // minimum does not exceed the maximum, so callers of SetSliderRange have to keep them in
    // order.
    control->sliderPosition = std::clamp(position, control->sliderMinimum, control->sliderMaximum);
    listener_->OnControlEvent(id, ControlEvent::Scrolled);
}

void FakeView::PressCloseBox() {
    listener_->OnClose();
}

void FakeView::ChooseMenuCommand(int commandId) {
    for (const FakeMenuItem& item : menu_) {
        // The same command may sit in several popups. The first enabled entry sends it, and the
        // return keeps it to one notification and leaves the loop without touching menu_ after the
        // callback.
        if (item.spec.id == commandId && item.enabled) {
            listener_->OnMenuCommand(commandId);
            return;
        }
    }
}

void FakeView::DropFiles(const std::vector<std::string>& paths) {
    listener_->OnFilesDropped(paths);
}

void FakeView::FireTimer(int timerId) {
    // No time passes by itself: a started timer fires when the test asks. It stays in timers_
    // afterwards and can fire again until StopTimer removes it.
    if (timers_.count(timerId) != 0) {
        listener_->OnTimer(timerId);
    }
}

void FakeView::PressHelp() {
    listener_->OnHelp();
}

std::vector<std::string> FakeView::Paint(int id) {
    const FakeControl* control = FindControl(id);
    // The painter reports the size from the control's spec. For an unknown id OnPaint is not run
    // and the result is empty.
    RecordingPainter painter(control != nullptr ? Size{control->spec.width, control->spec.height}
                                                : Size{});
    if (control != nullptr) {
        listener_->OnPaint(id, painter);
    }
    return painter.calls;
}

// View --------------------------------------------------------------------------

bool FakeView::HasControl(int id) const {
    return FindControl(id) != nullptr;
}

void FakeView::SetText(int id, std::string_view text) {
    if (FakeControl* control = FindControl(id)) {
        control->text = text;
        Log("SetText " + std::to_string(id) + " " + std::string(text));
    }
}

std::string FakeView::GetText(int id) const {
    const FakeControl* control = FindControl(id);
    if (control == nullptr) {
        return std::string();
    }
    if (control->spec.kind == ControlKind::DropDownList) { // its chosen item
        // With no selection, -1, the result is empty; the control's text field plays no part for
        // this kind.
        const int chosen = control->selection;
        return chosen >= 0 && chosen < static_cast<int>(control->items.size())
                   ? control->items[static_cast<std::size_t>(chosen)]
                   : std::string();
    }
    return control->text;
}

void FakeView::SetCheck(int id, bool checked) {
    if (FakeControl* control = FindControl(id)) {
        // Checking a radio button clears the others of its group, while unchecking one changes
        // that button alone. No event is sent, unlike in Click.
        if (control->spec.kind == ControlKind::RadioButton && checked) {
            CheckRadioInGroup(id);
        } else {
            control->checked = checked;
        }
    }
}

bool FakeView::GetCheck(int id) const {
    const FakeControl* control = FindControl(id);
    return control != nullptr && control->checked;
}

void FakeView::ClearItems(int id) {
    if (FakeControl* control = FindControl(id)) {
        control->items.clear();
        // The old index would refer to a removed item. The text of a combo box stays as it was.
        control->selection = -1;
    }
}

void FakeView::AddItem(int id, std::string_view text) {
    if (FakeControl* control = FindControl(id)) {
        control->items.emplace_back(text);
    }
}

void FakeView::InsertItem(int id, int index, std::string_view text) {
    FakeControl* control = FindControl(id);
    // An index equal to the item count is allowed and appends.
    if (control != nullptr && index >= 0 && index <= static_cast<int>(control->items.size())) {
        control->items.insert(control->items.begin() + index, std::string(text));
    }
}

void FakeView::DeleteItem(int id, int index) {
    FakeControl* control = FindControl(id);
    if (control != nullptr && index >= 0 && index < static_cast<int>(control->items.size())) {
        control->items.erase(control->items.begin() + index);
        if (control->selection >= static_cast<int>(control->items.size())) {
            control->selection = -1;
        }
    }
}

int FakeView::GetItemCount(int id) const {
    const FakeControl* control = FindControl(id);
    return control != nullptr ? static_cast<int>(control->items.size()) : 0;
}

std::string FakeView::GetItemText(int id, int index) const {
    const FakeControl* control = FindControl(id);
    if (control == nullptr || index < 0 || index >= static_cast<int>(control->items.size())) {
        return std::string();
    }
    return control->items[index];
}

void FakeView::SetSelection(int id, int index) {
    FakeControl* control = FindControl(id);
    if (control == nullptr) {
        return;
    }
    // An index out of range clears the selection instead of being ignored. A combo box then keeps
    // its previous text.
    control->selection = index >= 0 && index < static_cast<int>(control->items.size()) ? index : -1;
    if (control->spec.kind == ControlKind::ComboBox && control->selection >= 0) {
        control->text = control->items[control->selection];
    }
}

int FakeView::GetSelection(int id) const {
    const FakeControl* control = FindControl(id);
    return control != nullptr ? control->selection : -1;
}

void FakeView::SetSliderRange(int id, int minimum, int maximum) {
    if (FakeControl* control = FindControl(id)) {
        control->sliderMinimum = minimum;
        control->sliderMaximum = maximum;
    }
}

void FakeView::SetSliderPosition(int id, int position) {
    if (FakeControl* control = FindControl(id)) {
        // Stored as given; the clamping in MoveSlider applies to the user's side.
        control->sliderPosition = position;
    }
}

int FakeView::GetSliderPosition(int id) const {
    const FakeControl* control = FindControl(id);
    return control != nullptr ? control->sliderPosition : 0;
}

void FakeView::EnableControl(int id, bool enabled) {
    if (FakeControl* control = FindControl(id)) {
        control->enabled = enabled;
    }
}

bool FakeView::IsControlEnabled(int id) const {
    const FakeControl* control = FindControl(id);
    return control != nullptr && control->enabled;
}

void FakeView::ShowControl(int id, bool shown) {
    if (FakeControl* control = FindControl(id)) {
        control->shown = shown;
    }
}

bool FakeView::IsControlShown(int id) const {
    const FakeControl* control = FindControl(id);
    return control != nullptr && control->shown;
}

void FakeView::FocusControl(int id) {
    // No FocusLost goes out for the control that had the focus; a test sends that through
    // LeaveControl.
    if (FindControl(id) != nullptr) {
        focus_ = id;
        Log("Focus " + std::to_string(id));
    }
}

void FakeView::SetToolTip(int id, std::string_view text) {
    if (FakeControl* control = FindControl(id)) {
        control->toolTip = text;
    }
}

std::string FakeView::GetToolTip(int id) const {
    const FakeControl* control = FindControl(id);
    return control != nullptr ? control->toolTip : std::string();
}

void FakeView::SetHint(int id, std::string_view text) {
    if (FakeControl* control = FindControl(id)) {
        control->hint = text;
    }
}

std::string FakeView::GetHint(int id) const {
    const FakeControl* control = FindControl(id);
    return control != nullptr ? control->hint : std::string();
}

void FakeView::ScrollToEnd(int id) {
    if (FakeControl* control = FindControl(id)) {
        // Counted in the control rather than logged, so a test reads it through FindControl.
        ++control->scrolledToEnd;
    }
}

void FakeView::InvalidateSurface(int id) {
    if (FakeControl* control = FindControl(id)) {
        ++control->invalidated;
    }
}

void FakeView::SetCaption(std::string_view text) {
    caption_ = text;
    Log("SetCaption " + caption_);
}

void FakeView::ShowWindow(bool shown) {
    Log(shown ? "Show" : "Hide");
    // Set before OnShown, so a listener that asks IsWindowShown gets the new state. Showing a
    // window twice notifies twice.
    shown_ = shown;
    listener_->OnShown(shown);
}

void FakeView::BringToTop() {
    Log("BringToTop");
}

void FakeView::Move(Point topLeft) {
    position_ = topLeft;
    Log("Move " + std::to_string(topLeft.x) + " " + std::to_string(topLeft.y));
}

void FakeView::RepaintNow() {
    Log("RepaintNow");
}

int FakeView::RunModal() {
    Log("RunModal");
    modal_ = true;
    // Reset before OnShown, so an EndModal from an earlier run is forgotten while one made inside
    // the callback still counts.
    modalEnded_ = false;
    shown_ = true;
    listener_->OnShown(true);
    if (!platform_->modalScripts.empty()) {
        // Taken off the queue before it runs, so a modal window opened from inside the script gets
        // the next script and not this one again.
        auto script = std::move(platform_->modalScripts.front());
        platform_->modalScripts.pop_front();
        script(*this);
    }
    modal_ = false;
    shown_ = false;
    // A run that nobody ended, including one with no script queued, returns as if cancelled.
    return modalEnded_ ? modalCode_ : kCancelButton;
}

void FakeView::EndModal(int code) {
    Log("EndModal " + std::to_string(code));
    // This does not interrupt the script: RunModal returns the code once the script has finished,
    // and a second EndModal replaces the first code.
    modalEnded_ = true;
    modalCode_ = code;
}

void FakeView::StartTimer(int timerId, int milliseconds) {
    // Starting a running timer again replaces its interval. The value is kept for tests to read;
    // nothing here waits for it.
    timers_[timerId] = milliseconds;
}

void FakeView::StopTimer(int timerId) {
    timers_.erase(timerId);
}

FakeMenuItem* FakeView::FindMenuItem(const std::vector<int>& popupPath, int itemId) {
    for (FakeMenuItem& item : menu_) {
        // Path and id both have to match, so one command can carry a different text in each popup.
        // CheckMenuItem and EnableMenuItem go by the id alone.
        if (item.popupPath == popupPath && item.spec.id == itemId) {
            return &item;
        }
    }
    return nullptr;
}

const FakeMenuItem* FakeView::FindMenuItem(const std::vector<int>& popupPath, int itemId) const {
    return const_cast<FakeView*>(this)->FindMenuItem(popupPath, itemId);
}

std::string FakeView::GetPopupText(const std::vector<int>& popupPath) const {
    const auto found = popupTexts_.find(popupPath);
    return found != popupTexts_.end() ? found->second : std::string();
}

bool FakeView::HasPopup(const std::vector<int>& popupPath) const {
    // The bar has no entry of its own in popupTexts_, so the empty path is answered by HasMenu.
    return popupPath.empty() ? HasMenu() : popupTexts_.count(popupPath) != 0;
}

void FakeView::SetPopupText(const std::vector<int>& popupPath, std::string_view text) {
    const auto found = popupTexts_.find(popupPath);
    // Indexing the map would create an entry for an unknown path, and HasPopup would then report a
    // popup that the spec does not have.
    if (found != popupTexts_.end()) {
        found->second = text;
        Log("SetPopupText " + JoinNumbers(popupPath, ',') + " " + std::string(text));
    }
}

void FakeView::SetMenuItemText(const std::vector<int>& popupPath, int itemId,
                               std::string_view text) {
    if (FakeMenuItem* item = FindMenuItem(popupPath, itemId)) {
        item->spec.text = text;
        Log("SetMenuItemText " + JoinNumbers(popupPath, ',') + " " + std::to_string(itemId) + " " +
            std::string(text));
    }
}

std::string FakeView::GetMenuItemText(const std::vector<int>& popupPath, int itemId) const {
    const FakeMenuItem* item = FindMenuItem(popupPath, itemId);
    return item != nullptr ? item->spec.text : std::string();
}

void FakeView::CheckMenuItem(int itemId, bool checked) {
    // Goes on past the first match, so the command's entries in different popups keep the same
    // mark.
    for (FakeMenuItem& item : menu_) {
        if (item.spec.id == itemId) {
            item.checked = checked;
        }
    }
}

bool FakeView::IsMenuItemChecked(int itemId) const {
    return std::any_of(menu_.begin(), menu_.end(), [itemId](const FakeMenuItem& item) {
        return item.spec.id == itemId && item.checked;
    });
}

void FakeView::EnableMenuItem(int itemId, bool enabled) {
    // ChooseMenuCommand passes over an entry disabled here.
    for (FakeMenuItem& item : menu_) {
        if (item.spec.id == itemId) {
            item.enabled = enabled;
        }
    }
}

} // namespace vpg
