#pragma once

namespace vpg {

class FC;
class String;

// Escapes a text in place for RTF-like output: every backslash doubled,
// '{' and '}' as \'7b and \'7d. A text that already holds a doubled
// backslash or one of those escapes is left alone, so a text is escaped at
// most once.
void EscapeRtfText(FC& fc, String& text);

} // namespace vpg
