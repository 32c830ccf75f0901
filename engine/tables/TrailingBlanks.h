#pragma once

namespace vpg {

class String;

// Removes the blanks and tabs at the end of a text; a text of nothing else
// becomes empty.
void TrimTrailingBlanks(String& text);

} // namespace vpg
