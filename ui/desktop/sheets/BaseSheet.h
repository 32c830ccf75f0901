#pragma once

#include "texts/SheetTextData.h"
#include "ui/desktop/ProgramSettings.h"
#include "ui/platform/Geometry.h"
#include "ui/platform/SheetView.h"

#include <memory>
#include <string>
#include <vector>

namespace vpg {

class BaseDialog;
class FC;
class PropertyPage;

// A modeless property sheet of policies: the object lives from its first
// opening to the owner's end, its window only while it is shown. It shows
// one policy set and stores the user's changes into another (its target),
// telling the owner which passes they need.
//
// Opening (Open): the target is set, the owner fills the shown set with the
// dialog's choices, the pages load it, the window is created (or brought to
// the front) and the page of the code is selected. Each new window is
// labelled in the owner's language, placed at the remembered position (else
// the sheet's default) and opens on the page last shown. OK stores when the
// sheet was changed, Apply always; both store only the values the user
// changed. OK and Cancel remember the position and close the window; the
// pages keep their values and marks.
class BaseSheet : public SheetListener {
public:
    // The caption is the window's until the language is applied; the two
    // settings remember the window's position.
    BaseSheet(BaseDialog& owner, SheetKind kind, std::string caption,
              int ProgramSettings::*rememberedLeft, int ProgramSettings::*rememberedTop);
    ~BaseSheet() override;
    BaseSheet(const BaseSheet&) = delete;
    BaseSheet& operator=(const BaseSheet&) = delete;

    BaseDialog& GetOwner() const { return owner_; }

    // The owner's opening steps: its window's values taken, then the target
    // set, the shown set filled and loaded, the window shown on the page.
    void Open(FC& shown, FC* secondary, FC* storeTarget, int pageCode);
    // Loads the pages (unmarked values only) and, with a window, updates
    // and refreshes their controls.
    virtual void LoadPolicies(const FC& shown, const FC* secondary);
    // Stores every page's changed values; the owner's HasUserChanges is set
    // when something was written (and never cleared here).
    virtual void StorePolicies(FC& storeTarget);
    // Every changed mark of every page back to clear; the sheet's own stays.
    virtual void ClearChanges();
    // The page with that code, when one has it.
    virtual void SelectPage(int pageCode);
    // Labels, tab titles, caption and buttons in the current language, and
    // the pages' tool-tip texts (with a window).
    virtual void ApplyLanguage(int languageCode);
    void SwitchToolTips(bool on);
    // A page's change enables Apply; a completed one also marks the sheet.
    void MarkModified(bool markChanged);

    bool HasWindow() const { return view_ != nullptr; }
    SheetView* GetView() const { return view_.get(); }
    // Closes the window without remembering anything (the owner's end; a
    // derived sheet's destructor, while its pages live).
    void DestroyWindow();

    FC* target = nullptr;    // receives the stored changes
    int currentPageCode = 0; // the page last shown
    bool changed = false;    // the user completed a change

protected:
    // The pages, in tab order.
    void AddPage(PropertyPage& page);
    // The orders in which pages load, refresh and store, when they differ
    // from the tab order.
    void SetLoadOrder(std::vector<PropertyPage*> pages) { loadOrder_ = std::move(pages); }
    void SetRefreshOrder(std::vector<PropertyPage*> pages) { refreshOrder_ = std::move(pages); }
    void SetStoreOrder(std::vector<PropertyPage*> pages) { storeOrder_ = std::move(pages); }
    // Where a window goes when no position is remembered: 30 pixels from the
    // desktop's left and bottom edges.
    virtual Point DefaultPosition(const Rect& desktop, Size size) const;

private:
    void CreateWindow();
    void Close();
    bool LeaveCurrentPage();
    int FindPage(int pageCode) const;
    const std::vector<PropertyPage*>& LoadOrder() const;
    const std::vector<PropertyPage*>& RefreshOrder() const;
    const std::vector<PropertyPage*>& StoreOrder() const;

    // SheetListener
    void OnSheetButton(int buttonId) override;
    bool OnPageChanging(int fromPage, int toPage) override;
    void OnPageActivated(int page) override;

    BaseDialog& owner_;
    SheetKind kind_;
    std::string caption_;
    int ProgramSettings::*rememberedLeft_;
    int ProgramSettings::*rememberedTop_;
    std::vector<PropertyPage*> pages_;
    std::vector<PropertyPage*> loadOrder_;
    std::vector<PropertyPage*> refreshOrder_;
    std::vector<PropertyPage*> storeOrder_;
    std::unique_ptr<SheetView> view_;
};

} // namespace vpg
