#pragma once

#include "foundation/String.h"
#include "ui/desktop/sheets/PropertyPage.h"

namespace vpg {

class SheetAnalysis;

// "General layout": the measures the analysis finds paragraphs and
// indentation by (page width, TAB size, short lines, chapter size, blank
// lines between paragraphs, the new-paragraph offset, the indentation
// positions), and the definition settings, which this product shows
// disabled. A measure of 0 stands for "calculate it" (-1 in the policy).
class AnalysisPage : public PropertyPage {
public:
    static constexpr int kDialogId = 140;
    static constexpr int kPageCode = 2;

    explicit AnalysisPage(SheetAnalysis& analysis);

    void LoadPolicies(const FC& shown, const FC* secondary) override;
    int StorePolicies(FC& target) override;
    void UpdateControls() override;
    bool OnKillActive() override;

protected:
    std::vector<ControlSpec> BuildControls() const override;
    void OnControl(int controlId, ControlEvent event) override;

private:
    int* NumberOf(int controlId);

    SheetAnalysis& analysis_;
    int blankLines_ = 0;
    String indentPositions_;
    int colon_ = 0;
    int colonAlways_ = 0;
    String otherDefinitionChars_;   // kept on the page only
    String definitionIndentLevels_; // kept on the page only
    int hyphen_ = 0;
    int hyphenAlways_ = 0;
    int tabSize_ = 0;
    int searchForDefinitions_ = 0;
    int minChapterSize_ = 0;
    int pageWidth_ = 0;
    int newParagraphOffset_ = 0;
    int shortLineLength_ = 0;
};

// The indentation positions of a policy set as the page shows them: each
// number followed by one blank.
String IndentPositionsText(const FC& policies);
// Reads the text into the set's positions: at most six fields split at
// blanks and tabs, each its number or -1 when it is none.
void ReadIndentPositions(const String& text, FC& policies);

} // namespace vpg
