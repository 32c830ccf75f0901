#include "output/pdf/PdfTextWidth.h"

#include "foundation/TextWidth.h"

namespace vpg {

int PdfTextWidth(const char* text, int fixedPitch, int fontRow, int size) {
    long long width = TextWidth(text, fixedPitch, 0, 0, 0, 0, fontRow);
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
