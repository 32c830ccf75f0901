#pragma once

#include <cstddef>

namespace vpg {

// The program's icon as SVG text, from ui/velupage.svg (generated at build time).
extern const char kProgramIconSvg[];
extern const std::size_t kProgramIconSvgSize;

} // namespace vpg
