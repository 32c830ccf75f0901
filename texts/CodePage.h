#pragma once

#include <string>
#include <string_view>

namespace vpg {

// The encoding of the bytes of a text-table entry: the 8-bit code page of the
// language it was filled in, or UTF-8 for a text imported from a UTF-8 file.
enum class CodePage { Windows1252, Windows1251, Utf8 };

// The UTF-8 form of bytes in the code page. An 8-bit code page converts every
// byte through its table, a byte it leaves undefined becoming U+FFFD; a UTF-8
// text keeps its well-formed sequences and every other byte becomes U+FFFD.
// No byte is ever dropped.
std::string ToUtf8(std::string_view bytes, CodePage codePage);

// A text of no known encoding (an engine message, a file name) in UTF-8: its
// well-formed UTF-8 sequences kept, every other byte read in the 8-bit code
// page.
std::string MixedTextToUtf8(std::string_view bytes, CodePage eightBitCodePage);

} // namespace vpg
