/*
 * Checks the integer policies from two sides: the table of ranges against the tables that declare
 * the policies, and the line reader against those ranges. IntegerPolicies gathers names and
 * defaults from three tables, and both tests walk that list and look up each range by name with
 * FindIntPolicyRange. The second test builds a line with PolicyFileLine, gives it to a new policy
 * set for each value and compares the result code and the recorded messages.
 */
#include "PolicyFileTestSupport.h"
#include "engine/tables/TabPolicy.h"
#include "engine/tables/TabPolicyData.h"
#include "policies/FamilyPolicyData.h"
#include "policies/IntPolicyRangeData.h"
#include "policies/MemberPolicyData.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

namespace vpg {
namespace {

using testing::RecordOwnMessages;
using testing::ShownMessages;

struct IntegerPolicy {
    std::string name;
    int defaultValue;
};

// Every integer policy of a policy set, from the tables that declare them.
std::vector<IntegerPolicy> IntegerPolicies() {
    std::vector<IntegerPolicy> policies;
    for (int row = 0; row < kMemberPolicyRowCount; ++row) {
        // The number member of a default is read just for rows of the integer kind; rows of other
        // kinds are passed over.
        if (kMemberPolicyRows[row].kind == kIntKind) {
            policies.push_back(
                {kMemberPolicyRows[row].name, kMemberPolicyRows[row].defaultValue.number});
        }
    }
    for (const FamilyPolicyData& family : kFamilyPolicies) {
        if (family.kind == kIntKind) {
            policies.push_back({family.name, family.defaultNumber});
        }
    }
    for (int row = 0; row < kTablePolicyCount; ++row) {
        if (kTablePolicyRows[row].kind == kIntKind) {
            policies.push_back(
                {kTablePolicyRows[row].name, kTablePolicyRows[row].defaultValue.number});
        }
    }
    return policies;
}

std::string PolicyFileLine(const std::string& name, const std::string& value) {
    std::string line = name;
    // Pads a short name with blanks, so "Page Width" gets 32 of them before the colon. A name
    // longer than 42 characters would be cut here and no longer match its policy.
    line.resize(42, ' ');
    return line + ": " + value;
}

TEST(IntPolicyRangeTest, EveryIntegerPolicyHasARangeThatHoldsItsDefault) {
    const std::vector<IntegerPolicy> policies = IntegerPolicies();
    // The lookups below start from the policies and would not notice a range that belongs to none
    // of them; comparing the counts does.
    EXPECT_EQ(static_cast<int>(policies.size()), kIntPolicyRangeCount);
    for (const IntegerPolicy& policy : policies) {
        const IntPolicyRange* range = FindIntPolicyRange(String(policy.name.c_str()));
        // The checks that follow dereference the pointer, so a missing range has to end the test
        // here.
        ASSERT_NE(range, nullptr) << policy.name;
        EXPECT_LT(range->minimum, range->maximum) << policy.name;
        EXPECT_LE(range->minimum, policy.defaultValue) << policy.name;
        EXPECT_GE(range->maximum, policy.defaultValue) << policy.name;
        // Far from the limits: sums and small multiples of two values stay
        // defined.
        EXPECT_GE(range->minimum, -10000000) << policy.name;
        EXPECT_LE(range->maximum, 10000000) << policy.name;
    }
}

// A policy file or a policy-change directive reaches every integer policy
// through the same reader: the ends of its range are taken, anything beyond
// them (the int limits too) is refused with the range, and the policy keeps
// its value.
TEST(IntPolicyRangeTest, ValuesBeyondTheRangeAreRefusedWithTheRange) {
    for (const IntegerPolicy& policy : IntegerPolicies()) {
        if (policy.name == "<P> inside list usage code" || policy.name == "Conversion Mode") {
            continue; // no policy line reaches them
        }
        const IntPolicyRange& range = *FindIntPolicyRange(String(policy.name.c_str()));
        const std::string allowed =
            "(" + std::to_string(range.minimum) + ":" + std::to_string(range.maximum) + ")";
        const struct {
            // Kept wider than int so that one step beyond a limit cannot overflow. A range of 0 to
            // 2 gives 0 and 2 as taken, and -1, 3 and both int limits as refused.
            long long value;
            bool taken;
        } cases[] = {
            {range.minimum, true},        {range.maximum, true}, {range.minimum - 1LL, false},
            {range.maximum + 1LL, false}, {INT_MAX, false},      {INT_MIN, false}};
        for (const auto& c : cases) {
            // A new set for each value keeps a value taken earlier from influencing the next line.
            FC policies;
            RecordOwnMessages(policies);
            const std::string value = std::to_string(c.value);
            String line(PolicyFileLine(policy.name, value).c_str());
            int category = 0;
            const int result = policies.LoadPolicyLine(line, category, 0, nullptr);
            SCOPED_TRACE(line.GetText());
            if (c.taken) {
                EXPECT_EQ(result, kLineTaken);
                EXPECT_TRUE(ShownMessages().empty());
            } else {
                EXPECT_EQ(result, kLineValueRefused);
                EXPECT_EQ(ShownMessages(),
                          std::vector<std::string>{"POLICY: Ignored - Value " + value +
                                                   " is outside allowed range " + allowed});
            }
        }
    }
}

} // namespace
} // namespace vpg
