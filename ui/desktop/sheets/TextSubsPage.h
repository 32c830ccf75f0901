#pragma once

#include "ui/desktop/sheets/PropertyPage.h"

namespace vpg {

// The page of the text substitution sheet: the text command file, the file
// of text substitutions and line commands read with the source text. Its
// combo box offers the names used last (the settings' history of ten).
// Storing the name makes the target set read its support files again, so
// that the new commands are in force.
class TextSubsPage : public PropertyPage {
public:
    static constexpr int kPageCode = 50;

    TextSubsPage();

    void LoadPolicies(const FC& shown, const FC* secondary) override;
    int StorePolicies(FC& target) override;
    void OnSetActive() override;
    bool OnKillActive() override;

    String fileName;

protected:
    std::vector<ControlSpec> BuildControls() const override;
    void OnControl(int controlId, ControlEvent event) override;

private:
    void OnNameLeft();
    void OnItemChosen();
    void OnBrowse();
    // The name goes to the top of the list and into the history.
    void RecordFile();
};

} // namespace vpg
