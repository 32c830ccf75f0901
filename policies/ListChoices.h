#pragma once

#include "foundation/String.h"

namespace vpg {

class ListPolicy;

// The word of the current choice list at the 1-based index in out: 1, or
// "(none)" and 1 for the index -1 (no choice); "(none)" and 0 for any other
// index that is not in the list.
int FormatListChoice(const ListPolicy& policy, int index, String& out);

// The 1-based position of word in the current choice list: the word, trimmed
// and with runs of blanks collapsed, is compared without regard to ASCII case
// with each blank-collapsed field. 1, or 0 with index -1 when no field equals.
int FindListChoice(const ListPolicy& policy, const String& word, int& index);

} // namespace vpg
