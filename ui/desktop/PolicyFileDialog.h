#pragma once

#include "foundation/String.h"
#include "ui/desktop/ModalDialog.h"

namespace vpg {

class BaseDialog;

// The "Policy File" dialog (template 144): the user picks the current
// policy file from its history, by typing or by browsing; each choice is
// loaded at once, and one that does not load leaves the previous name.
class PolicyFileDialog : public ModalDialog {
public:
    static constexpr int kTemplateId = 144;
    static constexpr int kGroup = 1018;
    static constexpr int kLabel = 1391;
    static constexpr int kPolicyCombo = 1121;
    static constexpr int kBrowseButton = 1003;

    PolicyFileDialog(BaseDialog& owner, View* parent);
    ~PolicyFileDialog() override;

    void UpdateData(bool fromControls);
    // Puts the name at the top of the history, which the settings keep,
    // and makes it the owner's current policy file.
    void SetPolicyFileText(const String& text);

    void OnShown(bool shown) override;

    String policyFileText; // combo 1121

private:
    WindowSpec BuildWindowSpec() const override;
    void OnInitDialog() override;
    void OnBrowse();
    void OnPolicyKillFocus();
    void OnPolicySelected();
    void OnOK() override;
    void OnDialogControl(int controlId, ControlEvent event) override;
    // Loads the owner's current policy file as the text names it; the text
    // returns to the previous name when it does not load.
    void LoadChosenFile(const String& previous);

    BaseDialog& owner_;
    int selecting_ = 0; // set while a chosen history entry is handled
    int language_ = -1;
};

} // namespace vpg
