#pragma once

namespace vpg {

// Heading levels 1 to 6.
inline constexpr int kHeadingLevels = 6;

// The level 1-6 of a heading type: the last digit of 101-106, 111-116,
// 131-136 and 151-156; 2 for 120, 121 and 250; 0 for any other code.
int GetHeadingLevel(int type);

} // namespace vpg
