#pragma once

#include "foundation/String.h"
#include "ui/desktop/ModalDialog.h"

namespace vpg {

class BaseDialog;

// The "Save policies to file" dialog (template 145): the policies in force
// (the changed ones, or all of them) written to a policy file, which then
// becomes the current one.
class SavePoliciesDialog : public ModalDialog {
public:
    static constexpr int kTemplateId = 145;
    static constexpr int kFileNameLabel = 1393;
    static constexpr int kFileNameEdit = 1088;
    static constexpr int kBrowseButton = 1089;
    static constexpr int kChangedOnlyRadio = 1090;
    static constexpr int kAllRadio = 1091;

    SavePoliciesDialog(BaseDialog& owner, View* parent);
    ~SavePoliciesDialog() override;

    void UpdateData(bool fromControls);

    String fileName; // edit 1088
    int choice = 0;  // 0 the changed policies only, 1 every policy

private:
    WindowSpec BuildWindowSpec() const override;
    void OnInitDialog() override;
    void OnBrowse();
    void OnOK() override;
    void OnDialogControl(int controlId, ControlEvent event) override;
    // The policies in force, as the choice asks, into the file; false after
    // message 29.
    bool WritePolicyFile();
    void ShowMessage(int captionIndex, int textIndex);

    BaseDialog& owner_;
    int language_ = -1;
    String confirmedName_; // the name whose replacement the user confirmed when browsing
};

} // namespace vpg
