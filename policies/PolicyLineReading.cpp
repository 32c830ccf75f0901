/*
 * Matches one policy line against one policy at a time, and either stores the line's value in the
 * policy or gives the policy's value back as text. Each reader claims the line first, which tests
 * the name, marks the line matched and settles repeats, then parses the value and takes or refuses
 * it. The getters share the name test but skip the repeat check and leave the policy alone.
 * Results travel in the PolicyLine: once matched is set, later readers pass the line by, so the
 * first policy offered that it names gets it.
 */
#include "policies/PolicyLineReading.h"

#include "foundation/HtmlColours.h"
#include "foundation/MessageSink.h"
#include "policies/AlignmentPolicy.h"
#include "policies/BoolPolicy.h"
#include "policies/CharacterSets.h"
#include "policies/ColourPolicy.h"
#include "policies/FontPolicy.h"
#include "policies/FontSpecification.h"
#include "policies/IntPolicyRangeData.h"
#include "policies/ListChoices.h"
#include "policies/ListPolicy.h"
#include "policies/PolicyLine.h"
#include "policies/PolicyLineWriting.h"

#include <initializer_list>

namespace vpg {
namespace {

constexpr int kPolicyMessageLevel = 10;

constexpr const char* kMissingIntName = "PROGRAM ERROR: Missing Int policy text";
constexpr const char* kMissingBoolName = "PROGRAM ERROR: Missing Bool policy text";
constexpr const char* kMissingTextName = "PROGRAM ERROR: Missing text policy text";

// 1 when the line is not yet matched and names the policy; a policy without
// a name is reported (and the test goes on).
int NamesPolicy(const PolicyLine& line, const PolicyValue& policy, const char* missingName) {
    // Tested first, so that a line some policy has claimed is neither compared nor reported again.
    if (line.matched) {
        return 0;
    }
    if (*policy.GetName() == '\0' && line.HasSink()) {
        line.Report(String(missingName), kPolicyMessageLevel);
    }
    return IsLineForPolicy(line, policy.GetName());
}

void MarkMatched(PolicyLine& line, const PolicyValue& policy) {
    // Set before the value is looked at: a line whose value is refused still counts as matched and
    // is taken by no later policy.
    line.matched = 1;
    line.category = policy.GetCategory();
}

// The part every reader shares: 1 when the policy is to read the value.
// silentRepeats names the policies whose repeats are dropped without a word.
int ClaimLine(PolicyLine& line, PolicyValue& policy, const char* missingName,
              std::initializer_list<const char*> silentRepeats = {}) {
    if (!NamesPolicy(line, policy, missingName)) {
        return 0;
    }
    MarkMatched(line, policy);
    if (!policy.IsSet() || !line.reportRepeats) {
        return 1;
    }
    // Asked before the repeat tests, so a rule set's value gives way even for a policy in
    // silentRepeats.
    if (policy.HasRuleSetValue()) {
        line.Report(String("INFO: Ruleset overrided : ") + line.lineText.GetText(),
                    kPolicyMessageLevel);
        return 1;
    }
    // A silent repeat leaves changed as it was; the reported one below clears it.
    if (IsNameAmong(policy.GetName(), silentRepeats)) {
        return 0;
    }
    String message("POLICY: Ignoring repeated policy \\");
    message += policy.GetName();
    message.Append("\\");
    line.Report(message, kPolicyMessageLevel);
    line.changed = 0;
    return 0;
}

// 1 when a value getter is to give the value: the line is claimed for the
// policy.
int ClaimLineForValue(PolicyLine& line, const PolicyValue& policy, const char* missingName) {
    if (!NamesPolicy(line, policy, missingName)) {
        return 0;
    }
    MarkMatched(line, policy);
    return 1;
}

// Called once the value is stored. The set flag is what makes a second line for the policy a
// repeat when reportRepeats is on.
void Take(PolicyLine& line, PolicyValue& policy) {
    line.changed = 1;
    policy.SetSetFlag(1);
}

// The policy is not touched, so it keeps its earlier value and set flag, while matched stays 1.
void Refuse(PolicyLine& line) {
    line.changed = 0;
}

// "WARNING: \"<text>\"<rest>"
String QuotedWarning(const String& text, const char* rest) {
    String message("WARNING: \"");
    message += text;
    message.Append("\"");
    message.Append(rest);
    return message;
}

// The value of a line claimed for an integer policy.
void TakeIntValue(PolicyLine& line, IntPolicy& policy, int minimum, int maximum) {
    // Comes before the range check, so -1 is stored even when the range is, say, 1 to 7.
    if (line.noneFlag) {
        policy.SetValue(-1);
        Take(line, policy);
        return;
    }
    int number = -1;
    // Text that is no number is refused without a message; a number out of range gets one.
    if (!line.valueText.ParseNumber('1', &number)) {
        Refuse(line);
        return;
    }
    // Both limits are allowed values, and equal limits switch the check off. With 1 and 7, the
    // number 9 gives "Value 9 is outside allowed range (1:7)" and 7 is taken.
    if (minimum < maximum && (number < minimum || number > maximum)) {
        String message("POLICY: Ignored - Value ");
        message += number;
        message.Append(" is outside allowed range (");
        message += minimum;
        message.Append(":");
        message += maximum;
        message.Append(")");
        line.Report(message, kPolicyMessageLevel);
        Refuse(line);
        return;
    }
    policy.SetValue(number);
    Take(line, policy);
}

} // namespace

void ReadIntPolicyLine(PolicyLine& line, IntPolicy& policy, int minimum, int maximum) {
    if (ClaimLine(line, policy, kMissingIntName)) {
        TakeIntValue(line, policy, minimum, maximum);
    }
}

void ReadRangedIntPolicyLine(PolicyLine& line, IntPolicy& policy) {
    if (!ClaimLine(line, policy, kMissingIntName)) {
        return;
    }
    // A name without a range gets 0 and 0, which fails minimum < maximum, so any number that
    // parses is taken.
    const IntPolicyRange* range = FindIntPolicyRange(policy.GetName());
    TakeIntValue(line, policy, range != nullptr ? range->minimum : 0,
                 range != nullptr ? range->maximum : 0);
}

void ReadBoolPolicyLine(PolicyLine& line, BoolPolicy& policy) {
    if (!ClaimLine(line, policy, kMissingBoolName,
                   {"Use .HTM extension", "Concatenate results into one file", "Remove all tags",
                    "Make Directory"})) {
        return;
    }
    if (line.yesFlag || line.noFlag) {
        policy.SetValue(line.yesFlag ? 1 : 0);
        Take(line, policy);
        return;
    }
    line.Report(String("ERROR: Don't understand policy value : ") + line.valueText.GetText(),
                kPolicyMessageLevel);
    Refuse(line);
}

void ReadTextPolicyLine(PolicyLine& line, TextPolicy& policy) {
    if (!ClaimLine(line, policy, kMissingTextName, {"Directory filename"})) {
        return;
    }
    policy.SetText(line.noneFlag ? "" : line.valueText.GetText());
    Take(line, policy);
}

void ReadAlignmentPolicyLine(PolicyLine& line, AlignmentPolicy& policy) {
    if (!ClaimLine(line, policy, kMissingTextName)) {
        return;
    }
    // Take is not called, so a policy that was unset stays unset: it gets no line when writeAll is
    // 0, and a later line for it is no repeat.
    if (line.noneFlag) {
        policy.SetValue(0);
        line.changed = 1;
        return;
    }
    int alignment = AlignmentCode(line.valueText.GetText());
    if (alignment == 0) {
        Refuse(line);
        return;
    }
    policy.SetValue(alignment);
    Take(line, policy);
}

void ReadColourPolicyLine(PolicyLine& line, ColourPolicy& policy) {
    if (!ClaimLine(line, policy, kMissingTextName)) {
        return;
    }
    String colour;
    // For "(none)" the lookup is skipped and colour is still empty, which clears the policy.
    // Otherwise the normalised form is stored, not the line's spelling.
    if (!line.noneFlag && !NormaliseHtmlColour(line.valueText, colour)) {
        line.Report(QuotedWarning(line.valueText, " is not a standard HTML colour"), kWarningLevel);
        Refuse(line);
        return;
    }
    policy.SetText(colour);
    Take(line, policy);
}

void ReadListPolicyLine(PolicyLine& line, ListPolicy& policy) {
    if (!ClaimLine(line, policy, kMissingTextName)) {
        return;
    }
    int index = -1;
    // For "(none)" index is still -1, the value for no choice. An unknown word is refused without
    // a message.
    if (!line.noneFlag && !FindListChoice(policy, line.valueText, index)) {
        Refuse(line);
        return;
    }
    policy.SetValue(index);
    Take(line, policy);
}

void ReadFontPolicyLine(PolicyLine& line, FontPolicy& policy) {
    if (!ClaimLine(line, policy, kMissingTextName)) {
        return;
    }
    if (line.noneFlag) {
        policy.SetText("");
        Take(line, policy);
        return;
    }
    if (!IsValidFontSpecification(line.valueText.GetText())) {
        line.Report(QuotedWarning(line.valueText, " is not a valid font specification"),
                    kPolicyMessageLevel);
        Refuse(line);
        return;
    }
    // Stored as written: unlike a colour, a font is checked but not normalised.
    policy.SetText(line.valueText);
    Take(line, policy);
}

void GetIntValueText(PolicyLine& line, const IntPolicy& policy, String& out) {
    if (ClaimLineForValue(line, policy, kMissingIntName)) {
        // No special case for -1, which FormatIntOrNonePolicyLine would show as "(none)".
        out = String(policy.GetValue());
    }
}

void GetBoolValueText(PolicyLine& line, const BoolPolicy& policy, String& out) {
    if (ClaimLineForValue(line, policy, kMissingBoolName)) {
        out = policy.GetValue() ? "Yes" : "No";
    }
}

void GetTextValueText(PolicyLine& line, const TextPolicy& policy, String& out) {
    if (ClaimLineForValue(line, policy, kMissingTextName)) {
        out = TextOrNone(policy.GetText());
    }
}

void GetAlignmentValueText(PolicyLine& line, const AlignmentPolicy& policy, String& out) {
    if (ClaimLineForValue(line, policy, kMissingTextName)) {
        out = AlignmentWord(policy.GetValue());
    }
}

void GetColourValueText(PolicyLine& line, const TextPolicy& policy, String& out) {
    // Gives the stored text as it is, without the normalising that FormatColourPolicyLine does.
    GetTextValueText(line, policy, out);
}

int GetListValueText(PolicyLine& line, const ListPolicy& policy, String& out) {
    if (!ClaimLineForValue(line, policy, kMissingTextName)) {
        return 0;
    }
    return FormatListChoice(policy, policy.GetValue(), out);
}

} // namespace vpg
