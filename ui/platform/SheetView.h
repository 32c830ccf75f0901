#pragma once

#include "ui/platform/Geometry.h"

#include <string>
#include <string_view>

namespace vpg {

class View;

// Receives what happens to a property sheet as a whole; each page has its
// own ViewListener for its controls.
class SheetListener {
public:
    virtual ~SheetListener() = default;

    // OK (1), Cancel (2; also Escape and the close box), Help (9; also F1) or
    // Apply (12321). The sheet stays open until its owner destroys it.
    virtual void OnSheetButton(int /*buttonId*/) {}
    // The user clicked another tab; false keeps the current page.
    virtual bool OnPageChanging(int /*fromPage*/, int /*toPage*/) { return true; }
    // A page became the current one: the user's choice, SelectPage, or the
    // first page when the sheet is shown.
    virtual void OnPageActivated(int /*page*/) {}
};

// A modeless property sheet: every page is built with the sheet, and each
// page is a View of its own (control ids are per page).
class SheetView {
public:
    virtual ~SheetView() = default;

    virtual int GetPageCount() const = 0;
    virtual View& GetPage(int index) = 0;
    virtual void SetPageTitle(int index, std::string_view text) = 0;
    virtual std::string GetPageTitle(int index) const = 0;
    virtual void SelectPage(int index) = 0;
    virtual int GetCurrentPage() const = 0;

    virtual void SetCaption(std::string_view text) = 0;
    virtual std::string GetCaption() const = 0;
    // Labels of the standard buttons, by their ids (1, 2, 9, 12321).
    virtual void SetButtonText(int buttonId, std::string_view text) = 0;
    virtual std::string GetButtonText(int buttonId) const = 0;
    // Apply is disabled when the sheet opens.
    virtual void EnableApply(bool enabled) = 0;
    virtual bool IsApplyEnabled() const = 0;

    virtual void ShowWindow(bool shown) = 0;
    virtual bool IsWindowShown() const = 0;
    virtual void BringToTop() = 0;
    virtual Point GetPosition() const = 0;
    virtual Size GetSize() const = 0;
    virtual void Move(Point topLeft) = 0;
};

} // namespace vpg
