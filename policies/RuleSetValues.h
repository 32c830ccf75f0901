#pragma once

#include "foundation/ReportHook.h"

namespace vpg {

class BoolPolicy;
class ColourPolicy;
class FontPolicy;
class IntPolicy;
class TextPolicy;

// What a rule-set applier needs of the policy set it works for: the set's
// message operation, and whether the set's conversion is in its analysis
// pass (a value that a rule set could not force is reported only then).
struct RuleSetReporter {
    ReportHook messages;
    int analysisPassRunning = 0;
};

// How a rule set forces a value. Nothing happens when the policy already
// has a rule-set value and force is 0. A policy that is not set (or any
// policy, with force) takes the value and gets both its set flag and its
// rule-set flag. A policy that someone else set keeps its value, gets its
// rule-set flag and, during the analysis pass, is reported as
// "INFO: Ruleset overrided - <name> : <value>".

void ApplyIntRuleSetValue(const RuleSetReporter& fc, IntPolicy& policy, int value, int force);
void ApplyBoolRuleSetValue(const RuleSetReporter& fc, BoolPolicy& policy, int value, int force);
// Alignment and list policies.
void ApplyChoiceRuleSetValue(const RuleSetReporter& fc, IntPolicy& policy, int value, int force);
void ApplyTextRuleSetValue(const RuleSetReporter& fc, TextPolicy& policy, const char* text,
                           int force);
// The colour is normalised; one that is not a colour is kept all the same,
// with a warning.
void ApplyColourRuleSetValue(const RuleSetReporter& fc, ColourPolicy& policy, const char* text,
                             int force);
// An invalid font specification is not stored (a warning tells); the flags
// are raised all the same.
void ApplyFontRuleSetValue(const RuleSetReporter& fc, FontPolicy& policy, const char* text,
                           int force);

} // namespace vpg
