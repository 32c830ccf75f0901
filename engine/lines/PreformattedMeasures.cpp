/*
 * Keeps the results of two line measures and takes them again only when a text has changed.
 * TakeOther has to run before the other two methods, since both measures read the text it stores.
 */
#include "engine/lines/PreformattedMeasures.h"

#include "engine/lines/PreformattedShape.h"
#include "foundation/LineStatistics.h"

#include <cstring>

namespace vpg {

inline bool PreformattedMeasures::Take(const String& text, String& copy, bool& valid) {
    // The valid flag tells an empty text that was taken from a copy that was never filled.
    if (valid && copy.GetLength() == text.GetLength() &&
        std::memcmp(copy.GetText(), text.GetText(), static_cast<std::size_t>(text.GetLength())) ==
            0) {
        return false;
    }
    copy.AssignAllBytes(text);
    valid = true;
    return true;
}

void PreformattedMeasures::TakeOther(const String& otherText) {
    if (Take(otherText, otherText_, otherValid_)) {
        alignmentValid_ = false;
        symbolValid_ = false;
    }
}

void PreformattedMeasures::GetAlignment(const String& text, double& ratio, int& runs) {
    // Take stands first so that it runs even when alignmentValid_ is false; otherwise the new
    // ratio would be kept beside an old text.
    if (Take(text, alignedText_, alignedTextValid_) || !alignmentValid_) {
        MeasureBlankAlignment(text.GetText(), otherText_.GetText(), ratio_, runs_);
        alignmentValid_ = true;
    }
    ratio = ratio_;
    runs = runs_;
}

int PreformattedMeasures::IsOtherSymbolLine() {
    if (!symbolValid_) {
        symbol_ = IsSymbolLine(otherText_);
        symbolValid_ = true;
    }
    return symbol_;
}

} // namespace vpg
