#pragma once

#include "ui/desktop/sheets/PageRoom.h"
#include "ui/desktop/sheets/PropertyPage.h"

#include <string>

namespace vpg {

// The page of the document settings sheet: the paper, orientation and
// margins of the PDF (member policies of the set) and its minimum font size
// and additional leading ("[PDF typesetting]" 240 and 241). Every opening
// shows the values of the shown set, whatever the user changed before; the
// values the user changed are stored, and stay marked until the owner
// clears the marks.
//
// Nothing that would lose text is taken: a margin must be 0 or more and
// leave text width and height on the chosen paper, the leading must keep
// one line of body text on the page and the lines moving down it. A margin
// is checked when the user leaves it, and every readable margin and the
// leading again when the page is left after a change to the page's shape.
class PDFSettingsPage : public PropertyPage {
public:
    // The code the owner opens the page with; the page records another.
    static constexpr int kOpeningCode = 25;
    static constexpr int kRecordedCode = 9;

    PDFSettingsPage();

    void LoadPolicies(const FC& shown, const FC* secondary) override;
    int StorePolicies(FC& target) override;
    void OnSetActive() override;
    bool OnKillActive() override;

    // The values as the controls show them: the list position of the paper
    // (-1 none), 0 portrait or 1 landscape (-1 none), the margins in
    // centimetres (-1 for a policy text that is no number).
    int paperSize = -1;
    int orientation = -1;
    double topMargin = 0;
    double bottomMargin = 0;
    double leftMargin = 0;
    double rightMargin = 0;
    int minimumFontSize = 0;
    int additionalLeading = 0;

protected:
    std::vector<ControlSpec> BuildControls() const override;
    void OnControl(int controlId, ControlEvent event) override;
    void PrepareWindow() override;

private:
    PageChoice CurrentPage() const;
    std::string MarginRefusal(MarginSide side, double value) const;
    std::string LeadingRefusal(int value) const;
    bool PageShapeChanged() const;
    bool CheckAgainstPage();

    int bodyFontSize_ = 12; // of the shown set
};

} // namespace vpg
