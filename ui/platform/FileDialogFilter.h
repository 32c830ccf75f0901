#pragma once

#include <string>
#include <string_view>

namespace vpg {

// A file-dialog filter of the dialogs' texts ("Log files (*.log)|*.log|All
// files (*.*)|*.*|") in the form the toolkit takes: empty items (the closing
// "|") and a description without patterns dropped, "*.*" written "*", and
// each letter of a pattern matched in either case ("*.[lL][oO][gG]").
std::string ConvertFileDialogFilter(std::string_view filter);

// The last description and pattern of a filter in the dialogs' form, with
// its closing "|" ("All files (*.*)|*.*|"); the whole filter when it has
// fewer than two items.
std::string LastFilterItem(std::string_view filter);

} // namespace vpg
