/*
 * Prepares and measures the text of table cells: one step settles the font, one reduces the text
 * to what is shown, and one computes the width in points. They are separate calls, and
 * MeasureCellText strips nothing itself, so a cell with tags has to go through MakePlainCellText
 * first.
 */
#include "engine/tables/CellMeasurement.h"

#include "engine/context/Context.h"
#include "engine/directives/TagScanning.h"
#include "engine/tables/PreForm.h"
#include "foundation/HtmlColours.h"
#include "foundation/TextWidth.h"
#include "policies/FC.h"
#include "policies/FontSpec.h"

namespace vpg {

namespace {

// Removes every markup tag from '<' to the next '>'; a '<' without a '>'
// after it stays.
void RemoveMarkupTags(String& text) {
    int start = -1;
    // The search can restart at 0 because each round removes at least the two brackets: "a<b>c"
    // becomes "ac".
    while (text.FindChar(0, '<', start, 1)) {
        int end = -1;
        if (!text.FindChar(start, '>', end, 1)) {
            return;
        }
        text.ReplaceRange(start, end - start + 1, "");
    }
}

} // namespace

// With no cell font and neither policy set, out keeps the values the caller gave it.
void ChooseCellFont(FC& fc, const FontSpec* cellFont, FontSpec& out) {
    if (cellFont != nullptr) {
        out.CopyValues(*cellFont);
    }
    if (fc.defaultFont.IsSet()) {
        FontSpec made;
        fc.defaultFont.ApplyToFontSpec(made);
        out.CopyValues(made);
    }
    if (fc.tableFont.IsSet()) {
        FontSpec made;
        fc.tableFont.ApplyToFontSpec(made);
        out.CopyValues(made);
    }
}

int GetCellFontStretch(FC& fc, const FontSpec& font) {
    double factor = (fc.fontStretchFactorInPercent.GetValue() + 100) * 0.01;
    // The two factors multiply: a policy of 50 and a width factor of 1.5 give 2.25, a stretch of
    // 125. The cast drops any fraction.
    return static_cast<int>((factor * font.GetWidthFactor() - 1.0) * 100.0);
}

void MakePlainCellText(PreForm& region, String& text, int rtfBreaks) {
    String plain;
    ScanLineForInlineTags(*region.fc, region.context, nullptr, nullptr, text, plain);
    text = plain;
    // The kind of output is known only from the context; without one, just the in-line tags are
    // removed.
    if (region.context == nullptr) {
        return;
    }
    if (region.context->fileState.htmlLike) {
        RemoveMarkupTags(text);
        text.ReplaceAll("&nbsp;", " ", 0, 1);
    }
    if (region.context->fileState.rtfLike && rtfBreaks != kKeepRtfBreaks) {
        const char* replacement = rtfBreaks == kRtfBreaksAsBlanks ? " " : "";
        text.ReplaceAll("\\par", replacement, 0, 1);
        text.ReplaceAll("\\line", replacement, 0, 1);
    }
}

int MeasureCellText(PreForm& region, const String& text, const FontSpec& font, int pointSize,
                    int bold, int italic) {
    int size = pointSize > 0 ? pointSize : RoundToHtmlFontPoints(*region.fc, font.GetSize());
    int width = TextWidthPoints(text.GetText(), size, GetCellFontStretch(*region.fc, font), 0, bold,
                                italic, 1);
    if (region.GetOutputType() == 0) {
        // Multiplying first keeps the precision in whole numbers: 50 becomes 67, and 10 becomes
        // 13.
        width = width * 134 / 100;
    }
    return width;
}

} // namespace vpg
