#pragma once

namespace vpg {

inline constexpr int kMonthNameLanguages = 9;

// The twelve month names of each interface language (codes 1-9 at index
// 0-8), each list in two halves, every name followed by ','; Windows-1252,
// the Russian names Windows-1251.
extern const char* const kMonthNameHalves[kMonthNameLanguages][2];

} // namespace vpg
