#pragma once

#include "ui/desktop/ModalDialog.h"
#include "ui/desktop/TipControl.h"

namespace vpg {

class BaseDialog;
struct WindowSpec;

// "Tip of the Day": one tip at a time, the buttons "<<" and ">>" to step
// through the tips (round and round), and "Show on startup", which takes
// effect at once. The number of the tip shown last is kept in the settings,
// so that the next opening goes on from there.
class TipsDialog : public ModalDialog {
public:
    static constexpr int kTemplateId = 233;
    static constexpr int kTipArea = 1766;
    static constexpr int kShowOnStartup = 1767;
    static constexpr int kPreviousButton = 1768;
    static constexpr int kNextButton = 1769;
    static constexpr int kCloseButton = 2;

    TipsDialog(BaseDialog& owner, View* parent);
    ~TipsDialog() override;

    // Steps to the next or the previous tip and shows it. A stored tip
    // number outside the tips counts as 0 (the next tip is the first).
    void ShowNextTip();
    void ShowPreviousTip();
    const TipControl& GetTipControl() const { return tip_; }

    // ViewListener
    void OnPaint(int controlId, Painter& painter) override;

protected:
    WindowSpec BuildWindowSpec() const override;
    void OnInitDialog() override;
    void OnDialogControl(int controlId, ControlEvent event) override;

private:
    void ShowTip();

    BaseDialog& owner_;
    TipControl tip_;
};

// The tips dialog's window, labelled in the current language.
WindowSpec TipsDialogSpec();

} // namespace vpg
