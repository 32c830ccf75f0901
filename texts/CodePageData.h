#pragma once

#include <cstdint>

namespace vpg {

// The character (Unicode code point) of every byte of the two 8-bit code
// pages the texts are stored in; U+FFFD for a byte the code page leaves
// undefined. The generator of the language data reads them backwards.
extern const std::uint16_t kWindows1252Characters[256];
extern const std::uint16_t kWindows1251Characters[256];

} // namespace vpg
