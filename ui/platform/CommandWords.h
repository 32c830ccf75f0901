#pragma once

#include <string>
#include <string_view>

namespace vpg {

// A file name as one word of a command, so that StartProgram's splitting
// gives it back whole: blanks, tabs, line feeds, quotes and backslashes are
// each escaped with a backslash; other bytes stay as they are.
std::string QuoteCommandWord(std::string_view word);

} // namespace vpg
