#pragma once

#include "foundation/String.h"

#include <vector>

namespace vpg {

// The metrics of one standard font: the advance width of each byte code and
// the kerning pairs, all in thousandths of the font size.
class FontMetrics {
public:
    // Stands in for every byte code whose width is 0 or less.
    static constexpr int kDefaultWidth = 56;

    explicit FontMetrics(const char* name);

    const String& GetName() const { return name_; }

    // The width of a byte code as stored, 0 when none is known.
    int GetWidth(unsigned char code) const { return widths_[code]; }
    void SetWidth(unsigned char code, int width) {
        widths_[code] = width;
        measuredWidths_[code] = width > 0 ? width : defaultWidth_;
    }
    int GetDefaultWidth() const { return defaultWidth_; }
    // The width that text measurement uses: the stored width, or the
    // default width where the stored one is 0 or less.
    int GetMeasuredWidth(unsigned char code) const { return measuredWidths_[code]; }

    int GetPairCount() const { return static_cast<int>(pairs_.size()); }
    // Makes room for the pairs of a whole table at once.
    void ReserveKerningPairs(int count) { pairs_.reserve(static_cast<std::size_t>(count)); }
    // Inserts a pair keeping the pairs sorted by key; a pair whose key is
    // present already goes before the existing one.
    void AddKerningPair(unsigned char first, unsigned char second, int adjustment);
    // The adjustment of the pair, 0 when the font has none for it.
    int GetKerning(unsigned char first, unsigned char second) const;

private:
    struct KerningPair {
        int key; // first byte x 256 + second byte
        int adjustment;
    };

    static int PairKey(unsigned char first, unsigned char second) { return first * 256 + second; }

    String name_;
    int defaultWidth_ = kDefaultWidth;
    int widths_[256] = {};
    // The widths with the default put in, kept by SetWidth: text measurement
    // reads them for every character.
    int measuredWidths_[256];
    std::vector<KerningPair> pairs_;
};

} // namespace vpg
