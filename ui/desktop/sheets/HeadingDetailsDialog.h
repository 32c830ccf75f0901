#pragma once

#include "foundation/String.h"
#include "ui/desktop/sheets/PageExchange.h"
#include "ui/platform/View.h"

#include <memory>

namespace vpg {

class HeadingStyle;
class Platform;

// The modal dialog that edits one level's numbering style field by field:
// indent, prefix word, numbering type, trailing letters and brackets. The
// style changes only on OK.
class HeadingDetailsDialog : public ViewListener {
public:
    static constexpr int kDialogId = 159;

    // Texts of the style in other bytes than UTF-8 are shown in the code page.
    HeadingDetailsDialog(Platform& platform, View* parent, HeadingStyle& style, CodePage codePage);
    ~HeadingDetailsDialog() override;

    // true when the user pressed OK and the style took the dialog's values.
    bool Run();
    // The window as Run shows it, built but not run (to be looked at).
    void CreateWindow();
    View* GetView() const { return view_.get(); }

    // ViewListener
    void OnControlEvent(int controlId, ControlEvent event) override;
    void OnClose() override;

private:
    void TakeIntoStyle();

    Platform& platform_;
    View* parent_;
    HeadingStyle& style_;
    CodePage codePage_;
    PageExchange exchange_;
    String leadingBrackets_;
    String prefixWord_;
    String separator_; // shown empty; the style's separator is not edited here
    String trailingBrackets_;
    int trailingLetter_ = 0;
    int position_ = -1; // of the numbering type's button
    int indent_ = 0;
    std::unique_ptr<View> view_;
};

} // namespace vpg
