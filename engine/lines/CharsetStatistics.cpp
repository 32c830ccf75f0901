/*
 * Walks one line byte by byte and raises counters for the byte pairs that hint at a character set.
 * Double-byte, Shift-JIS and UTF-8 pairs each have a skip state of their own, so a character taken
 * by one reading is not read again from its middle, yet does not hide bytes from the other two.
 * The counts from the listed tables look at each pair position without skipping. Counters are only
 * added to here, so they build up in the statistics object from line to line.
 */
#include "engine/lines/CharsetStatistics.h"

#include "engine/context/AnalysisStatistics.h"
#include "engine/lines/CharsetPairData.h"
#include "foundation/InRange.h"

#include <vector>

namespace vpg {

namespace {

bool IsTrailByte(unsigned char b) {
    return b >= 0x40 && b <= 0xFD;
}

// The break leaves one table entry, not the whole search: a byte counts once per entry that holds
// it, and several entries may each raise their counter.
void CountSignBytes(unsigned char b1, int* counters) {
    for (int i = 0; i < kCharsetSignByteCount; ++i) {
        const CharsetSignBytes& signs = kCharsetSignBytes[i];
        for (int k = 0; k < signs.count; ++k) {
            if (signs.bytes[k] == b1) {
                ++counters[signs.counter];
                break;
            }
        }
    }
}

// A listed pair by its first byte: the second byte and the counter it raises.
struct ListedPair {
    unsigned char second;
    int counter;
};

// The listed sign bytes, and the listed pairs by first byte: a byte outside
// them counts nothing there, and most bytes of a line are.
struct ListedBytes {
    bool sign[256] = {};
    std::vector<ListedPair> pairsFrom[256];

    ListedBytes() {
        for (int i = 0; i < kCharsetSignByteCount; ++i) {
            for (int k = 0; k < kCharsetSignBytes[i].count; ++k) {
                sign[kCharsetSignBytes[i].bytes[k]] = true;
            }
        }
        for (const auto& listed : kIso2022JpPairs) {
            pairsFrom[listed[0]].push_back({listed[1], Iso2022JpPairs});
        }
        for (int i = 0; i < kCharsetPairListCount; ++i) {
            const CharsetPairList& list = kCharsetPairLists[i];
            for (int k = 0; k < list.count; ++k) {
                pairsFrom[list.pairs[2 * k]].push_back({list.pairs[2 * k + 1], list.counter});
            }
        }
    }
};

// Every listing of a pair counts, as often as it is listed.
void CountListedPairs(const std::vector<ListedPair>& pairs, unsigned char b2, int* counters) {
    for (const ListedPair& pair : pairs) {
        if (pair.second == b2) {
            ++counters[pair.counter];
        }
    }
}

// UTF-8 sequences and other high pairs; returns the pairs to skip next.
int CountHighPair(const unsigned char* p, int* counters) {
    const unsigned char b1 = p[0];
    const unsigned char b2 = p[1];
    // The lead test does not require the first byte to be below 0xF8 or the second below 0xC0, so
    // it is wider than strict UTF-8.
    const bool utf8Lead = b1 >= 0xC0 && b2 >= 0x80;
    if ((InRange(b1, 0x81, 0x9F) && IsTrailByte(b2)) ||
        (InRange(b1, 0xA1, 0xFE) && IsTrailByte(b2) && !utf8Lead)) {
        ++counters[NonUtf8Pairs];
    }
    if (!utf8Lead) {
        return 0;
    }
    // For 0xC3 0xA9 the pair counter rises and 1 is returned, so the pair that begins with 0xA9 is
    // not judged as a non-UTF-8 pair.
    if (b1 < 0xE0) {
        ++counters[Utf8Pairs];
        return 1;
    }
    // Reading the third byte stays inside the string because the caller has seen that the second
    // is not NUL; at worst this is the terminator, which fails the test.
    if (p[2] >= 0x80) {
        ++counters[Utf8Triplets];
        return 2;
    }
    return 0;
}

} // namespace

void CountCharacterPairs(const char* text, AnalysisStatistics& statistics) {
    static const ListedBytes listed;
    int* counters = statistics.characterPairs;
    const unsigned char* p = reinterpret_cast<const unsigned char*>(text);
    bool doubleByteSkip = false;
    bool shiftJisSkip = false;
    int utf8Skip = 0;
    // On an empty line the first test fails before p[1] is read.
    for (; p[0] != 0 && p[1] != 0; ++p) {
        const unsigned char b1 = p[0];
        const unsigned char b2 = p[1];
        if (b1 != ' ') {
            ++statistics.charactersExamined;
            if (b2 != ' ' && b2 != b1) {
                ++counters[TotalPairs];
            }
        }
        // In the four bytes A1 A1 A1 A1 the first and third positions count and the second is
        // skipped, which gives two double-byte characters rather than three.
        if (doubleByteSkip) {
            doubleByteSkip = false;
        } else if (InRange(b1, 0xA1, 0xFE) && IsTrailByte(b2)) {
            ++counters[ChinesePairs];
            doubleByteSkip = true;
        }
        if (shiftJisSkip) {
            shiftJisSkip = false;
        } else if (InRange(b1, 0x81, 0x9F) && IsTrailByte(b2)) {
            ++counters[JapanesePairs];
            shiftJisSkip = true;
        }
        if (listed.sign[b1]) {
            CountSignBytes(b1, counters);
        }
        if (utf8Skip > 0) {
            --utf8Skip;
        } else {
            utf8Skip = CountHighPair(p, counters);
        }
        CountListedPairs(listed.pairsFrom[b1], b2, counters);
    }
}

} // namespace vpg
