/*
 * Resets, tests and copies a style change. IsSet looks at the four change flags alone, so a font
 * or value without a flag counts as no change. At rest firstValue is -1, the others 0.
 */
#include "engine/context/StyleOverride.h"

namespace vpg {

void StyleOverride::Reset() {
    for (int& change : changes) {
        change = 0;
    }
    font.Reset();
    firstValue = -1;
    secondValue = 0;
    thirdValue = 0;
}

int StyleOverride::IsSet() const {
    for (int change : changes) {
        if (change != 0) {
            return 1;
        }
    }
    return 0;
}

void StyleOverride::CopyFrom(const StyleOverride& other) {
    for (int i = 0; i < 4; ++i) {
        changes[i] = other.changes[i];
    }
    font.CopyValues(other.font);
    firstValue = other.firstValue;
    secondValue = other.secondValue;
    thirdValue = other.thirdValue;
}

} // namespace vpg
