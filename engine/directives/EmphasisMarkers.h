#pragma once

namespace vpg {

class Context;
class FC;
class String;

// Escapes a text in place for HTML-like output (entities) or RTF-like output
// (backslashes and braces) while the emphasis markup in it stays as it is;
// the other output types leave the text unchanged.
void ConvertEmphasisMarkers(FC& fc, Context& context, String& text);

} // namespace vpg
