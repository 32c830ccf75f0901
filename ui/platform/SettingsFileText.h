#pragma once

#include <string>
#include <string_view>

namespace vpg {

// A settings file's text made safe for the settings store's reader: every
// line that is not empty, a comment (';' or '#'), a group header
// ("[Dialogs/Status]") or a setting ("Left=-1 ") is left out and counted,
// and so is every setting under a header that was left out (it would land
// in the wrong group). Line ends are "\n" ("\r\n" and a lone "\r" read as
// one); a backslash that does not start one of the reader's escapes (\n \r
// \t \\ \") is doubled, so that it reads as itself.
struct CheckedSettingsText {
    std::string text;
    int skippedLines = 0;
};

CheckedSettingsText CheckSettingsText(std::string_view raw);

} // namespace vpg
