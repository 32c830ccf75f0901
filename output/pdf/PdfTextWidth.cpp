#include "output/pdf/PdfTextWidth.h"

#include "foundation/TextWidth.h"
#include "output/pdf/StandardFontMetrics.h"

#include <algorithm>
#include <climits>
#include <cstring>

namespace vpg {

namespace {

// The metrics row of the layout's measure: a row outside the table is the
// plain body font's.
const FontMetrics& LayoutFont(int fontRow) {
    const StandardFontMetrics& table = StandardFontMetrics::Get();
    const FontMetrics* font = table.pGetFont(fontRow);
    return font != nullptr ? *font : *table.pGetFont(0);
}

} // namespace

int PdfTextWidth(const char* text, int fixedPitch, int fontRow, int size) {
    if (text == nullptr) {
        return 0;
    }
    const int length = static_cast<int>(std::strlen(text));
    return PdfScaledWidth(PdfUnscaledWidth(text, length, fixedPitch, fontRow), size);
}

long long PdfUnscaledWidth(const char* text, int length, int fixedPitch, int fontRow) {
    if (fixedPitch) {
        return static_cast<long long>(length) * kFixedPitchWidth;
    }
    const FontMetrics& font = LayoutFont(fontRow);
    long long width = 0;
    for (int i = 0; i < length; ++i) {
        width += font.GetMeasuredWidth(static_cast<unsigned char>(text[i]));
    }
    return width;
}

int PdfScaledWidth(long long unscaled, int size) {
    // A width beyond the largest int counts as the largest int, as a
    // measure in int would hold it: a sum of parts is held there too.
    long long width = std::min<long long>(unscaled, INT_MAX);
    return static_cast<int>(width * size / 1000);
}

int FitFixedPitchSize(int width, int length) {
    constexpr int kCourierWidth = 600; // thousandths of the size
    int size = static_cast<int>(width * 10.0 / (length * 6.0) + 0.25);
    while (size > 0 && static_cast<long long>(length) * kCourierWidth * size / 1000 > width) {
        --size;
    }
    return size;
}

} // namespace vpg
