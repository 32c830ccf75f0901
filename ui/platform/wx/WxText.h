#pragma once

#include <wx/string.h>

#include <string>
#include <string_view>

namespace vpg {

// Texts cross into the toolkit here: the dialogs' texts as UTF-8 (line
// breaks in every form the texts use shown as one), file names as the
// file system's bytes, which come back unchanged even when they are not
// UTF-8 (invalid bytes are replaced for display only).
wxString FromUtf8(std::string_view text);
std::string ToUtf8(const wxString& text);
wxString FromFileName(std::string_view name);
std::string ToFileName(const wxString& name);

// A menu item's label: a tab (the toolkit's accelerator mark) shown as a blank.
wxString MenuLabel(std::string_view text);

} // namespace vpg
