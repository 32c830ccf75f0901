#pragma once

#include "foundation/String.h"

namespace vpg {

class FC;
class SourceLine;
class TagWorkArea;

// Readers of argument n (1-based) of an argument list made by the tag parser
// (its first character is the delimiter). A reader with a default gives the
// default for a missing argument or one that does not read, and succeeds; a
// reader without one fails. The work area is the context's tag work area.

// The argument as text: an opening and a closing double quote removed, a
// doubled double quote read as one. An empty argument gives the default
// (with useDefault; empty when defaultText is null) or fails with out empty.
int GetTagArgumentText(FC& policies, TagWorkArea& workArea, const String& arguments, int n,
                       String& out, int useDefault, const char* defaultText);
int GetTagArgumentOr(FC& policies, TagWorkArea& workArea, const String& arguments, int n,
                     String& out, const char* defaultText);
int GetTagArgument(FC& policies, TagWorkArea& workArea, const String& arguments, int n,
                   String& out);

// The argument as a signed decimal number; a "name=" in front of it is
// skipped. out is -1 when the reader fails.
int ReadTagNumber(FC& policies, TagWorkArea& workArea, const String& arguments, int n, int& out,
                  int useDefault, int defaultValue);
int GetTagNumberOr(FC& policies, TagWorkArea& workArea, const String& arguments, int n, int& out,
                   int defaultValue);
int GetTagNumber(FC& policies, TagWorkArea& workArea, const String& arguments, int n, int& out);

// The argument as a real number, else the default; always 1.
int GetTagRealOr(FC& policies, TagWorkArea& workArea, const String& arguments, int n, double& out,
                 double defaultValue);

// The argument's first letter as a horizontal alignment code (L 1, C 2,
// R 3, J 4) or a vertical one (T 1, B 2, C 3), either case. Another letter
// is reported as a TAG ERROR; an empty argument is silent. out is 0 when the
// reader fails.
int ReadTagAlignment(FC& policies, TagWorkArea& workArea, const String& arguments, int n, int& out,
                     int useDefault, int defaultValue);
int GetTagAlignment(FC& policies, TagWorkArea& workArea, const String& arguments, int n, int& out);
int ReadTagVerticalAlignment(FC& policies, TagWorkArea& workArea, const String& arguments, int n,
                             int& out, int useDefault, int defaultValue);
int GetTagVerticalAlignment(FC& policies, TagWorkArea& workArea, const String& arguments, int n,
                            int& out);

// "TAG ERROR: Failed to parse", the argument number when n > 0, and the tag
// name with its argument list as stored, at level 10: through the line when
// one is given, else through the policy set.
void ReportTagParseError(FC& policies, SourceLine* line, const String& name,
                         const String& arguments, int n);

} // namespace vpg
