#pragma once

#include "ui/platform/View.h"

#include <memory>

namespace vpg {

class Platform;
struct WindowSpec;

// A dialog shown modally: its window exists while DoModal runs. Escape and
// the close box end it as Cancel does.
class ModalDialog : public ViewListener {
public:
    ModalDialog(Platform& platform, View* parent) : platform_(platform), parent_(parent) {}
    ~ModalDialog() override;
    ModalDialog(const ModalDialog&) = delete;
    ModalDialog& operator=(const ModalDialog&) = delete;

    // Builds the window, runs OnInitDialog and shows the dialog until
    // EndModal; the id of the button that ended it.
    int DoModal();
    View* GetView() const { return view_.get(); }

    // ViewListener: OK and Cancel end the dialog through OnOK and OnClose;
    // every other control goes to OnDialogControl.
    void OnControlEvent(int controlId, ControlEvent event) override;
    void OnClose() override;

protected:
    virtual WindowSpec BuildWindowSpec() const = 0;
    virtual void OnInitDialog() {}
    virtual void OnOK();
    virtual void OnDialogControl(int /*controlId*/, ControlEvent /*event*/) {}

    Platform& platform_;
    View* parent_;
    std::unique_ptr<View> view_;
};

} // namespace vpg
