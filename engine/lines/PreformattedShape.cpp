#include "engine/lines/PreformattedShape.h"

#include "foundation/Ascii.h"

#include <algorithm>
#include <cstring>

namespace vpg {

namespace {

bool IsRulePair(char a, char b) {
    return a == b && (a == '|' || a == '-' || a == '=');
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
    int aligned = 0;
    bool otherHadBlank = false;
    for (int i = 0; text[i] != '\0' && other[i] != '\0'; ++i) {
        const bool otherBlank = other[i] == ' ';
        if (text[i] == ' ') {
            if (i == 0 || text[i - 1] != ' ') {
                ++runs;
                aligned += otherBlank ? 1 : 0;
            } else if (!otherHadBlank && otherBlank) {
                ++aligned;
            }
        }
        otherHadBlank = otherHadBlank || otherBlank;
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
    int run = 0;
    for (int i = begin; i < end; ++i) {
        const char c = text[i];
        switch (c) {
        case ' ':
            ++run;
            shape.runsOf2 += run == 2 ? 1 : 0;
            shape.runsOf3 += run == 3 ? 1 : 0;
            shape.runsOf4 += run == 4 ? 1 : 0;
            shape.runsOf5 += run == 5 ? 1 : 0;
            shape.longest = std::max(shape.longest, run);
            continue;
        case '|':
            ++shape.rules;
            break;
        case '+':
            shape.rules += i + 1 < end && text[i + 1] != '+' ? 1 : 0;
            break;
        case '-':
        case '=':
            break;
        default:
            run = 0;
            continue;
        }
        if (i > begin && IsRulePair(text[i - 1], c)) {
            ++shape.rules;
        }
        run = 0;
    }
}

int ScoreLineShape(const LineShape& shape, int indent, int pageWidth, int justified, int mode) {
    return mode == 1 ? StrictShapeScore(shape, indent, pageWidth, justified)
                     : OrdinaryShapeScore(shape, indent, pageWidth, justified);
}

} // namespace vpg
