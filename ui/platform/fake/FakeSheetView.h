/*
 * Declares a sheet that is driven from two ends: the logic under test uses the SheetView
 * overrides, the test uses PressButton, ClickTab and the fake page accessor. The sheet owns its
 * FakeViews, but holds the platform and the listener as plain pointers. The platform is needed as
 * late as the destructor, so it has to outlive the sheet.
 */
#pragma once

#include "ui/platform/SheetView.h"
#include "ui/platform/WindowSpec.h"
#include "ui/platform/fake/FakeView.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace vpg {

class FakePlatform;

// A recording property sheet for headless tests; its pages are FakeViews.
class FakeSheetView : public SheetView {
public:
    FakeSheetView(FakePlatform* platform, const SheetSpec& spec, SheetListener& listener,
                  const std::vector<ViewListener*>& pages);
    ~FakeSheetView() override;

    // The user's side.
    void PressButton(int buttonId);
    // Clicks a tab: the listener may keep the current page.
    void ClickTab(int index);

    // A bad index makes at() throw std::out_of_range, whereas the title and selection calls ignore
    // one.
    FakeView& GetFakePage(int index) { return *pages_.at(index); }
    const std::vector<std::string>& GetCalls() const { return calls_; }
    void SetSize(Size size) { size_ = size; }

    // SheetView
    int GetPageCount() const override { return static_cast<int>(pages_.size()); }
    View& GetPage(int index) override { return *pages_.at(index); }
    void SetPageTitle(int index, std::string_view text) override;
    std::string GetPageTitle(int index) const override;
    void SelectPage(int index) override;
    int GetCurrentPage() const override { return current_; }
    void SetCaption(std::string_view text) override;
    std::string GetCaption() const override { return caption_; }
    void SetButtonText(int buttonId, std::string_view text) override;
    std::string GetButtonText(int buttonId) const override;
    void EnableApply(bool enabled) override;
    bool IsApplyEnabled() const override { return applyEnabled_; }
    void ShowWindow(bool shown) override;
    bool IsWindowShown() const override { return shown_; }
    void BringToTop() override;
    Point GetPosition() const override { return position_; }
    Size GetSize() const override { return size_; }
    void Move(Point topLeft) override;

private:
    FakePlatform* platform_;
    SheetSpec spec_;
    SheetListener* listener_;
    // Parallel to titles_: same length, same index.
    std::vector<std::unique_ptr<FakeView>> pages_;
    std::vector<std::string> titles_;
    // The constructor fixes the keys, and SetButtonText changes existing entries alone, so a sheet
    // without help has no text for kHelpButton.
    std::map<int, std::string> buttonTexts_;
    std::vector<std::string> calls_;
    std::string caption_;
    // -1 until a page is first selected, then a valid index into pages_.
    int current_ = -1;
    // Checked by PressButton for kApplyButton; the other buttons ignore it.
    bool applyEnabled_ = false;
    bool shown_ = false;
    Point position_;
    Size size_{500, 400};
};

} // namespace vpg
