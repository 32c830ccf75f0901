#include "engine/lines/CharsetStatistics.h"

#include "engine/context/AnalysisStatistics.h"
#include "engine/lines/CharsetPairData.h"

namespace vpg {

namespace {

bool IsTrailByte(unsigned char b) {
    return b >= 0x40 && b <= 0xFD;
}

bool InRange(unsigned char b, unsigned char low, unsigned char high) {
    return b >= low && b <= high;
}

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

void CountListedPairs(unsigned char b1, unsigned char b2, int* counters) {
    for (const auto& pair : kIso2022JpPairs) {
        if (pair[0] == b1 && pair[1] == b2) {
            ++counters[Iso2022JpPairs];
        }
    }
    for (int i = 0; i < kCharsetPairListCount; ++i) {
        const CharsetPairList& list = kCharsetPairLists[i];
        for (int k = 0; k < list.count; ++k) {
            if (list.pairs[2 * k] == b1 && list.pairs[2 * k + 1] == b2) {
                ++counters[list.counter];
            }
        }
    }
}

// The first bytes that any sign byte or listed pair starts with: a byte
// outside them counts nothing there, and most bytes of a line are.
struct ListedFirstBytes {
    bool sign[256] = {};
    bool pair[256] = {};

    ListedFirstBytes() {
        for (int i = 0; i < kCharsetSignByteCount; ++i) {
            for (int k = 0; k < kCharsetSignBytes[i].count; ++k) {
                sign[kCharsetSignBytes[i].bytes[k]] = true;
            }
        }
        for (const auto& listed : kIso2022JpPairs) {
            pair[listed[0]] = true;
        }
        for (int i = 0; i < kCharsetPairListCount; ++i) {
            for (int k = 0; k < kCharsetPairLists[i].count; ++k) {
                pair[kCharsetPairLists[i].pairs[2 * k]] = true;
            }
        }
    }
};

// UTF-8 sequences and other high pairs; returns the pairs to skip next.
int CountHighPair(const unsigned char* p, int* counters) {
    const unsigned char b1 = p[0];
    const unsigned char b2 = p[1];
    const bool utf8Lead = b1 >= 0xC0 && b2 >= 0x80;
    if ((InRange(b1, 0x81, 0x9F) && IsTrailByte(b2)) ||
        (InRange(b1, 0xA1, 0xFE) && IsTrailByte(b2) && !utf8Lead)) {
        ++counters[NonUtf8Pairs];
    }
    if (!utf8Lead) {
        return 0;
    }
    if (b1 < 0xE0) {
        ++counters[Utf8Pairs];
        return 1;
    }
    if (p[2] >= 0x80) {
        ++counters[Utf8Triplets];
        return 2;
    }
    return 0;
}

} // namespace

void CountCharacterPairs(const char* text, AnalysisStatistics& statistics) {
    static const ListedFirstBytes listed;
    int* counters = statistics.characterPairs;
    const unsigned char* p = reinterpret_cast<const unsigned char*>(text);
    bool doubleByteSkip = false;
    bool shiftJisSkip = false;
    int utf8Skip = 0;
    for (; p[0] != 0 && p[1] != 0; ++p) {
        const unsigned char b1 = p[0];
        const unsigned char b2 = p[1];
        if (b1 != ' ') {
            ++statistics.charactersExamined;
            if (b2 != ' ' && b2 != b1) {
                ++counters[TotalPairs];
            }
        }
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
        if (listed.pair[b1]) {
            CountListedPairs(b1, b2, counters);
        }
    }
}

} // namespace vpg
