#pragma once

#include "ui/desktop/ModalDialog.h"

namespace vpg {

class BaseDialog;
class Platform;
struct WindowSpec;

// "Translations": who translates the program, how to help, and a link to
// the maker's translations page.
class TranslationsDialog : public ModalDialog {
public:
    static constexpr int kTemplateId = 191;
    static constexpr int kPageButton = 1447;

    // The owner may be none: the page then does not open.
    TranslationsDialog(BaseDialog* owner, Platform& platform, View* parent);
    ~TranslationsDialog() override;

    // ViewListener
    void OnShown(bool shown) override;

protected:
    WindowSpec BuildWindowSpec() const override;
    void OnDialogControl(int controlId, ControlEvent event) override;

private:
    BaseDialog* owner_;
    int languageShown_ = -1;
};

// The translations dialog's window, labelled in the current language.
WindowSpec TranslationsDialogSpec();

} // namespace vpg
