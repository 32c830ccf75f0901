#include "foundation/TextWidth.h"

#include "foundation/String.h"
#include "output/pdf/StandardFontMetrics.h"

#include <climits>
#include <cstring>

namespace vpg {

namespace {

// An entity counts as one '&' when its ';' lies at most this far after the '&'.
constexpr int kLongestEntity = 7;

const FontMetrics& ChooseRow(int bold, int italic, int fontRow) {
    const StandardFontMetrics& table = StandardFontMetrics::Get();
    if (fontRow < 0 || fontRow >= table.GetCount()) {
        fontRow = (bold ? 1 : 0) + (italic ? 2 : 0);
    }
    return *table.pGetFont(fontRow);
}

// The length of the entity that begins at the '&' of text, 0 when the text
// there is no entity: the scan stops at the first blank, ';' or the end.
int EntityLength(const char* text) {
    for (int i = 1; i <= kLongestEntity; ++i) {
        if (text[i] == ';') {
            return i + 1;
        }
        if (text[i] == ' ' || text[i] == '\0') {
            return 0;
        }
    }
    return 0;
}

// The integer part of a width, kept within the range of int so that a text
// of millions of characters cannot overflow.
int IntegerPart(double width) {
    if (width >= INT_MAX) {
        return INT_MAX;
    }
    if (width <= INT_MIN) {
        return INT_MIN;
    }
    return static_cast<int>(width);
}

// Applies the extra width in percent to a width in twips.
int Widen(int twips, int extraPercent) {
    if (extraPercent == 0) {
        return twips;
    }
    return IntegerPart((extraPercent + 100) * 0.01 * twips);
}

} // namespace

long long PlainTextWidth(const char* text, int length, int fixedPitch, int fontRow) {
    if (fixedPitch) {
        return static_cast<long long>(length) * kFixedPitchWidth;
    }
    const FontMetrics& font = ChooseRow(0, 0, fontRow);
    long long width = 0;
    for (int i = 0; i < length; ++i) {
        width += font.GetMeasuredWidth(static_cast<unsigned char>(text[i]));
    }
    return width;
}

int TextWidth(const char* text, int fixedPitch, int bold, int italic, int entities, int kerning,
              int fontRow) {
    if (text == nullptr) {
        return 0;
    }
    if (fixedPitch) {
        return IntegerPart(static_cast<double>(std::strlen(text)) * kFixedPitchWidth);
    }
    const FontMetrics& font = ChooseRow(bold, italic, fontRow);
    long long width = 0;
    for (const char* p = text; *p != '\0'; ++p) {
        unsigned char c = static_cast<unsigned char>(*p);
        width += font.GetMeasuredWidth(c);
        if (entities && c == '&') {
            int length = EntityLength(p);
            if (length > 0) {
                p += length - 1;
                continue;
            }
        }
        if (kerning && p[1] != '\0') {
            width += font.GetKerning(c, static_cast<unsigned char>(p[1]));
        }
    }
    return IntegerPart(static_cast<double>(width));
}

int TextWidthTwips(const char* text, int pointSize, int extraPercent, int fixedPitch, int bold,
                   int italic, int entities) {
    int width = TextWidth(text, fixedPitch, bold, italic, entities, 1, -1);
    int twips = IntegerPart(pointSize * static_cast<double>(width) * 0.02);
    twips = Widen(twips, extraPercent);
    return IntegerPart(twips * 1.02);
}

int TextWidthPoints(const char* text, int pointSize, int extraPercent, int fixedPitch, int bold,
                    int italic, int entities) {
    return TextWidthTwips(text, pointSize, extraPercent, fixedPitch, bold, italic, entities) / 20 +
           1;
}

int StringWidthTwips(int proportional, const String& text, int pointSize, int extraPercent) {
    if (proportional) {
        return TextWidthTwips(text.GetText(), pointSize, extraPercent, 0, 0, 0, 0);
    }
    int twips = IntegerPart(static_cast<double>(text.GetLength()) * pointSize * 500 * 0.02);
    return Widen(twips, extraPercent);
}

int StringWidthPoints(const String& text, int pointSize, int extraPercent, int fixedPitch, int bold,
                      int italic, int entities) {
    return TextWidthPoints(text.GetText(), pointSize, extraPercent, fixedPitch, bold, italic,
                           entities);
}

} // namespace vpg
