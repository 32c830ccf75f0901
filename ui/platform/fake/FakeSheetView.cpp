/*
 * Stands in for a tabbed property sheet without opening a window: the pages are FakeViews, and the
 * caption, tab titles and button texts live in plain members. Calls that simulate the user end in
 * the SheetListener, while several setters add a line to calls_ that a test can read back. Both
 * sides share current_, which starts at -1 and moves through ClickTab, SelectPage or the first
 * ShowWindow.
 */
#include "ui/platform/fake/FakeSheetView.h"

#include "ui/platform/fake/FakePlatform.h"

namespace vpg {

FakeSheetView::FakeSheetView(FakePlatform* platform, const SheetSpec& spec, SheetListener& listener,
                             const std::vector<ViewListener*>& pages)
    : platform_(platform), spec_(spec), listener_(&listener), caption_(spec.caption) {
    // Stops at the shorter list, so three page specs with two listeners give two pages. pages_ and
    // titles_ grow together, which lets GetPageCount bound both.
    for (std::size_t i = 0; i < spec.pages.size() && i < pages.size(); ++i) {
        pages_.push_back(std::make_unique<FakeView>(platform, spec.pages[i], *pages[i], nullptr));
        titles_.push_back(spec.pages[i].caption);
    }
    buttonTexts_ = {{kOkButton, "OK"}, {kCancelButton, "Cancel"}, {kApplyButton, "Apply"}};
    if (spec.hasHelp) {
        buttonTexts_[kHelpButton] = "Help";
    }
    platform_->Register(this);
}

FakeSheetView::~FakeSheetView() {
    // Runs before the members are destroyed, so the sheet leaves the platform first and its pages
    // then unregister themselves.
    platform_->Unregister(this);
}

void FakeSheetView::PressButton(int buttonId) {
    if (buttonTexts_.count(buttonId) != 0 && (buttonId != kApplyButton || applyEnabled_)) {
        listener_->OnSheetButton(buttonId);
    }
}

void FakeSheetView::ClickTab(int index) {
    if (index < 0 || index >= GetPageCount() || index == current_) {
        return;
    }
    // The listener is asked while current_ still holds the old page; a refusal leaves it there.
    if (listener_->OnPageChanging(current_, index)) {
        current_ = index;
        listener_->OnPageActivated(index);
    }
}

void FakeSheetView::SetPageTitle(int index, std::string_view text) {
    if (index >= 0 && index < GetPageCount()) {
        titles_[index] = text;
        calls_.push_back("SetPageTitle " + std::to_string(index) + " " + std::string(text));
    }
}

std::string FakeSheetView::GetPageTitle(int index) const {
    return index >= 0 && index < GetPageCount() ? titles_[index] : std::string();
}

void FakeSheetView::SelectPage(int index) {
    if (index < 0 || index >= GetPageCount()) {
        return;
    }
    // No OnPageChanging question is asked here, and selecting the current page activates it again.
    calls_.push_back("SelectPage " + std::to_string(index));
    current_ = index;
    listener_->OnPageActivated(index);
}

void FakeSheetView::SetCaption(std::string_view text) {
    caption_ = text;
    calls_.push_back("SetCaption " + caption_);
}

void FakeSheetView::SetButtonText(int buttonId, std::string_view text) {
    const auto found = buttonTexts_.find(buttonId);
    if (found != buttonTexts_.end()) {
        found->second = text;
    }
}

std::string FakeSheetView::GetButtonText(int buttonId) const {
    const auto found = buttonTexts_.find(buttonId);
    return found != buttonTexts_.end() ? found->second : std::string();
}

void FakeSheetView::EnableApply(bool enabled) {
    applyEnabled_ = enabled;
}

void FakeSheetView::ShowWindow(bool shown) {
    calls_.push_back(shown ? "Show" : "Hide");
    // Worked out before shown_ changes. A page picked earlier by SelectPage leaves current_ at 0
    // or more, so page 0 is not activated over it.
    const bool first = shown && !shown_ && current_ < 0;
    shown_ = shown;
    if (first && GetPageCount() > 0) {
        current_ = 0;
        listener_->OnPageActivated(0);
    }
}

void FakeSheetView::BringToTop() {
    calls_.push_back("BringToTop");
}

void FakeSheetView::Move(Point topLeft) {
    position_ = topLeft;
    calls_.push_back("Move " + std::to_string(topLeft.x) + " " + std::to_string(topLeft.y));
}

} // namespace vpg
