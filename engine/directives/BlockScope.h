#pragma once

namespace vpg {

class FC;
class LinePosition;
class String;

// Page scopes of a block definition.
inline constexpr int kAllPages = 0;
inline constexpr int kOddPagesOnly = 1;
inline constexpr int kEvenPagesOnly = 2;

// Reads the scope words of a block, fragment or variable definition
// (separated by commas, else by blanks): ALL_PAGES, ODD_PAGES_ONLY or
// EVEN_PAGES_ONLY give the page scope; GLOBAL, FROM_NEXT_FOLIO or
// FROM_LAST_FOLIO the folio scope (the global flag, and for FROM_LAST_FOLIO
// the position of the last FOLIO tag before the current one). position
// starts as the line after the current tracker's. 1 when every word was
// understood; otherwise the first failure is appended to message and level
// becomes 10.
int ParseBlockScope(FC& fc, const String& scope, LinePosition& position, int& pageScope,
                    int& globalFlag, String& message, int& level);

} // namespace vpg
