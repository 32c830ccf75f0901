/*
 * Keeps the kerning pairs in one vector sorted by key, which the halving search of the lookup
 * relies on; a pair added out of order shifts the later ones.
 */
#include "output/pdf/FontMetrics.h"

#include <algorithm>
#include <iterator>

namespace vpg {

FontMetrics::FontMetrics(const char* name) : name_(name) {
    // The stored widths start at 0, so until SetWidth is called each code must measure as the
    // default.
    std::fill(std::begin(measuredWidths_), std::end(measuredWidths_), defaultWidth_);
}

void FontMetrics::AddKerningPair(unsigned char first, unsigned char second, int adjustment) {
    int key = PairKey(first, second);
    if (pairs_.empty() || pairs_.back().key < key) { // the standard tables come in order
        pairs_.push_back(KerningPair{key, adjustment});
        return;
    }
    auto place = std::lower_bound(pairs_.begin(), pairs_.end(), key,
                                  [](const KerningPair& pair, int k) { return pair.key < k; });
    pairs_.insert(place, KerningPair{key, adjustment});
}

int FontMetrics::GetKerning(unsigned char first, unsigned char second) const {
    int key = PairKey(first, second);
    int count = GetPairCount();
    if (count == 0) {
        return 0;
    }
    if (count == 1) {
        return pairs_[0].key == key ? pairs_[0].adjustment : 0;
    }
    int lo = 0;
    int hi = count - 1;
    while (lo < hi) {
        if (pairs_[lo].key == key) {
            return pairs_[lo].adjustment;
        }
        if (pairs_[hi].key == key) {
            return pairs_[hi].adjustment;
        }
        int mid = lo + (hi - lo) / 2;
        // Neighbours, such as 3 and 4 with middle 3, have both been compared already; going on
        // could set lo to 3 again without end.
        if (mid == lo || mid == hi) {
            break;
        }
        if (pairs_[mid].key > key) {
            hi = mid;
        } else {
            // An equal key comes here too and is found at lo in the next round.
            lo = mid;
        }
    }
    return 0;
}

} // namespace vpg
