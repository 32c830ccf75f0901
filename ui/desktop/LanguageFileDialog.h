#pragma once

#include "foundation/String.h"
#include "ui/desktop/ModalDialog.h"

namespace vpg {

class BaseDialog;
struct WindowSpec;

// "Import/Export Language Files": writes the texts of the current language
// to a language file, and chooses whether the program's texts come from a
// language file (read at once by OK, and at every start).
class LanguageFileDialog : public ModalDialog {
public:
    static constexpr int kTemplateId = 195;
    static constexpr int kExportButton = 1504;
    static constexpr int kSkinGroup = 1500;
    static constexpr int kUseFileCheck = 1499;
    static constexpr int kFileNameField = 1501;
    static constexpr int kBrowseButton = 1502;

    // Takes the switch and the file name from the owner's settings.
    LanguageFileDialog(BaseDialog& owner, View* parent);
    ~LanguageFileDialog() override;

protected:
    WindowSpec BuildWindowSpec() const override;
    void OnInitDialog() override;
    void OnOK() override;
    void OnDialogControl(int controlId, ControlEvent event) override;

private:
    void UpdateData(bool fromControls);
    void EnableFileControls();
    void OnBrowse();

    BaseDialog& owner_;
    String fileName_;
    int useFile_ = 0;
};

// The dialog's window, labelled in the current language.
WindowSpec LanguageFileDialogSpec();

} // namespace vpg
