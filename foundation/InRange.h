#pragma once

namespace vpg {

// Whether value lies in low..high, both included.
constexpr bool InRange(int value, int low, int high) {
    return value >= low && value <= high;
}

} // namespace vpg
