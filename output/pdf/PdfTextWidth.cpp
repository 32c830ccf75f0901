#include "output/pdf/PdfTextWidth.h"

#include "foundation/TextWidth.h"

namespace vpg {

int PdfTextWidth(const char* text, int fixedPitch, int fontRow, int size) {
    long long width = TextWidth(text, fixedPitch, 0, 0, 0, 0, fontRow);
    return static_cast<int>(width * size / 1000);
}

} // namespace vpg
