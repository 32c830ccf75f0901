#pragma once

#include "ui/platform/View.h"

#include <memory>

namespace vpg {

class BaseDialog;
class Platform;
struct WindowSpec;

// "Translations": who translates the program, how to help, and a link to
// the maker's translations page.
class TranslationsDialog : public ViewListener {
public:
    static constexpr int kTemplateId = 191;
    static constexpr int kPageButton = 1447;

    // The owner may be none: the page then does not open.
    explicit TranslationsDialog(BaseDialog* owner);
    ~TranslationsDialog() override;

    int DoModal(Platform& platform, View* parent);
    // The window while DoModal runs, else null.
    View* GetView() const { return view_.get(); }

    // ViewListener
    void OnControlEvent(int controlId, ControlEvent event) override;
    void OnClose() override;
    void OnShown(bool shown) override;

private:
    BaseDialog* owner_;
    int languageShown_ = -1;
    std::unique_ptr<View> view_;
};

// The translations dialog's window, labelled in the current language.
WindowSpec TranslationsDialogSpec();

} // namespace vpg
