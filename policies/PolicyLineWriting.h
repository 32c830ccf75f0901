#pragma once

#include "foundation/String.h"

namespace vpg {

class AlignmentPolicy;
class BoolPolicy;
class IntPolicy;
class ListPolicy;
class TextFile;
class TextPolicy;

// A policy line: the name padded with blanks to 42 columns (a name of 41
// characters gets one blank, a longer one two), ": " and the value in the
// policy-file form of its kind. "Minimum font size" with the value 5 gives
// the name, 25 blanks and ": 5".
//
// Each Format function builds the line of one policy and returns 1, or
// returns 0 and leaves line alone when writeAll is 0 and the policy is not
// set. The Write functions send such a line to a policy file.

// The name padded to the value column, and ": ".
void StartPolicyLine(const String& name, String& line);
// The policy-file form of an alignment value.
const char* AlignmentWord(int alignment);
// The policy-file form of a text value: the text, or "(none)" when empty.
const char* TextOrNone(const String& text);

// The decimal value, '-' for negatives.
int FormatIntPolicyLine(int writeAll, const IntPolicy& policy, String& line);
// "(none)" for -1, the value left unset; every other value in decimal, so
// that each value reads back as itself.
int FormatIntOrNonePolicyLine(int writeAll, const IntPolicy& policy, String& line);
// "Yes" for any value but 0, "No" for 0.
int FormatBoolPolicyLine(int writeAll, const BoolPolicy& policy, String& line);
// "left", "center", "right", "justified" for 1 to 4, "(none)" otherwise.
int FormatAlignmentPolicyLine(int writeAll, const AlignmentPolicy& policy, String& line);
// The text; "(none)" when it is empty. Text, colour and font policies.
int FormatTextPolicyLine(int writeAll, const TextPolicy& policy, String& line);
// The colour as the colour reader stores it (a name, or '#' and six
// hexadecimal digits), so that it reads back as itself; a text that is no
// colour as it stands; "(none)" when empty.
int FormatColourPolicyLine(int writeAll, const TextPolicy& policy, String& line);
// The chosen word of the choice list ("(none)" for none).
int FormatListPolicyLine(int writeAll, const ListPolicy& policy, String& line);

// Write the policy's line (as the Format function of the kind builds it) to
// the writer, when the policy gets one.
void WriteIntPolicyLine(TextFile& writer, int writeAll, const IntPolicy& policy);
void WriteIntOrNonePolicyLine(TextFile& writer, int writeAll, const IntPolicy& policy);
void WriteBoolPolicyLine(TextFile& writer, int writeAll, const BoolPolicy& policy);
void WriteAlignmentPolicyLine(TextFile& writer, int writeAll, const AlignmentPolicy& policy);
void WriteTextPolicyLine(TextFile& writer, int writeAll, const TextPolicy& policy);
void WriteColourPolicyLine(TextFile& writer, int writeAll, const TextPolicy& policy);
void WriteListPolicyLine(TextFile& writer, int writeAll, const ListPolicy& policy);

} // namespace vpg
