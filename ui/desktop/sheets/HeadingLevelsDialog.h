#pragma once

#include "ui/desktop/sheets/HeadingLevels.h"
#include "ui/desktop/sheets/PageExchange.h"
#include "ui/platform/View.h"

#include <memory>

namespace vpg {

class BaseSheet;

// The modal "Advanced Options" dialog of the headings page: the number of
// heading levels and the numbering style of each heading and contents level
// as a line of text, each level edited field by field in the details dialog.
// It works on a copy of the page's levels, which takes the edits on OK.
class HeadingLevelsDialog : public ViewListener {
public:
    static constexpr int kDialogId = 202;

    HeadingLevelsDialog(BaseSheet& sheet, View* parent, HeadingLevels& levels);
    ~HeadingLevelsDialog() override;

    // true on OK, the page's levels then holding the edits.
    bool Run();
    // The window as Run shows it, built but not run (to be looked at).
    void CreateWindow();
    View* GetView() const { return view_.get(); }

    // ViewListener
    void OnControlEvent(int controlId, ControlEvent event) override;
    void OnClose() override;

private:
    void UpdateControls();
    void EditLevel(int level);
    void Refresh();
    CodePage TextCodePage() const;

    BaseSheet& sheet_;
    View* parent_;
    HeadingLevels& result_;
    HeadingLevels levels_;
    PageExchange exchange_;
    std::unique_ptr<View> view_;
};

} // namespace vpg
