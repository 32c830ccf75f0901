#pragma once

#include "ui/platform/Geometry.h"

#include <array>
#include <string>

namespace vpg {

class Painter;

// The tip area of the tips dialog: a grey band with the program's icon, the
// title "Did you know..." over a rule, and the tip wrapped into at most ten
// lines, with its number among the tips on line 9.
class TipControl {
public:
    static constexpr int kMaxLines = 10;
    static constexpr int kBandWidth = 50;
    static constexpr int kTitleHeight = 30;
    static constexpr int kRuleThickness = 3;
    static constexpr int kLineHeight = 16;
    // A line is wrapped before it reaches this width in twips (Times at 16 points).
    static constexpr int kLineWidthTwips = 7000;
    static constexpr Colour kBandColour{132, 130, 132};
    static constexpr Colour kBackgroundColour{255, 255, 255};

    // Lays out tip number of count: the words (runs of characters other than
    // the blank) filled into lines; a word that does not fit starts the next
    // line, and one that finds no line left is dropped. Every tip but the
    // last gets "(tip number/count - 1)" on line 9, when the text left it free.
    void SetTip(const std::string& text, int number, int count);

    int GetLineCount() const { return lineCount_; }
    const std::string& GetLine(int index) const { return lines_[index]; }

    // Draws the band, the icon, the title, the rule and the lines.
    void Paint(Painter& painter) const;

private:
    std::array<std::string, kMaxLines> lines_;
    int lineCount_ = 0;
};

} // namespace vpg
