#pragma once

#include <string>
#include <string_view>

namespace vpg {

// The texts of the program's tables in UTF-8, for the desktop: each entry is
// converted from the code page it was filled or imported in, and its line
// breaks ("\n\r", "\r\n" or a lone "\r") become "\n". A menu text also has
// its tabs turned into blanks. Lookups as in TextTables.h ("???" outside a
// table, the no-tool-tip text for a control without an entry).
std::string MessageUtf8(int index);
std::string UiTextUtf8(int index);
std::string ToolTipUtf8(int controlId);
std::string MenuTextUtf8(int index);

// Replaces the first occurrence of the placeholder ("xxxxxx", "ffffff",
// "hhhhhh", "ccc", "url", "nnn", "ZZPRODZZ") in the UTF-8 text by the value;
// a text without it comes back unchanged. Nothing in the value is read as a
// placeholder or a format.
std::string FillPlaceholder(std::string text, std::string_view placeholder, std::string_view value);

// A file name (any bytes) as UTF-8 for display: its well-formed UTF-8
// sequences kept, every other byte U+FFFD.
std::string FileNameUtf8(std::string_view bytes);

} // namespace vpg
