#pragma once

#include "texts/DialogTexts.h"
#include "texts/MenuTexts.h"

namespace vpg {

class SheetView;
class View;

// The windows as the text tables label them.

class ViewDialogTarget : public DialogTarget {
public:
    explicit ViewDialogTarget(View* view) : view_(view) {}
    void SetCaption(const std::string& text) override;
    void SetControlText(int controlId, const std::string& text) override;

private:
    View* view_; // null while the window does not exist
};

// A property sheet; its standard buttons are its controls 1, 2, 9 and 12321.
class SheetViewTarget : public SheetTarget {
public:
    explicit SheetViewTarget(SheetView* sheet) : sheet_(sheet) {}
    void SetCaption(const std::string& text) override;
    void SetControlText(int controlId, const std::string& text) override;
    void SetTabTitle(int tab, const std::string& text) override;

private:
    SheetView* sheet_;
};

// The main window's menu bar. The toolkit cannot move a popup to the right
// end of the bar, so the Updates popup stays in its place.
class ViewMenuTarget : public MenuTarget {
public:
    explicit ViewMenuTarget(View* view) : view_(view) {}
    bool HasPopup(std::span<const int> path) const override;
    void SetPopupLabel(std::span<const int> path, const std::string& label) override;
    void SetCommandLabel(std::span<const int> path, int commandId,
                         const std::string& label) override;
    void RightJustify(int position) override;

private:
    View* view_;
};

} // namespace vpg
