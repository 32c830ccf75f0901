#pragma once

#include "ui/platform/View.h"

#include <memory>
#include <string>

namespace vpg {

class BaseDialog;
struct WindowSpec;

// "About Velupage": the product's name, version and build month, and links
// to its home page, its on-line documentation and the maker's mailbox.
class AboutDialog : public ViewListener {
public:
    static constexpr int kTemplateId = 100;
    static constexpr int kVersionLine = 1197;
    static constexpr int kHomePageButton = 1085;
    static constexpr int kDocumentationButton = 1087;
    static constexpr int kMailButton = 1281;
    static constexpr int kIconArea = 1396;

    explicit AboutDialog(BaseDialog& owner);
    ~AboutDialog() override;

    int DoModal(View* parent);
    // The window while DoModal runs, else null.
    View* GetView() const { return view_.get(); }

    // ViewListener
    void OnControlEvent(int controlId, ControlEvent event) override;
    void OnClose() override;
    void OnPaint(int controlId, Painter& painter) override;

private:
    void OnInitDialog();
    void OpenPage(const std::string& address);
    void WriteMail();

    BaseDialog& owner_;
    int languageShown_ = -1;
    std::unique_ptr<View> view_;
};

// The About box's window, labelled in the current language.
WindowSpec AboutDialogSpec();

// "Velupage 0.9 - May 2007", the month in the language (UTF-8).
std::string AboutVersionLine(int language);

} // namespace vpg
