#pragma once

#include "ui/platform/SheetView.h"
#include "ui/platform/WindowSpec.h"

#include <wx/weakref.h>

#include <map>
#include <memory>
#include <vector>

class wxButton;
class wxDialog;
class wxNotebook;
class wxSizerItem;

namespace vpg {

class ViewListener;
class WxView;

// A property sheet of the real toolkit: a modeless dialog with a notebook
// of pages and the buttons OK, Cancel, Apply and Help. Every page is built
// at once. The window closes when this object is destroyed.
class WxSheetView : public SheetView {
public:
    WxSheetView(const SheetSpec& spec, SheetListener& listener,
                const std::vector<ViewListener*>& pages);
    ~WxSheetView() override;

    wxDialog* GetDialog() const { return dialog_.get(); }

    // SheetView
    int GetPageCount() const override { return static_cast<int>(pages_.size()); }
    View& GetPage(int index) override;
    void SetPageTitle(int index, std::string_view text) override;
    std::string GetPageTitle(int index) const override;
    void SelectPage(int index) override;
    int GetCurrentPage() const override;
    void SetCaption(std::string_view text) override;
    std::string GetCaption() const override;
    void SetButtonText(int buttonId, std::string_view text) override;
    std::string GetButtonText(int buttonId) const override;
    void EnableApply(bool enabled) override;
    bool IsApplyEnabled() const override;
    void ShowWindow(bool shown) override;
    bool IsWindowShown() const override;
    void BringToTop() override;
    Point GetPosition() const override;
    Size GetSize() const override;
    void Move(Point topLeft) override;

    struct Relay {
        SheetListener* listener = nullptr;
    };

private:
    void BindEvents();
    wxButton* FindButton(int buttonId) const;
    void Refit();
    // The room all tab titles take side by side.
    int TabsWidth() const;

    std::shared_ptr<Relay> relay_;
    wxWeakRef<wxDialog> dialog_;
    wxNotebook* notebook_ = nullptr;
    // An empty item as wide as the tabs, so that no tab scrolls out of sight.
    wxSizerItem* tabsRoom_ = nullptr;
    std::vector<std::unique_ptr<WxView>> pages_;
    std::map<int, wxButton*> buttons_;
    bool activatedOnce_ = false;
};

} // namespace vpg
