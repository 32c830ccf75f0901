#include "engine/context/Context.h"
#include "foundation/MessageSink.h"
#include "policies/FC.h"
#include "policies/PolicyLine.h"

namespace vpg {
namespace {

constexpr int kRuleSetCategory = 3;

// The rule set a line's value names: 1 "Quistel", 2 "ZUZ", 0 for the
// value "none" or "(none)"; -1 for none.
int RuleSetNamedIn(const PolicyLine& line) {
    if (line.valueText.FindNoCase("Quistel") != nullptr) {
        return kQuistelRuleSet;
    }
    if (line.valueText.FindNoCase("ZUZ") != nullptr) {
        return kZuzRuleSet;
    }
    if (line.noneFlag) {
        return kNoRuleSet;
    }
    return -1;
}

} // namespace

// The line is one for the rule set when its name part (before the colon)
// holds the key.
int FC::ReadRuleSetLine(const String& line, int& category) {
    PolicyLine ruleSetLine;
    ruleSetLine.SetText(line);
    String name;
    ruleSetLine.GetNamePart(name);
    if (name.FindNoCase("Rule set to be used") == nullptr) {
        return kLineNotTaken;
    }
    const int number = RuleSetNamedIn(ruleSetLine);
    if (number < 0) {
        ruleSetSet = 0;
        return kLineValueRefused;
    }
    ruleSetSet = 1;
    if (ruleSet != kNoRuleSet && ruleSet != number) {
        messageBuffer.Assign("WARNING: Changing rule set - ");
        messageBuffer += line;
        Message(messageBuffer.GetText(), kErrorLevel);
    }
    ruleSet = number;
    if (context_ != nullptr) {
        context_->fileLists.ruleSet = number;
    }
    category = kRuleSetCategory;
    return kLineTaken;
}

} // namespace vpg
