#pragma once

#include "foundation/String.h"

namespace vpg {

// Today's date as day-month-year, "1-Jan-2007", from the program's clock. 1.
int TodayString(String& out);

// A number given as one large value written as a dotted quad
// ("192.168.1.1"); 0 and an empty text when its top part is not 1-511.
int FormatDottedQuad(double value, String& out);

// A number of centimetres given as text, in twips (rounded); 0 when the
// text holds no number or the result is out of range, *out then unchanged.
int CentimetresToTwips(const String& text, int* out);

} // namespace vpg
