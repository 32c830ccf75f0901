/*
 * Checks what happens when a rule set offers a value for a policy. An unset policy takes it; a set
 * one keeps its own value unless the call is forced, and that refusal is reported only while the
 * analysis pass runs. Colour and font policies also examine the text and warn about a bad one in
 * either case. The messages go to a recorder in the fixture, which also shows when nothing was
 * reported.
 */
#include "policies/RuleSetValues.h"
#include "PolicyTestSupport.h"
#include "policies/AlignmentPolicy.h"
#include "policies/BoolPolicy.h"
#include "policies/ColourPolicy.h"
#include "policies/FontPolicy.h"
#include "policies/ListPolicy.h"
#include "policies/PolicyDeclaration.h"

#include <gtest/gtest.h>

namespace vpg {
namespace {

class RuleSetValuesTest : public ::testing::Test {
protected:
    // The hook holds the address of the recorder, so a reporter must not outlive the fixture.
    RuleSetReporter Reporter(int analysisPassRunning) {
        return RuleSetReporter{recorder.Hook(), analysisPassRunning};
    }

    testing::MessageRecorder recorder;
};

TEST_F(RuleSetValuesTest, APolicyNobodySetTakesTheValue) {
    IntPolicy policy;
    DefineIntPolicy(policy, 4, 0, "Add FONT markup");
    // Taking the value raises the set flag too, so from here on the policy resists further values
    // just as one set by the user does.
    ApplyIntRuleSetValue(Reporter(1), policy, 2, 0);
    EXPECT_EQ(policy.GetValue(), 2);
    EXPECT_EQ(policy.IsSet(), 1);
    EXPECT_EQ(policy.HasRuleSetValue(), 1);
    // A second rule-set value does not replace the first unless forced.
    ApplyIntRuleSetValue(Reporter(1), policy, 3, 0);
    EXPECT_EQ(policy.GetValue(), 2);
    ApplyIntRuleSetValue(Reporter(1), policy, 3, 1);
    EXPECT_EQ(policy.GetValue(), 3);
    EXPECT_TRUE(recorder.messages.empty());
}

TEST_F(RuleSetValuesTest, TheUsersValueStaysAndIsReportedDuringTheAnalysis) {
    // Each message quotes the value that was kept, not the one offered: the number policy holds
    // 12, is offered 10 and reports 12. The base class pointer lets one loop drive all the policy
    // types.
    struct Case {
        PolicyValue* policy;
        PolicyArgument value;
        const char* message;
    };
    IntPolicy number;
    DefineIntPolicy(number, 4, 12, "Base FONT Size in pts");
    BoolPolicy yesNo;
    DefineIntPolicy(yesNo, 4, 1, "Add FONT markup");
    TextPolicy text;
    DefineTextPolicy(text, 4, "]]", "End tag delimiter");
    AlignmentPolicy alignment;
    DefineIntPolicy(alignment, 4, 3, "Text justification");
    ListPolicy list;
    DefineListPolicy(list, 3, 2, "Paper size", "A3,A4,A5");
    ColourPolicy colour;
    DefineTextPolicy(colour, 4, "Red", "Text Colour");
    FontPolicy font;
    DefineFontPolicy(font, 4, "Arial", "Default font");
    const Case cases[] = {
        {&number, {10}, "INFO: Ruleset overrided - Base FONT Size in pts : 12"},
        {&yesNo, {0}, "INFO: Ruleset overrided - Add FONT markup : Yes"},
        {&text, {0, ">>"}, "INFO: Ruleset overrided - End tag delimiter : \"]]\""},
        {&alignment, {1}, "INFO: Ruleset overrided - Text justification : \"3\""},
        {&list, {1}, "INFO: Ruleset overrided - Paper size : \"2\""},
        {&colour, {0, "Blue"}, "INFO: Ruleset overrided - Text Colour : \"Red\""},
        {&font, {0, "Courier"}, "INFO: Ruleset overrided - Default font : \"Arial\""},
    };
    for (const Case& c : cases) {
        c.policy->SetSetFlag(1);
        testing::MemoryFile before;
        // The policy line written before and after the attempts shows that the refused value left
        // no trace in the output.
        c.policy->WritePolicyLine(before.file, 1);

        recorder.messages.clear();
        c.policy->ApplyRuleSetValue(Reporter(0), c.value, 0);
        EXPECT_TRUE(recorder.messages.empty());
        // The rule-set flag has to be down for the second attempt: as the first test shows, a
        // value refused while that flag is up is not reported, even during the analysis.
        c.policy->SetRuleSetFlag(0);
        c.policy->ApplyRuleSetValue(Reporter(1), c.value, 0);
        ASSERT_EQ(recorder.messages.size(), 1u);
        EXPECT_EQ(recorder.messages[0].first, c.message);
        EXPECT_EQ(recorder.messages[0].second, 10);
        EXPECT_EQ(c.policy->HasRuleSetValue(), 1);

        testing::MemoryFile after;
        c.policy->WritePolicyLine(after.file, 1);
        EXPECT_EQ(after.Lines(), before.Lines());
    }
}

TEST_F(RuleSetValuesTest, ColoursAreNormalisedAndKeptEvenWhenWrong) {
    ColourPolicy policy;
    DefineTextPolicy(policy, 4, "", "Text Colour");
    // The hexadecimal form is stored under its colour name, "Blue", so later comparisons and
    // output see one spelling.
    ApplyColourRuleSetValue(Reporter(0), policy, "#0000ff", 0);
    EXPECT_STREQ(policy.GetText().GetText(), "Blue");
    EXPECT_TRUE(recorder.messages.empty());

    // The call above left the policy set, so this one must be forced. The warning comes although
    // no analysis is running, unlike the notice about a kept value.
    ApplyColourRuleSetValue(Reporter(0), policy, "Orange", 1);
    EXPECT_EQ(policy.IsSet(), 1);
    ASSERT_EQ(recorder.messages.size(), 1u);
    EXPECT_EQ(recorder.messages[0].first, "WARNING: \"Orange\" is not a standard HTML colour");
    EXPECT_EQ(recorder.messages[0].second, 7);
}

TEST_F(RuleSetValuesTest, AnInvalidFontKeepsTheOldTextButRaisesTheFlags) {
    FontPolicy policy;
    DefineFontPolicy(policy, 4, "Arial", "Default font");
    ApplyFontRuleSetValue(Reporter(0), policy, "Arial, heavy, 10", 0);
    EXPECT_STREQ(policy.GetText().GetText(), "Arial");
    EXPECT_EQ(policy.IsSet(), 1);
    EXPECT_EQ(policy.HasRuleSetValue(), 1);
    ASSERT_EQ(recorder.messages.size(), 1u);
    EXPECT_EQ(recorder.messages[0].first,
              "WARNING: \"Arial, heavy, 10\" is not a valid font specification");
    EXPECT_EQ(recorder.messages[0].second, 10);

    // The refused font still raised the set flag, so even a valid font needs the forced call to
    // get in.
    ApplyFontRuleSetValue(Reporter(0), policy, "Courier New, Bold, 9", 1);
    EXPECT_STREQ(policy.GetText().GetText(), "Courier New, Bold, 9");
}

} // namespace
} // namespace vpg
