#pragma once

namespace vpg {

class FC;

// A PDF page as the document settings describe it. The room it leaves for
// text is worked out as the PDF output lays the page out.
struct PageChoice {
    // "Paper size": 1 A3 ... 7 Tabloid; any other value is A4, as in the PDF.
    int paperSize = 2;
    int landscape = 0;
    // In centimetres, in the order of MarginSide; a negative margin stands for
    // a policy text that is no number, for which the PDF takes its default.
    double margins[4] = {-1, -1, -1, -1};
    // The size of the body text's font, in points.
    int bodyFontSize = 12;
};

enum MarginSide { kTopMargin, kBottomMargin, kLeftMargin, kRightMargin };

// The size of the body text's font that a policy set gives the PDF.
int BodyFontSize(const FC& policies);

// Whether the margins leave the text some width and some height.
bool LeavesTextRoom(const PageChoice& page);

// The largest margin on that side, in whole thousandths of a centimetre (a
// margin is stored with three decimals), that leaves room for text with the
// other three margins as they are; -1 when not even 0 does.
double LargestMargin(PageChoice page, MarginSide side);

// The additional leading, in points, with which the lines of body text move
// down the page and one of them fits between the margins. Meaningful only
// while the margins leave room for text.
struct LeadingRange {
    int lowest;
    int highest;
};
LeadingRange AllowedLeading(const PageChoice& page);

} // namespace vpg
