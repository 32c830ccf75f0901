#include "engine/lines/PreformattedShape.h"

#include "foundation/Ascii.h"

#include <algorithm>
#include <bit>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace vpg {

namespace {

bool IsRulePair(char a, char b) {
    return a == b && (a == '|' || a == '-' || a == '=');
}

// The measures look at a few characters only: blanks, and for the shape
// the rule characters '|', '+', '-' and '='. They find them sixteen bytes at
// a time: bit k of a mask stands for byte k.
constexpr int kMaskSpan = 16;

template <bool Shape> bool IsMarked(char c) {
    return c == ' ' || (Shape && (c == '|' || c == '+' || c == '-' || c == '='));
}

#if defined(__SSE2__)
template <bool Shape> unsigned MarkedSixteen(const char* p) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    __m128i hits = _mm_cmpeq_epi8(bytes, _mm_set1_epi8(' '));
    if (Shape) {
        const __m128i bars = _mm_or_si128(_mm_cmpeq_epi8(bytes, _mm_set1_epi8('|')),
                                          _mm_cmpeq_epi8(bytes, _mm_set1_epi8('+')));
        const __m128i dashes = _mm_or_si128(_mm_cmpeq_epi8(bytes, _mm_set1_epi8('-')),
                                            _mm_cmpeq_epi8(bytes, _mm_set1_epi8('=')));
        hits = _mm_or_si128(hits, _mm_or_si128(bars, dashes));
    }
    return static_cast<unsigned>(_mm_movemask_epi8(hits));
}
#endif

// The mask of the marked bytes of text[base, end), of which at most sixteen
// are taken. Fewer than sixteen at the end of a text of sixteen or more are
// read as the last sixteen bytes, the ones before base left out.
template <bool Shape> unsigned MarkedBytes(const char* text, int base, int end) {
#if defined(__SSE2__)
    if (end - base >= kMaskSpan) {
        return MarkedSixteen<Shape>(text + base);
    }
    if (end >= kMaskSpan) {
        return MarkedSixteen<Shape>(text + end - kMaskSpan) >> (kMaskSpan - (end - base));
    }
#endif
    const int count = std::min(kMaskSpan, end - base);
    unsigned mask = 0;
    for (int k = 0; k < count; ++k) {
        mask |= IsMarked<Shape>(text[base + k]) ? 1u << k : 0u;
    }
    return mask;
}

int StrictShapeScore(const LineShape& shape, int indent, int pageWidth, int justified) {
    const int wideRuns = justified ? shape.runsOf5 : shape.runsOf3;
    int score = 0;
    if (indent > 20) {
        score = 2;
    }
    if (indent > pageWidth / 3) {
        score = 3;
    }
    if (indent > pageWidth / 2) {
        score = 4;
    }
    if (justified ? shape.runsOf4 >= 2 : shape.runsOf2 >= 3) {
        score = 3;
    }
    if (wideRuns >= 2) {
        score = 5;
    }
    if (shape.rules >= 3) {
        score = 6;
    }
    if (justified ? shape.runsOf4 >= 3 : shape.runsOf2 >= 4) {
        score = 7;
    }
    if (wideRuns >= 2 || shape.longest >= 3) {
        score = 7;
    }
    return score;
}

int OrdinaryShapeScore(const LineShape& shape, int indent, int pageWidth, int justified) {
    int score = 0;
    if (indent > 20 || indent > pageWidth / 3) {
        score = 1;
    }
    if (indent > pageWidth / 2) {
        score = 2;
    }
    if (justified) {
        if (shape.runsOf4 >= 3 || shape.runsOf5 >= 2) {
            score = 3;
        }
        if (shape.runsOf5 >= 5) {
            score = 7;
        }
    } else {
        if (shape.runsOf2 >= 4 || shape.runsOf3 >= 2) {
            score = 3;
        }
        if (shape.runsOf2 >= 5) {
            score = 7;
        }
    }
    if ((justified ? shape.runsOf5 : shape.runsOf3) >= 3 || shape.rules >= 4) {
        score = 7;
    }
    if (shape.longest >= 6) {
        score = 9;
    }
    return score;
}

} // namespace

BlankAlignment MeasureBlankAlignment(const char* text, const char* other) {
    BlankAlignment alignment;
    if (text == nullptr || other == nullptr || *text == '\0') {
        return alignment;
    }
    // Only the columns both texts reach are compared. A blank that goes on a
    // run counts only where the other text has its first blank.
    const std::size_t textLength = std::strlen(text);
    const int length = static_cast<int>(strnlen(other, textLength));
    const void* blank = std::memchr(other, ' ', static_cast<std::size_t>(length));
    const int firstOtherBlank =
        blank != nullptr ? static_cast<int>(static_cast<const char*>(blank) - other) : length;
    for (int base = 0; base < length; base += kMaskSpan) {
        for (unsigned mask = MarkedBytes<false>(text, base, length); mask != 0; mask &= mask - 1) {
            const int i = base + std::countr_zero(mask);
            if (i == 0 || text[i - 1] != ' ') {
                ++alignment.runs;
                alignment.aligned += other[i] == ' ' ? 1 : 0;
            } else if (i == firstOtherBlank) {
                ++alignment.aligned;
            }
        }
    }
    return alignment;
}

namespace {

// Counts the run of blanks at text[i] into shape; the run ends before the
// end of the trimmed text. Returns the position after the run.
int CountBlankRun(const char* text, int i, LineShape& shape) {
    int run = 1;
    while (text[i + run] == ' ') {
        ++run;
    }
    shape.runsOf2 += run >= 2 ? 1 : 0;
    shape.runsOf3 += run >= 3 ? 1 : 0;
    shape.runsOf4 += run >= 4 ? 1 : 0;
    shape.runsOf5 += run >= 5 ? 1 : 0;
    shape.longest = std::max(shape.longest, run);
    return i + run;
}

// Counts the rule character text[i] of the trimmed text [begin, end).
void CountRuleCharacter(const char* text, int i, int begin, int end, LineShape& shape) {
    const char c = text[i];
    if (c == '|') {
        ++shape.rules;
    } else if (c == '+') {
        shape.rules += i + 1 < end && text[i + 1] != '+' ? 1 : 0;
    }
    if (i > begin && IsRulePair(text[i - 1], c)) {
        ++shape.rules;
    }
}

} // namespace

void MeasureLineShape(const char* text, LineShape& shape) {
    shape = LineShape();
    if (text == nullptr) {
        return;
    }
    int begin = 0;
    int end = static_cast<int>(std::strlen(text));
    TrimBlanksAndTabs(text, begin, end);
    // Every other character ends a run of blanks, so a run is all the
    // blanks in a row; the trimmed text ends in no blank, so each run ends
    // inside it.
    int base = begin;
    while (base < end) {
        const int span = std::min(kMaskSpan, end - base);
        int next = base;
        for (unsigned mask = MarkedBytes<true>(text, base, end); mask != 0;) {
            const int i = base + std::countr_zero(mask);
            if (text[i] == ' ') {
                next = CountBlankRun(text, i, shape);
            } else {
                CountRuleCharacter(text, i, begin, end, shape);
                next = i + 1;
            }
            mask = next - base >= span ? 0 : mask & (~0u << (next - base));
        }
        base = std::max(base + span, next);
    }
}

int ScoreLineShape(const LineShape& shape, int indent, int pageWidth, int justified, int mode) {
    return mode == 1 ? StrictShapeScore(shape, indent, pageWidth, justified)
                     : OrdinaryShapeScore(shape, indent, pageWidth, justified);
}

} // namespace vpg
