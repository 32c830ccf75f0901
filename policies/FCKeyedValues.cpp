#include "engine/context/Context.h"
#include "policies/FC.h"

namespace vpg {
namespace {

constexpr int kErrorLevel = 10;
constexpr int kRuleSetCategory = 3;

// The rule set a line names: 1 "Quistel", 2 "ZUZ", 0 "none"; -1 for none.
int RuleSetNamedIn(const String& line) {
    if (line.FindNoCase("Quistel") != nullptr) {
        return kQuistelRuleSet;
    }
    if (line.FindNoCase("ZUZ") != nullptr) {
        return kZuzRuleSet;
    }
    if (line.FindNoCase("none") != nullptr) {
        return kNoRuleSet;
    }
    return -1;
}

} // namespace

int FC::ReadRuleSetLine(const String& line, int& category) {
    if (line.FindNoCase("Rule set to be used") == nullptr) {
        return kLineNotTaken;
    }
    const int number = RuleSetNamedIn(line);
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
