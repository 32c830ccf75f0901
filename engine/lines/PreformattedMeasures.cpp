#include "engine/lines/PreformattedMeasures.h"

#include "foundation/LineStatistics.h"

#include <cstring>

namespace vpg {

bool PreformattedMeasures::Take(const String& text, String& copy, bool& valid) {
    if (valid && copy.GetLength() == text.GetLength() &&
        std::memcmp(copy.GetText(), text.GetText(), static_cast<std::size_t>(text.GetLength())) ==
            0) {
        return false;
    }
    copy.AssignBytes(text.GetText(), text.GetLength());
    valid = true;
    return true;
}

const LineShape& PreformattedMeasures::GetShape(const String& tagText) {
    if (Take(tagText, shapeText_, shapeValid_)) {
        MeasureLineShape(tagText.GetText(), shape_);
    }
    return shape_;
}

void PreformattedMeasures::GetAlignment(const String& text, const String& otherText, double& ratio,
                                        int& runs) {
    const bool textChanged = Take(text, alignedText_, alignedTextValid_);
    const bool otherChanged = Take(otherText, alignedOther_, alignedOtherValid_);
    if (textChanged || otherChanged) {
        MeasureBlankAlignment(text.GetText(), otherText.GetText(), ratio_, runs_);
    }
    ratio = ratio_;
    runs = runs_;
}

int PreformattedMeasures::IsOtherSymbolLine(const String& otherText) {
    if (Take(otherText, symbolText_, symbolValid_)) {
        symbol_ = IsSymbolLine(otherText.GetText());
    }
    return symbol_;
}

} // namespace vpg
