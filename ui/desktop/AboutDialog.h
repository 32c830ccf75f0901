#pragma once

#include "ui/desktop/ModalDialog.h"

#include <string>

namespace vpg {

class BaseDialog;
struct WindowSpec;

// "About Velupage": the product's name, version and build month, and links
// to its home page, its on-line documentation and the maker's mailbox.
class AboutDialog : public ModalDialog {
public:
    static constexpr int kTemplateId = 100;
    static constexpr int kVersionLine = 1197;
    static constexpr int kHomePageButton = 1085;
    static constexpr int kDocumentationButton = 1087;
    static constexpr int kMailButton = 1281;
    static constexpr int kIconArea = 1396;

    AboutDialog(BaseDialog& owner, View* parent);
    ~AboutDialog() override;

    // ViewListener
    void OnPaint(int controlId, Painter& painter) override;

protected:
    WindowSpec BuildWindowSpec() const override;
    void OnInitDialog() override;
    void OnDialogControl(int controlId, ControlEvent event) override;

private:
    void WriteMail();

    BaseDialog& owner_;
    int languageShown_ = -1;
};

// The About box's window, labelled in the current language.
WindowSpec AboutDialogSpec();

// "Velupage 0.9 - May 2007", the month in the language (UTF-8).
std::string AboutVersionLine(int language);

} // namespace vpg
