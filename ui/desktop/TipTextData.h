#pragma once

namespace vpg {

// The tips of the day, in order; tip n is entry n - 1. The last one closes
// the round and shows no counter.
inline constexpr int kTipCount = 42;
extern const char* const kTipTexts[kTipCount];

} // namespace vpg
