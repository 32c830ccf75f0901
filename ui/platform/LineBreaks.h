#pragma once

#include <string>
#include <string_view>

namespace vpg {

// The text with every line break in the forms the dialogs' texts use
// ("\r\r\n", "\r\n", "\n\r", a lone "\r") turned into one "\n".
std::string NormaliseLineBreaks(std::string_view text);

} // namespace vpg
