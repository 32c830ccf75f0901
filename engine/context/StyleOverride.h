#pragma once

#include "policies/FontSpec.h"

namespace vpg {

// A style change that a statement asks for: which parts change, the font and
// three further values.
class StyleOverride {
public:
    StyleOverride() { Reset(); }

    void Reset();
    // 1 when any change flag is on.
    int IsSet() const;
    void CopyFrom(const StyleOverride& other);

    int changes[4];
    FontSpec font;
    int firstValue;
    int secondValue;
    int thirdValue;
};

} // namespace vpg
