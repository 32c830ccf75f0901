/*
 * Each copy reads the source through its getter and writes dest through its setter, value first
 * and flags after; the two conditional copies share one helper for the flag step.
 */
#include "policies/PolicyCopying.h"

#include "policies/IntPolicy.h"
#include "policies/TextPolicy.h"

namespace vpg {
namespace {

// Taking the base type lets one body serve both the int and the text kinds.
void CopyFlagsIfAsked(int copyFlags, PolicyValue& dest, const PolicyValue& source) {
    if (copyFlags) {
        dest.SetSetFlag(source.IsSet());
        dest.SetRuleSetFlag(source.HasRuleSetValue());
    }
}

} // namespace

void CopyIntPolicyValue(IntPolicy& dest, const IntPolicy& source) {
    dest.SetValue(source.GetValue());
    dest.SetSetFlag(source.IsSet());
}

void CopyTextPolicyValue(TextPolicy& dest, const TextPolicy& source) {
    dest.SetText(source.GetText());
    dest.SetSetFlag(source.IsSet());
}

void CopyIntPolicyIfSet(int copyFlags, IntPolicy& dest, const IntPolicy& source) {
    // Leaving here keeps dest as it was, value and flags alike, whatever copyFlags says.
    if (!source.IsSet()) {
        return;
    }
    dest.SetValue(source.GetValue());
    CopyFlagsIfAsked(copyFlags, dest, source);
}

void CopyTextPolicyIfSet(int copyFlags, TextPolicy& dest, const TextPolicy& source) {
    if (!source.IsSet()) {
        return;
    }
    dest.SetText(source.GetText());
    CopyFlagsIfAsked(copyFlags, dest, source);
}

} // namespace vpg
