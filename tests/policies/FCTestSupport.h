#pragma once

#include "policies/FC.h"
#include "policies/PolicyLine.h"

#include <string>
#include <vector>

namespace vpg::testing {

// The messages that a sink's callback shows, in order.
inline std::vector<std::string>& ShownMessages() {
    static std::vector<std::string> shown;
    return shown;
}

inline void ShowMessage(const char* text) {
    ShownMessages().emplace_back(text);
}

// Every member policy's value in its policy-file form with its set and
// rule-set flags, and the markup texts that the rule-set defaults choose.
inline std::vector<std::string> Snapshot(const FC& policies) {
    std::vector<std::string> values;
    for (int row = 1; row <= kMemberPolicyCount; ++row) {
        const PolicyValue& policy = policies.GetMemberPolicy(row);
        PolicyLine line;
        line.lineText = policy.GetName();
        String value;
        policy.GetValueText(line, value);
        values.push_back(std::string(value.GetText()) + "/" + std::to_string(policy.IsSet()) +
                         std::to_string(policy.HasRuleSetValue()));
    }
    values.push_back(policies.indentBlockStart.GetText());
    values.push_back(policies.strongStart.GetText());
    return values;
}

} // namespace vpg::testing
