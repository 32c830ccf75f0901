#pragma once

namespace vpg {

class IntPolicy;
class TextPolicy;

// Copying between two policies of one kind. The int-like kinds (integer,
// yes/no, alignment, list) copy the int (a list its index, never its choice
// list); the text-like kinds (text, colour, font) copy the text.

// The current value and the set flag; the rule-set flag is not copied.
void CopyIntPolicyValue(IntPolicy& dest, const IntPolicy& source);
void CopyTextPolicyValue(TextPolicy& dest, const TextPolicy& source);

// Nothing unless the source is set; then its value, and with copyFlags also
// its set flag and its rule-set flag.
void CopyIntPolicyIfSet(int copyFlags, IntPolicy& dest, const IntPolicy& source);
void CopyTextPolicyIfSet(int copyFlags, TextPolicy& dest, const TextPolicy& source);

} // namespace vpg
