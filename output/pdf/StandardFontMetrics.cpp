/*
 * Turns the constant font data into one table of metrics, each row with the widths of all 256
 * character codes and the kerning pairs of its font. Rows follow the order of the data, so a row
 * number is a position there.
 */
#include "output/pdf/StandardFontMetrics.h"

#include "output/pdf/StandardFontMetricsData.h"

namespace vpg {

StandardFontMetrics::StandardFontMetrics() {
    Build();
}

StandardFontMetrics::~StandardFontMetrics() {
    Clear();
}

void StandardFontMetrics::Build() {
    // Emptied first, so that building again replaces the rows instead of adding to them.
    Clear();
    fonts_.reserve(kStandardFontRowCount);
    for (const FontMetricsData& data : kStandardFontMetricsData) {
        FontMetrics& font = fonts_.emplace_back(data.name);
        for (int code = 0; code < 256; ++code) {
            font.SetWidth(static_cast<unsigned char>(code), data.widths[code]);
        }
        font.ReserveKerningPairs(data.pairCount);
        for (int i = 0; i < data.pairCount; ++i) {
            const KerningPairData& pair = data.pairs[i];
            font.AddKerningPair(pair.first, pair.second, pair.adjustment);
        }
    }
}

void StandardFontMetrics::Clear() {
    fonts_.clear();
}

} // namespace vpg
