#pragma once

#include "policies/PolicyKind.h"

namespace vpg {

class FontPolicy;
class IntPolicy;
class ListPolicy;
class PolicyValue;
class TextPolicy;

// Declaring a policy: category, name, default and current value are stored
// and both flags cleared; id, kind and section number are left alone.

// The integer, yes/no and alignment kinds.
void DefineIntPolicy(IntPolicy& policy, int category, int defaultValue, const char* name);
// The text and colour kinds; a colour default is stored without a check.
void DefineTextPolicy(TextPolicy& policy, int category, const char* defaultText, const char* name);
void DefineListPolicy(ListPolicy& policy, int category, int defaultIndex, const char* name,
                      const char* choiceList);
// The default is kept only when it is a valid font specification; otherwise
// the policy starts (and resets to) empty.
void DefineFontPolicy(FontPolicy& policy, int category, const char* defaultText, const char* name);

// One row of a table of policies as they are declared: kind, category,
// default and name.
struct PolicyRow {
    PolicyKind kind;
    int category;
    PolicyArgument defaultValue;
    const char* name;
};

// Declares the policy (of the row's kind) as the row says; id and section
// number 0.
void DefinePolicyRow(PolicyValue& policy, const PolicyRow& row);

} // namespace vpg
