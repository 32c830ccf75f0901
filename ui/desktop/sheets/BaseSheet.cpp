/*
 * Keeps a tabbed policy sheet running, from loading values into the pages, through building and
 * placing the window, to storing changed values into the target. Opening loads the pages first and
 * then raises the existing window or creates a new one, so a new window starts with the loaded
 * values. Switching pages, OK and Apply first let the page in front finish its edit, and a refusal
 * stops the action. The pages outlive the window: they are attached to their views after creation
 * and detached before the views go.
 */
#include "ui/desktop/sheets/BaseSheet.h"

#include "texts/DialogTexts.h"
#include "texts/TextsUtf8.h"
#include "ui/desktop/BaseDialog.h"
#include "ui/desktop/ViewTextTargets.h"
#include "ui/desktop/WindowPlacement.h"
#include "ui/desktop/sheets/PropertyPage.h"
#include "ui/platform/Platform.h"
#include "ui/platform/WindowSpec.h"

namespace vpg {

BaseSheet::BaseSheet(BaseDialog& owner, SheetKind kind, std::string caption,
                     int ProgramSettings::*rememberedLeft, int ProgramSettings::*rememberedTop)
    : owner_(owner), kind_(kind), caption_(std::move(caption)), rememberedLeft_(rememberedLeft),
      rememberedTop_(rememberedTop) {}

BaseSheet::~BaseSheet() {
    // The pages, members of the derived sheet, are gone already: only the
    // window goes (its destruction tells them nothing).
    view_.reset();
}

// The sheet keeps a bare pointer, so the page must live as long as it is used here. The order of
// calls fixes the index by which views, listeners and callbacks find the page.
void BaseSheet::AddPage(PropertyPage& page) {
    page.SetSheet(this);
    pages_.push_back(&page);
}

const std::vector<PropertyPage*>& BaseSheet::LoadOrder() const {
    return loadOrder_.empty() ? pages_ : loadOrder_;
}

// Falls back twice: to the load order, and through it to the tab order. Setting a load order alone
// therefore changes the refresh order too.
const std::vector<PropertyPage*>& BaseSheet::RefreshOrder() const {
    return refreshOrder_.empty() ? LoadOrder() : refreshOrder_;
}

const std::vector<PropertyPage*>& BaseSheet::StoreOrder() const {
    return storeOrder_.empty() ? pages_ : storeOrder_;
}

void BaseSheet::Open(FC& shown, FC* secondary, FC* storeTarget, int pageCode) {
    owner_.UpdateData(true);
    target = storeTarget;
    owner_.FillConversionContext(shown);
    LoadPolicies(shown, secondary);
    if (view_ != nullptr) {
        view_->BringToTop();
    } else {
        CreateWindow();
    }
    // A new window already shows the page last shown; this moves it to the requested one. A code
    // that no page has leaves the selection alone.
    SelectPage(pageCode);
}

void BaseSheet::LoadPolicies(const FC& shown, const FC* secondary) {
    for (PropertyPage* page : LoadOrder()) {
        page->LoadPolicies(shown, secondary);
    }
    // Without a window only the pages' values change. CreateWindow runs the same two passes once
    // the pages have their views.
    if (view_ == nullptr) {
        return;
    }
    for (PropertyPage* page : LoadOrder()) {
        page->UpdateControls();
    }
    for (PropertyPage* page : RefreshOrder()) {
        page->RefreshControls();
    }
}

void BaseSheet::StorePolicies(FC& storeTarget) {
    int stored = 0;
    for (PropertyPage* page : StoreOrder()) {
        stored += page->StorePolicies(storeTarget);
    }
    // Each page returns how many values it wrote. A total of zero leaves the owner's flag as it
    // was.
    if (stored > 0) {
        owner_.HasUserChanges = true;
    }
}

void BaseSheet::ClearChanges() {
    for (PropertyPage* page : pages_) {
        page->ClearChanges();
    }
}

int BaseSheet::FindPage(int pageCode) const {
    for (std::size_t i = 0; i < pages_.size(); ++i) {
        if (pages_[i]->GetPageCode() == pageCode) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void BaseSheet::SelectPage(int pageCode) {
    const int index = FindPage(pageCode);
    if (index < 0) {
        return;
    }
    if (view_ == nullptr) {
        currentPageCode = pageCode; // the page the next window opens on
        return;
    }
    const int current = view_->GetCurrentPage();
    // Selecting the page already in front skips the edit check. For another page, an edit that
    // cannot be finished keeps the current one.
    if (current >= 0 && current != index && !LeaveCurrentPage()) {
        return;
    }
    view_->SelectPage(index);
}

// Needs a window, so a language change while the sheet is closed does nothing here; CreateWindow
// applies the owner's current language itself.
void BaseSheet::ApplyLanguage(int languageCode) {
    if (view_ == nullptr) {
        return;
    }
    for (PropertyPage* page : pages_) {
        page->UpdateToolTipTexts(languageCode);
    }
    SheetViewTarget sheet(view_.get());
    ApplySheetTabTitles(sheet, kind_);
    ApplySheetTexts(sheet, GetSheetTexts(kind_).captionEntry);
}

void BaseSheet::SwitchToolTips(bool on) {
    if (view_ == nullptr) {
        return;
    }
    for (PropertyPage* page : LoadOrder()) {
        page->SwitchToolTips(on);
    }
}

void BaseSheet::MarkModified(bool markChanged) {
    if (view_ != nullptr) {
        view_->EnableApply(true);
    }
    // The sheet's own mark is what lets OK store. A call with false enables Apply only, for text
    // that is still being typed.
    if (markChanged) {
        changed = true;
    }
}

Point BaseSheet::DefaultPosition(const Rect& desktop, Size size) const {
    return LowerLeftCorner(desktop, size);
}

void BaseSheet::CreateWindow() {
    const SheetTexts& texts = GetSheetTexts(kind_);
    SheetSpec spec;
    spec.caption = caption_;
    std::vector<ViewListener*> listeners;
    for (std::size_t i = 0; i < pages_.size(); ++i) {
        WindowSpec page = pages_[i]->BuildSpec();
        // Pages beyond the sheet's table of tab texts keep the caption from their own spec.
        if (static_cast<int>(i) < texts.tabCount) {
            page.caption = UiTextUtf8(texts.tabs[i].titleEntry);
        }
        spec.pages.push_back(std::move(page));
        // Listeners go in the same order as the page specs, so entry i of both belongs to the same
        // page.
        listeners.push_back(pages_[i]);
    }
    Platform& platform = owner_.GetPlatform();
    view_ = platform.CreateSheet(spec, *this, listeners);
    // The views must be attached before the passes below, because a page without a view has no
    // controls to update.
    for (std::size_t i = 0; i < pages_.size(); ++i) {
        pages_[i]->AttachWindow(view_->GetPage(static_cast<int>(i)));
    }
    for (PropertyPage* page : LoadOrder()) {
        page->UpdateControls();
    }
    for (PropertyPage* page : RefreshOrder()) {
        page->RefreshControls();
    }
    ApplyLanguage(owner_.CurrentLanguage);
    // Where the platform does not know window positions the window is not moved, and Close leaves
    // the remembered position untouched.
    if (platform.KnowsWindowPositions()) {
        const Rect desktop = platform.GetDesktopArea();
        const Size size = view_->GetSize();
        view_->Move(PlaceWindow(desktop, size, DefaultPosition(desktop, size),
                                owner_.Settings.*rememberedLeft_, owner_.Settings.*rememberedTop_));
    }
    const int index = FindPage(currentPageCode);
    if (index >= 0) {
        view_->SelectPage(index);
    }
    view_->ShowWindow(true);
}

void BaseSheet::Close() {
    if (view_ == nullptr) {
        return;
    }
    // The position has to be read before DestroyWindow, which releases the view.
    if (owner_.GetPlatform().KnowsWindowPositions()) {
        const Point position = view_->GetPosition();
        owner_.Settings.*rememberedLeft_ = position.x;
        owner_.Settings.*rememberedTop_ = position.y;
    }
    DestroyWindow();
}

// Pages are detached first, so that none still refers to a view when it is destroyed. A second
// call finds no view and does no harm to it.
void BaseSheet::DestroyWindow() {
    for (PropertyPage* page : pages_) {
        page->DetachWindow();
    }
    view_.reset();
}

// Gives true when there is no window or no valid current page, since nothing is left to finish.
// Otherwise the page's FinishEditing decides whether the caller may go on.
bool BaseSheet::LeaveCurrentPage() {
    const int current = view_ != nullptr ? view_->GetCurrentPage() : -1;
    if (current < 0 || current >= static_cast<int>(pages_.size())) {
        return true;
    }
    PropertyPage* page = pages_[static_cast<std::size_t>(current)];
    page->BeginAction();
    return page->FinishEditing();
}

void BaseSheet::OnSheetButton(int buttonId) {
    switch (buttonId) {
    case kOkButton:
        if (!LeaveCurrentPage()) {
            return;
        }
        // OK needs both a target and a completed change. With a null target the sheet closes
        // without storing.
        if (target != nullptr && changed) {
            StorePolicies(*target);
        }
        Close();
        break;
    case kCancelButton:
        Close();
        break;
    case kApplyButton:
        if (!LeaveCurrentPage()) {
            return;
        }
        // Apply does not ask for the sheet's changed mark, so it also stores values still marked
        // from an earlier change.
        if (target != nullptr) {
            StorePolicies(*target);
        }
        for (PropertyPage* page : pages_) {
            page->OnApply();
        }
        if (view_ != nullptr) {
            // Apply stays disabled until the next MarkModified.
            view_->EnableApply(false);
        }
        break;
    case kHelpButton:
        owner_.ShowHelp();
        break;
    default:
        break;
    }
}

// An index outside the pages allows the change, as no page has an edit to finish. Otherwise false
// from FinishEditing refuses it.
bool BaseSheet::OnPageChanging(int fromPage, int /*toPage*/) {
    if (fromPage < 0 || fromPage >= static_cast<int>(pages_.size())) {
        return true;
    }
    PropertyPage* page = pages_[static_cast<std::size_t>(fromPage)];
    page->BeginAction();
    return page->FinishEditing();
}

void BaseSheet::OnPageActivated(int page) {
    if (page >= 0 && page < static_cast<int>(pages_.size())) {
        pages_[static_cast<std::size_t>(page)]->OnSetActive();
    }
}

} // namespace vpg
