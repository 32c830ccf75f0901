/*
 * Copies, resets and reads out the layout of a table column. Width, gutter and indent are stored
 * unscaled, and the getters scale them on each call for the HTML-like output. A value from a
 * getter must therefore not be stored back, or it would be widened twice.
 */
#include "engine/tables/ColumnLayout.h"
#include "foundation/OutputType.h"

#include <limits>

namespace vpg {
namespace {

constexpr int kNarrowestRtfColumn = 50;

// Widths of the HTML-like output are widened by this share in per cent.
int InOutputUnits(int value, int outputType) {
    return outputType == kHtmlLikeOutput ? value * 134 / 100 : value;
}

} // namespace

// The layout owns its font, so a copy gets a font of its own, or null when there is none. A new
// member has to be added to this list by hand.
ColumnLayout::ColumnLayout(const ColumnLayout& other)
    : defined(other.defined), start(other.start), end(other.end), alignment(other.alignment),
      verticalAlignment(other.verticalAlignment),
      font(other.font ? std::make_unique<FontSpec>(*other.font) : nullptr), hidden(other.hidden),
      widestWidth(other.widestWidth), widestSeen(other.widestSeen), widestText(other.widestText),
      widestRow(other.widestRow), widestGutterWidth(other.widestGutterWidth),
      widestGutterText(other.widestGutterText), widestGutterRow(other.widestGutterRow),
      largestStubIndent(other.largestStubIndent), stubIndent(other.stubIndent), width(other.width),
      gutter(other.gutter), indent(other.indent) {
    for (int i = 0; i < 4; ++i) {
        texts[i] = other.texts[i];
    }
}

// A position is 1-based; the lowest int has no column before it.
ColumnLayout::ColumnLayout(const String& position) {
    int column = -1;
    if (position.ParseNumber('1', &column) && column > std::numeric_limits<int>::min()) {
        defined = 1;
        // Position "5" gives start and end 4; text that does not parse leaves the members at their
        // defaults.
        start = column - 1;
        end = start;
    }
}

// Clears sizes, measurements and font, but keeps defined, start, end and verticalAlignment, so the
// column stays where it is.
void ColumnLayout::Reset() {
    width = 0;
    gutter = 0;
    indent = 0;
    alignment = 0;
    hidden = 0;
    largestStubIndent = 0;
    stubIndent = 0;
    // -1 marks a width not yet measured, which GetWidth takes as nothing seen.
    widestWidth = -1;
    widestSeen = -1;
    widestText.Clear();
    widestRow = -1;
    widestGutterWidth = -1;
    widestGutterText.Clear();
    widestGutterRow = -1;
    for (String& text : texts) {
        text.Clear();
    }
    font.reset();
}

int ColumnLayout::GetWidth(int outputType) const {
    // An RTF-like column without a width takes the widest one seen, unscaled; right after Reset
    // that gives 50.
    if (outputType == kRtfLikeOutput && width == 0) {
        return widestSeen > 0 ? widestSeen : kNarrowestRtfColumn;
    }
    return InOutputUnits(width, outputType);
}

int ColumnLayout::GetGutter(int outputType) const {
    return InOutputUnits(gutter, outputType);
}

int ColumnLayout::GetIndent(int outputType) const {
    return InOutputUnits(indent, outputType);
}

} // namespace vpg
