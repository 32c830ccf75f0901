/*
 * Decides whether a rule set's value may replace the one a policy holds, and stores it if so. Each
 * applier first renders the current value as text for a possible message, then asks MayStore, and
 * only on 1 stores the value and calls MarkApplied. The integer, yes/no and choice appliers share
 * StoreInt and differ only in that text. The colour and font appliers check their text in between,
 * after the decision, so a refused value causes no warning about its form.
 */
#include "policies/RuleSetValues.h"

#include "foundation/HtmlColours.h"
#include "foundation/MessageSink.h"
#include "foundation/String.h"
#include "policies/BoolPolicy.h"
#include "policies/ColourPolicy.h"
#include "policies/FontPolicy.h"
#include "policies/FontSpecification.h"

namespace vpg {
namespace {

constexpr int kRuleSetMessageLevel = 10;

String Quoted(const char* text) {
    String quoted("\"");
    quoted.Append(text);
    quoted.Append("\"");
    return quoted;
}

// Steps shared by every applier: 1 when the value is to be stored (and the
// caller then calls MarkApplied); otherwise the policy keeps its value.
// currentValue is the policy's value as the override message shows it.
int MayStore(const RuleSetReporter& fc, PolicyValue& policy, int force,
             const String& currentValue) {
    // Stops a second unforced value, whether the first was stored or refused, so an override is
    // reported at most once.
    if (policy.HasRuleSetValue() && !force) {
        return 0;
    }
    // An unset policy is stored with force 0 or 1; a set one only with force 1. What remains below
    // is a set policy with force 0.
    if (!policy.IsSet() || force) {
        return 1;
    }
    if (fc.analysisPassRunning) {
        String message("INFO: Ruleset overrided - ");
        message += policy.GetName();
        message.Append(" : ");
        message += currentValue;
        fc.messages.Report(message.GetText(), kRuleSetMessageLevel);
    }
    // Raised whether or not the message went out. The set flag and the value stay as they were.
    policy.SetRuleSetFlag(1);
    return 0;
}

// The set flag makes the policy count as set when sections are copied or written; the rule-set
// flag keeps later unforced values out.
void MarkApplied(PolicyValue& policy) {
    policy.SetSetFlag(1);
    policy.SetRuleSetFlag(1);
}

void StoreInt(const RuleSetReporter& fc, IntPolicy& policy, int value, int force,
              const String& currentValue) {
    if (MayStore(fc, policy, force, currentValue)) {
        policy.SetValue(value);
        MarkApplied(policy);
    }
}

void Warn(const RuleSetReporter& fc, const char* text, const char* rest, int level) {
    String message("WARNING: ");
    message += Quoted(text);
    message.Append(rest);
    fc.messages.Report(message.GetText(), level);
}

} // namespace

void ApplyIntRuleSetValue(const RuleSetReporter& fc, IntPolicy& policy, int value, int force) {
    StoreInt(fc, policy, value, force, String(policy.GetValue()));
}

void ApplyBoolRuleSetValue(const RuleSetReporter& fc, BoolPolicy& policy, int value, int force) {
    // Yes or No serves the message only; the number is stored as given.
    StoreInt(fc, policy, value, force, String(policy.GetValue() ? "Yes" : "No"));
}

void ApplyChoiceRuleSetValue(const RuleSetReporter& fc, IntPolicy& policy, int value, int force) {
    StoreInt(fc, policy, value, force, Quoted(String(policy.GetValue()).GetText()));
}

void ApplyTextRuleSetValue(const RuleSetReporter& fc, TextPolicy& policy, const char* text,
                           int force) {
    if (MayStore(fc, policy, force, Quoted(policy.GetText().GetText()))) {
        policy.SetText(text);
        MarkApplied(policy);
    }
}

void ApplyColourRuleSetValue(const RuleSetReporter& fc, ColourPolicy& policy, const char* text,
                             int force) {
    if (!MayStore(fc, policy, force, Quoted(policy.GetText().GetText()))) {
        return;
    }
    String colour(text);
    // An empty text skips the check and is stored without a warning. The warning quotes the text
    // as the rule set gave it.
    if (colour.GetLength() > 0 && !NormaliseHtmlColour(colour, colour)) {
        Warn(fc, text, " is not a standard HTML colour", kWarningLevel);
    }
    policy.SetText(colour);
    MarkApplied(policy);
}

void ApplyFontRuleSetValue(const RuleSetReporter& fc, FontPolicy& policy, const char* text,
                           int force) {
    if (!MayStore(fc, policy, force, Quoted(policy.GetText().GetText()))) {
        return;
    }
    if (IsValidFontSpecification(text)) {
        policy.SetText(text);
    } else {
        Warn(fc, text, " is not a valid font specification", kRuleSetMessageLevel);
    }
    // Reached on both branches: after an invalid specification the policy keeps its old text but
    // counts as set, so a later unforced rule-set value no longer gets in.
    MarkApplied(policy);
}

} // namespace vpg
