#pragma once

#include "engine/lines/PreformattedShape.h"
#include "foundation/String.h"

namespace vpg {

// The measures of a line against the line before that the pre-formatted
// score takes, kept with the texts they were taken from: the analysis scores
// each line twice with the same texts (when it is judged and when its
// paragraph ends), so the second score finds them here. A measure is taken
// again whenever a text differs in any byte from the one it was taken from.
class PreformattedMeasures {
public:
    // Takes the text of the line before, which the two measures below are
    // taken against: one copy and one comparison serve both.
    void TakeOther(const String& otherText);
    // The alignment of the line's text with the text of the line before.
    void GetAlignment(const String& text, double& ratio, int& runs);
    // 1 when the text of the line before is a symbol line.
    int IsOtherSymbolLine();

private:
    // Makes copy hold text; false when it held it already.
    static bool Take(const String& text, String& copy, bool& valid);

    String otherText_;
    bool otherValid_ = false;
    String alignedText_;
    bool alignedTextValid_ = false;
    bool alignmentValid_ = false;
    double ratio_ = 0;
    int runs_ = 0;
    bool symbolValid_ = false;
    int symbol_ = 0;
};

} // namespace vpg
