#pragma once

#include "foundation/String.h"

namespace vpg {

// 1 when a line without a colon is to be reported as missing one: it is not
// "!", holds neither '[' nor ']', is no section header and is no line of the
// heading statistics (" recognised headings", "Heading level", "Contents
// level"). 0 for a line with a colon.
int IsMissingColonReported(const String& text);

// "POLICY: Ignored - Missing colon in \"<text>\"".
String MissingColonMessage(const String& text);

} // namespace vpg
