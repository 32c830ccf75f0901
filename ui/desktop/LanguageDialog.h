#pragma once

#include "foundation/String.h"
#include "ui/desktop/ModalDialog.h"

namespace vpg {

class BaseDialog;
struct WindowSpec;

// "Choose your language", shown at the first start: a radio button per
// language (Russian disabled) and one for a language file. OK applies the
// choice; a language file is only noted in the settings, for the main
// dialog to read. Its texts are English in every language.
class LanguageDialog : public ModalDialog {
public:
    static constexpr int kTemplateId = 196;
    static constexpr int kFirstLanguageButton = 1514;
    static constexpr int kRussianButton = 1580;
    static constexpr int kLanguageFileButton = 1220;
    static constexpr int kFileNameField = 1519;
    // The choice that stands for a language file.
    static constexpr int kLanguageFileChoice = 9;

    LanguageDialog(BaseDialog& owner, View* parent);
    ~LanguageDialog() override;

    int GetChoice() const { return choice_; }
    const String& GetFileName() const { return fileName_; }

protected:
    WindowSpec BuildWindowSpec() const override;
    void OnInitDialog() override;
    void OnOK() override;
    void OnDialogControl(int controlId, ControlEvent event) override;

private:
    void TakeChoiceFromControls();
    void ShowChoice();
    void ChooseLanguageFile();

    BaseDialog& owner_;
    int choice_ = 0;
    String fileName_;
};

// The chooser's window.
WindowSpec LanguageDialogSpec();

// The radio button of a choice, and the language code it stands for (-1
// for the language file and for a choice outside the buttons).
int LanguageButtonOfChoice(int choice);
int LanguageCodeOfChoice(int choice);

} // namespace vpg
