#pragma once

#include "ui/desktop/sheets/PropertyPage.h"

#include <map>

namespace vpg {

// "File structure": the input file as a whole: its justification, double
// spacing and page markers, what it is expected to contain, and the lines
// to ignore at its start and end.
class FileStructPage : public PropertyPage {
public:
    static constexpr int kDialogId = 187;
    static constexpr int kPageCode = 14;

    FileStructPage();

    void LoadPolicies(const FC& shown, const FC* secondary) override;
    int StorePolicies(FC& target) override;
    void UpdateControls() override;
    void OnSetActive() override;
    void UpdateToolTipTexts(int languageCode) override;

protected:
    std::vector<ControlSpec> BuildControls() const override;
    void OnControl(int controlId, ControlEvent event) override;
    void PrepareWindow() override;

private:
    void FillJustificationList();
    int* NumberOf(int controlId);

    std::map<int, int> checks_; // by control id
    int pageMarkerSize_ = 0;
    int justification_ = -1;
    int linesAtStart_ = 0;
    int linesAtEnd_ = 0;
};

// The justification list's item of an alignment policy value (1 left,
// 2 centre, 3 right, 4 justified) and back; item 0 is "Auto-Detect".
int JustificationItem(int alignment);
int JustificationAlignment(int item);

} // namespace vpg
