#pragma once

namespace vpg {

class FC;
class String;
class TagWorkArea;

// Argument n (1-based) of a tag's argument list (its first character is the
// delimiter): a last and a first double quote removed and doubled double
// quotes made one. An empty argument gives the default with useDefault (an
// absent default: empty) and 1, else out empty and 0.
int GetTagArgumentText(FC& fc, TagWorkArea& workArea, const String& list, int n, String& out,
                       int useDefault, const char* defaultText);

} // namespace vpg
