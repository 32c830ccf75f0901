#pragma once

#include "foundation/String.h"
#include "ui/platform/View.h"

#include <memory>

namespace vpg {

class BaseDialog;
struct WindowSpec;

// "Import/Export Language Files": writes the texts of the current language
// to a language file, and chooses whether the program's texts come from a
// language file (read at once by OK, and at every start).
class LanguageFileDialog : public ViewListener {
public:
    static constexpr int kTemplateId = 195;
    static constexpr int kExportButton = 1504;
    static constexpr int kSkinGroup = 1500;
    static constexpr int kUseFileCheck = 1499;
    static constexpr int kFileNameField = 1501;
    static constexpr int kBrowseButton = 1502;

    // Takes the switch and the file name from the owner's settings.
    explicit LanguageFileDialog(BaseDialog& owner);
    ~LanguageFileDialog() override;

    int DoModal(View* parent);
    // The window while DoModal runs, else null.
    View* GetView() const { return view_.get(); }

    // ViewListener
    void OnControlEvent(int controlId, ControlEvent event) override;
    void OnClose() override;

private:
    void UpdateData(bool fromControls);
    void EnableFileControls();
    void OnBrowse();
    void OnOK();

    BaseDialog& owner_;
    String fileName_;
    int useFile_ = 0;
    std::unique_ptr<View> view_;
};

// The dialog's window, labelled in the current language.
WindowSpec LanguageFileDialogSpec();

} // namespace vpg
