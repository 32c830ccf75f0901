#include "output/pdf/PdfTextWidth.h"

#include "foundation/TextWidth.h"

#include <algorithm>
#include <climits>
#include <cstring>

namespace vpg {

int PdfTextWidth(const char* text, int fixedPitch, int fontRow, int size) {
    if (text == nullptr) {
        return 0;
    }
    const int length = static_cast<int>(std::strlen(text));
    return PdfScaledWidth(PlainTextWidth(text, length, fixedPitch, fontRow), size);
}

int PdfScaledWidth(long long unscaled, int size) {
    // A width beyond the largest int counts as the largest int, as a
    // measure in int would hold it: a sum of parts is held there too.
    long long width = std::min<long long>(unscaled, INT_MAX);
    return static_cast<int>(width * size / 1000);
}

int FitFixedPitchSize(int width, int length) {
    constexpr int kCourierWidth = 600; // thousandths of the size
    int size = static_cast<int>(width * 10.0 / (length * 6.0) + 0.25);
    while (size > 0 && static_cast<long long>(length) * kCourierWidth * size / 1000 > width) {
        --size;
    }
    return size;
}

} // namespace vpg
