/*
 * Translates between the index a list policy stores and the word it stands for, reading the
 * policy's current choices each time.
 */
#include "policies/ListChoices.h"

#include "policies/ListPolicy.h"

namespace vpg {

int FormatListChoice(const ListPolicy& policy, int index, String& out) {
    out = "(none)";
    if (index == -1) {
        return 1;
    }
    if (index <= 0) {
        return 0;
    }
    String field;
    if (!policy.GetChoices().GetField(index, ',', field)) {
        return 0;
    }
    out = field;
    return 1;
}

int FindListChoice(const ListPolicy& policy, const String& word, int& index) {
    index = -1;
    String sought(word);
    sought.Trim(0, nullptr);
    sought.CollapseBlanks();
    String field;
    // The search ends at the first missing field. In "A3,A4,A5" the word "a4" gives index 2.
    for (int n = 1; policy.GetChoices().GetField(n, ',', field); ++n) {
        field.CollapseBlanks();
        if (field.Equals(sought, 0, 0)) {
            index = n;
            return 1;
        }
    }
    return 0;
}

} // namespace vpg
