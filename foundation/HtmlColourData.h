#pragma once

namespace vpg {

// The colour names that colour values may use: the sixteen of HTML 4 and
// "Magenta", with the hexadecimal value that maps back to each name.
struct HtmlColourName {
    const char* name;
    const char* value; // "#rrggbb"; null for "Magenta", to which no value maps
};

inline constexpr int kHtmlColourNameCount = 17;

extern const HtmlColourName kHtmlColourNames[kHtmlColourNameCount];

} // namespace vpg
