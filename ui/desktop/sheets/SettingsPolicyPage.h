#pragma once

#include "ui/desktop/sheets/PropertyPage.h"

namespace vpg {

// The policy files page of the program settings: the default policy file
// that start-up loads, and whether a conversion reads the current policy
// file again. A name typed into the field is loaded at once; a default
// that does not load is not kept.
class SettingsPolicyPage : public PropertyPage {
public:
    static constexpr int kPageCode = 36;

    SettingsPolicyPage();

    void LoadPolicies(const FC& shown, const FC* secondary) override;
    int StorePolicies(FC& target) override;
    void UpdateControls() override;
    void OnApply() override;

    String file;
    int useDefault = 0;
    int alwaysReload = 0;

protected:
    std::vector<ControlSpec> BuildControls() const override;
    void OnControl(int controlId, ControlEvent event) override;

private:
    void OnFileLeft();
    void OnBrowse();
    // The marked settings into the program settings; the marks are cleared.
    void StoreSettings();
    // Makes the name the current and the default policy file and loads it;
    // when that fails both return to what they were.
    bool LoadAsDefault(const String& name);
};

} // namespace vpg
