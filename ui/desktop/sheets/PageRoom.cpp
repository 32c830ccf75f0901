#include "ui/desktop/sheets/PageRoom.h"

#include "foundation/FormatHelpers.h"
#include "output/pdf/PdfDocument.h"
#include "policies/FC.h"
#include "policies/FontSpecification.h"

#include <cmath>

namespace vpg {

namespace {

constexpr double kCentimetresPerTwip = 2.54 / 1440;

// A margin in twips as the PDF reads its stored text (three decimals): -1
// for the PDF's default; false when no int holds it.
bool MarginTwips(double centimetres, int& twips) {
    if (centimetres < 0) {
        twips = -1;
        return true;
    }
    String text;
    text.AppendReal(centimetres, 0);
    return CentimetresToTwips(text, &twips) != 0;
}

// The page as the PDF lays it out; false when a margin alone is wider or
// taller than the paper (the PDF's sums would not be meaningful).
bool LayOut(const PageChoice& page, PdfLayout& layout) {
    PdfDocument document;
    PdfSettings& settings = document.GetSettings();
    settings.paperSize = page.paperSize;
    settings.landscape = page.landscape;
    settings.bodyFontSize = page.bodyFontSize;
    int width = 0;
    int height = 0;
    PdfDocument::GetPaperSize(settings, width, height);
    int* const margins[] = {&settings.topMarginTwips, &settings.bottomMarginTwips,
                            &settings.leftMarginTwips, &settings.rightMarginTwips};
    const int paperLengths[] = {height, height, width, width};
    for (int side = kTopMargin; side <= kRightMargin; ++side) {
        if (!MarginTwips(page.margins[side], *margins[side]) ||
            *margins[side] > paperLengths[side]) {
            return false;
        }
    }
    document.ResetDocument();
    layout = document.GetLayout();
    return true;
}

} // namespace

int BodyFontSize(const FC& policies) {
    constexpr int kSizeWhenNoneGiven = 12;
    String face;
    int bold = 0;
    int italic = 0;
    int size = kSizeWhenNoneGiven;
    ParseFontSpecification(face, bold, italic, size, policies.defaultFont.GetText().GetText());
    return size >= 1 ? size : kSizeWhenNoneGiven;
}

bool LeavesTextRoom(const PageChoice& page) {
    PdfLayout layout;
    return LayOut(page, layout) && layout.usableWidth > 0 && layout.usableHeight > 0;
}

double LargestMargin(PageChoice page, MarginSide side) {
    PdfSettings settings;
    settings.paperSize = page.paperSize;
    settings.landscape = page.landscape;
    int width = 0;
    int height = 0;
    PdfDocument::GetPaperSize(settings, width, height);
    const int paperLength = side == kTopMargin || side == kBottomMargin ? height : width;
    // Room shrinks as the margin grows: the largest thousandth that leaves
    // some is found by halving.
    auto leavesRoom = [&](long thousandths) {
        page.margins[side] = static_cast<double>(thousandths) / 1000;
        return LeavesTextRoom(page);
    };
    long low = 0;
    long high = static_cast<long>(std::ceil(paperLength * kCentimetresPerTwip * 1000)) + 1;
    if (!leavesRoom(low)) {
        return -1;
    }
    while (high - low > 1) {
        const long middle = low + (high - low) / 2;
        (leavesRoom(middle) ? low : high) = middle;
    }
    return static_cast<double>(low) / 1000;
}

LeadingRange AllowedLeading(const PageChoice& page) {
    PdfLayout layout;
    if (!LayOut(page, layout)) {
        return {0, 0};
    }
    // A line advances by its height and the additional leading: at least one
    // point, and no more than the height between the margins.
    return {1 - layout.leading, layout.usableHeight - layout.leading};
}

} // namespace vpg
