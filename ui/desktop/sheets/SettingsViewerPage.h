#pragma once

#include "ui/desktop/sheets/PropertyPage.h"

namespace vpg {

// The viewers page of the program settings: the programs that show results
// and pages, and how pages reach the browser. A command is a program and its
// arguments, split into words without a shell; the file or address is added
// as the last word. An empty command stands for the desktop's default
// application, which the empty field names as a hint; it stays empty, as a
// command is stored only when the user typed or chose one. The other values
// are all stored whenever the sheet stores (their marks are always set).
class SettingsViewerPage : public PropertyPage {
public:
    static constexpr int kPageCode = 34;

    SettingsViewerPage();

    void LoadPolicies(const FC& shown, const FC* secondary) override;
    int StorePolicies(FC& target) override;
    void UpdateControls() override;
    void ClearChanges() override;

    String browserCommand;
    String pdfViewerCommand;
    int useDde = 0;
    int autoViewResults = 0;
    int serviceIndex = 0;
    String otherServiceName;
    int addUrlPrefix = 0;

protected:
    std::vector<ControlSpec> BuildControls() const override;
    void OnControl(int controlId, ControlEvent event) override;
    void PrepareWindow() override;

private:
    void MarkAll();
    void TakeAndShow(int controlId);
    void TakeIfChanged(int controlId);
    void OnSearch(int controlId);

    // The user typed or chose the command since the page was loaded.
    bool browserCommandEntered_ = false;
    bool pdfViewerCommandEntered_ = false;
};

} // namespace vpg
