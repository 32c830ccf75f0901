#pragma once

#include "foundation/String.h"

namespace vpg {

// 1 when the line, which holds neither a colon nor a double quote, is one of
// the section headers of a policy file (any case, the whole line) or holds
// "-----"; the readers of policy files and their kin pass over such lines.
int IsPolicySectionHeader(const String& line);

} // namespace vpg
