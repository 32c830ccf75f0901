/*
 * Follows messages from an FC object without a context to the callbacks of its own sink. Ordinary
 * messages and information travel on separate channels, and the tests check what arrives on each
 * and what lastMessage holds afterwards.
 */
#include "policies/FC.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vpg {
namespace {

// The callbacks are free functions with no object argument, so they store texts in these shared
// vectors, which SetUp empties before each test.
std::vector<std::string> reported;
std::vector<std::string> informed;

void Report(const char* text) {
    reported.emplace_back(text);
}

void Inform(const char* text) {
    informed.emplace_back(text);
}

class FCMessagesTest : public ::testing::Test {
protected:
    void SetUp() override {
        reported.clear();
        informed.clear();
        policies.ownMessageSink.SetReportCallback(Report);
        policies.ownMessageSink.SetInfoCallback(Inform);
    }

    FC policies;
};

TEST_F(FCMessagesTest, WithoutAContextEveryLevelIsShownWhileDisplayIsOn) {
    policies.Message("INFO: level one", 1);
    policies.Message("URL: http://example.org/", 7);
    policies.ReportMessage("ERROR: level ten", 10);
    EXPECT_EQ((std::vector<std::string>{"INFO: level one", "URL: http://example.org/",
                                        "ERROR: level ten"}),
              reported);
    EXPECT_STREQ("ERROR: level ten", policies.lastMessage.GetText());
}

TEST_F(FCMessagesTest, DisplayOffShowsNothingButKeepsTheLastMessage) {
    policies.displayMessages.SetValue(0);
    // The text is recorded as the last message even though display is off; the information call
    // after it must not replace it.
    policies.Message("WARNING: hidden", 7);
    policies.InfoMessage("Generating PDF file out.pdf");
    EXPECT_TRUE(reported.empty());
    EXPECT_TRUE(informed.empty());
    EXPECT_STREQ("WARNING: hidden", policies.lastMessage.GetText());
}

TEST_F(FCMessagesTest, InformationGoesToItsOwnChannelAndIsNotTheLastMessage) {
    policies.Message("first", 5);
    policies.InfoMessage("Generating PDF file out.pdf");
    EXPECT_EQ(std::vector<std::string>{"Generating PDF file out.pdf"}, informed);
    EXPECT_STREQ("first", policies.lastMessage.GetText());
}

TEST_F(FCMessagesTest, HooksForwardToMessage) {
    // Both the hook and the reporter must lead back to the sink of this object, so their texts
    // arrive in call order.
    ReportHook hook = policies.GetPassReportHook();
    hook.Report("Unknown PCL Code \"Esc &l1O\"", 7);
    RuleSetReporter reporter = policies.GetRuleSetReporter();
    EXPECT_EQ(0, reporter.analysisPassRunning);
    reporter.messages.Report("INFO: Ruleset overrided - Page Width : 100", 10);
    EXPECT_EQ((std::vector<std::string>{"Unknown PCL Code \"Esc &l1O\"",
                                        "INFO: Ruleset overrided - Page Width : 100"}),
              reported);
}

TEST_F(FCMessagesTest, CopyingMessageSettingsWithoutContextsChangesNothing) {
    FC other;
    // Neither object has a context, so this level is not carried over and a level 1 message still
    // gets through.
    other.errorReportingLevel.SetValue(9);
    policies.CopyMessageSettings(other);
    policies.Message("still shown", 1);
    EXPECT_EQ(std::vector<std::string>{"still shown"}, reported);
}

} // namespace
} // namespace vpg
