#pragma once

#include "foundation/String.h"

namespace vpg {

class AlignmentPolicy;
class BoolPolicy;
class ColourPolicy;
class FontPolicy;
class IntPolicy;
class ListPolicy;
class PolicyLine;
class TextPolicy;

// Reading a policy line. Every reader does nothing when the line is already
// matched or does not name its policy; otherwise it marks the line matched,
// gives it the policy's category and takes or refuses the value. A taken
// value sets the line's changed flag and the policy's set flag; a refused
// value clears the changed flag and leaves the policy as it was.
//
// A line for a policy that is already set, with the line's report-repeats
// flag on, is refused as a repeat ("POLICY: Ignoring repeated policy
// \name\"), unless the value came from a rule set: then the line's value
// replaces it ("INFO: Ruleset overrided : " and the line). Messages go to the
// line's sink.

// A decimal integer; "(none)" gives -1. When minimum < maximum a number
// outside minimum..maximum is refused with a message.
void ReadIntPolicyLine(PolicyLine& line, IntPolicy& policy, int minimum, int maximum);
// The same within the range that IntPolicyRangeData gives the policy's name.
void ReadRangedIntPolicyLine(PolicyLine& line, IntPolicy& policy);
// "Yes"/"true" or "no"/"false"; anything else is refused with a message.
void ReadBoolPolicyLine(PolicyLine& line, BoolPolicy& policy);
// The value text; "(none)" empties it.
void ReadTextPolicyLine(PolicyLine& line, TextPolicy& policy);
// By the first letter: L left, C center, R right, J justified; "(none)"
// gives 0 and leaves the set flag as it was; any other word is refused.
void ReadAlignmentPolicyLine(PolicyLine& line, AlignmentPolicy& policy);
// A colour name or hexadecimal value, normalised; "(none)" empties it; a
// colour that is not one is refused with a warning.
void ReadColourPolicyLine(PolicyLine& line, ColourPolicy& policy);
// A word of the choice list; "(none)" gives -1; any other word is refused.
void ReadListPolicyLine(PolicyLine& line, ListPolicy& policy);
// A valid font specification; "(none)" empties it; an invalid one is refused
// with a warning.
void ReadFontPolicyLine(PolicyLine& line, FontPolicy& policy);

// When the line is not yet matched and names the policy: marks it matched,
// takes the policy's category and puts the value's policy-file form in out.
void GetIntValueText(PolicyLine& line, const IntPolicy& policy, String& out);
void GetBoolValueText(PolicyLine& line, const BoolPolicy& policy, String& out);
void GetTextValueText(PolicyLine& line, const TextPolicy& policy, String& out);
void GetAlignmentValueText(PolicyLine& line, const AlignmentPolicy& policy, String& out);
// Colour and font policies.
void GetColourValueText(PolicyLine& line, const TextPolicy& policy, String& out);
// The result of FormatListChoice; 0 when the line is not for the policy.
int GetListValueText(PolicyLine& line, const ListPolicy& policy, String& out);

} // namespace vpg
