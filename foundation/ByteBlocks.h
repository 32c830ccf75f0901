#pragma once

// Counting bytes of a text sixteen at a time, for the scans that run over
// every line. Only where SSE2 is available; the callers keep a plain loop
// for the rest.

#if defined(__SSE2__)
#include <emmintrin.h>

namespace vpg {

inline constexpr int kByteBlock = 16;

// The sixteen bytes at p, wherever p lies.
inline __m128i LoadByteBlock(const char* p) {
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
}

// Adds the number of the bytes set (0xFF) in marked, whose bytes are each 0
// or 0xFF, to the two halves of sums.
inline __m128i AddMarkedCount(__m128i sums, __m128i marked) {
    const __m128i ones = _mm_and_si128(marked, _mm_set1_epi8(1));
    return _mm_add_epi64(sums, _mm_sad_epu8(ones, _mm_setzero_si128()));
}

// The count that AddMarkedCount gathered.
inline int MarkedTotal(__m128i sums) {
    return _mm_cvtsi128_si32(sums) + _mm_cvtsi128_si32(_mm_unpackhi_epi64(sums, sums));
}

// 0xFF for the last n (0-16) of sixteen bytes, 0 for the others: the part
// of a text's last block that follows the blocks counted already.
inline __m128i LastBytesOfBlock(int n) {
    static constexpr unsigned char kHalves[2 * kByteBlock] = {
        0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,
        0,    0,    0,    0,    0,    0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
        0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(kHalves + n));
}

// The number of bytes of text[0, length) (length >= 16) for which
// markBlock, given sixteen bytes, sets its result byte; the last bytes are
// read as the text's last block.
template <class MarkBlock> int CountMarkedBytes(const char* text, int length, MarkBlock markBlock) {
    __m128i sums = _mm_setzero_si128();
    int i = 0;
    for (; i + kByteBlock <= length; i += kByteBlock) {
        sums = AddMarkedCount(sums, markBlock(LoadByteBlock(text + i)));
    }
    if (i < length) {
        const __m128i last = markBlock(LoadByteBlock(text + length - kByteBlock));
        sums = AddMarkedCount(sums, _mm_and_si128(last, LastBytesOfBlock(length - i)));
    }
    return MarkedTotal(sums);
}

} // namespace vpg
#endif
