#include "engine/lines/PreformattedShape.h"

#include "foundation/Ascii.h"

#include <algorithm>
#include <cstring>

namespace vpg {

namespace {

bool IsRulePair(char a, char b) {
    return a == b && (a == '|' || a == '-' || a == '=');
}

// The characters that the shape measure looks at: blanks, the rule
// characters and the terminating zero. Any other character ends a run of
// blanks and is passed over.
constexpr unsigned char kShapeOther = 0;
constexpr unsigned char kShapeMarked = 1;

struct ShapeKinds {
    unsigned char of[256] = {};

    ShapeKinds() {
        for (const char c : {'\0', ' ', '|', '+', '-', '='}) {
            of[static_cast<unsigned char>(c)] = kShapeMarked;
        }
    }
};

const ShapeKinds& Kinds() {
    static const ShapeKinds kinds;
    return kinds;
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

void MeasureBlankAlignment(const char* text, const char* other, double& ratio, int& runs) {
    ratio = 0;
    runs = 0;
    if (text == nullptr || other == nullptr || *text == '\0') {
        return;
    }
    // Only the columns both texts reach are compared. A blank that goes on a
    // run counts only where the other text has its first blank.
    const std::size_t textLength = std::strlen(text);
    const int length = static_cast<int>(strnlen(other, textLength));
    const void* blank = std::memchr(other, ' ', static_cast<std::size_t>(length));
    const int firstOtherBlank =
        blank != nullptr ? static_cast<int>(static_cast<const char*>(blank) - other) : length;
    int aligned = 0;
    for (int i = 0; i < length; ++i) {
        if (text[i] != ' ') {
            continue;
        }
        if (i == 0 || text[i - 1] != ' ') {
            ++runs;
            aligned += other[i] == ' ' ? 1 : 0;
        } else if (i == firstOtherBlank) {
            ++aligned;
        }
    }
    ratio = runs > 0 ? static_cast<double>(aligned) / runs : 0;
}

void MeasureLineShape(const char* text, LineShape& shape) {
    shape = LineShape();
    if (text == nullptr) {
        return;
    }
    int begin = 0;
    int end = static_cast<int>(std::strlen(text));
    while (begin < end && IsBlankOrTab(text[begin])) {
        ++begin;
    }
    while (end > begin && IsBlankOrTab(text[end - 1])) {
        --end;
    }
    const ShapeKinds& kinds = Kinds();
    int i = begin;
    for (;;) {
        // Past the end of the trimmed text come only blanks, tabs and the
        // terminating zero: the skip stops at a blank or the zero.
        while (kinds.of[static_cast<unsigned char>(text[i])] == kShapeOther) {
            ++i;
        }
        if (i >= end) {
            break;
        }
        const char c = text[i];
        if (c == ' ') {
            // The trimmed text ends in neither a blank nor a tab: every run
            // of blanks ends inside it.
            int run = 1;
            while (text[i + run] == ' ') {
                ++run;
            }
            shape.runsOf2 += run >= 2 ? 1 : 0;
            shape.runsOf3 += run >= 3 ? 1 : 0;
            shape.runsOf4 += run >= 4 ? 1 : 0;
            shape.runsOf5 += run >= 5 ? 1 : 0;
            shape.longest = std::max(shape.longest, run);
            i += run;
            continue;
        }
        if (c == '|') {
            ++shape.rules;
        } else if (c == '+') {
            shape.rules += i + 1 < end && text[i + 1] != '+' ? 1 : 0;
        }
        if (i > begin && IsRulePair(text[i - 1], c)) {
            ++shape.rules;
        }
        ++i;
    }
}

int ScoreLineShape(const LineShape& shape, int indent, int pageWidth, int justified, int mode) {
    return mode == 1 ? StrictShapeScore(shape, indent, pageWidth, justified)
                     : OrdinaryShapeScore(shape, indent, pageWidth, justified);
}

} // namespace vpg
