#pragma once

namespace vpg {

class Context;
class FC;
class String;

// Encodes the characters that have entities in a text, in place, for
// HTML-like output (output type 0) only; nothing for a double-byte input or
// when the character set allows no entities.
void EncodeEntities(FC& fc, Context& context, String& text);

// Escapes a text in place for RTF-like output: every backslash doubled,
// '{' and '}' as \'7b and \'7d. A text that already holds a doubled
// backslash or one of those escapes is left alone, so a text is escaped at
// most once.
void EscapeRtfText(FC& fc, String& text);

} // namespace vpg
