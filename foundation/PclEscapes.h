#pragma once

#include "foundation/ReportHook.h"
#include "foundation/String.h"

namespace vpg {

// Counts, reports and optionally removes the PCL printer escape sequences of
// a text. input is copied to output at the end (both may be the same string).
// Each recognised sequence raises *counter (counter may be NULL). An unknown
// one is reported through hook as
//     Unknown PCL Code "Esc <body>"
// at level 7; the hook's owner drops it during the analysis and contents
// passes. With remove, every sequence (known or not) is removed, the page
// eject "&l0H" leaving a form feed in its place.
int StripPclEscapes(const ReportHook& hook, const String& input, String& output, int remove,
                    int* counter);

} // namespace vpg
