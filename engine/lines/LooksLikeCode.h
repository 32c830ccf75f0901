#pragma once

namespace vpg {

class SourceLine;
class String;

// 1 when the text reads as a line of program source, else 0. scratch is a
// line whose work string holds a trimmed copy of a text that needs one. The
// plain form (strict 0) judges a line's output text during the
// classification; the strict form judges the analysis text of lines around
// a pre-formatted region and adds the weaker signs of code.
int LooksLikeCode(SourceLine& scratch, const String& text, int strict);

} // namespace vpg
