#include "engine/context/Context.h"
#include "policies/FC.h"

#include "FCTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vpg {
namespace {

using testing::ShowMessage;
using testing::ShownMessages;

class FCCommandOptionsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ShownMessages().clear();
        context.logSink.SetReportCallback(ShowMessage);
        policies.AttachContext(&context);
    }

    Context context{3, 3};
    FC policies;
};

TEST_F(FCCommandOptionsTest, AnOptionThatIsOnWinsOverThePolicyFile) {
    policies.addContentsList.SetValue(0);
    policies.addContentsList.SetSetFlag(1);
    context.options.contents = 1;
    policies.ApplyCommandOptions(context);
    EXPECT_EQ(1, policies.addContentsList.GetValue());
    EXPECT_EQ(1, policies.addContentsList.IsSet());
}

TEST_F(FCCommandOptionsTest, AnOptionThatIsOffLeavesASetPolicy) {
    FC unset;
    unset.AttachContext(&context);
    unset.addContentsList.SetValue(1);
    policies.addContentsList.SetValue(1);
    policies.addContentsList.SetSetFlag(1);
    policies.keepItSimple.SetValue(1);
    policies.keepItSimple.SetSetFlag(1);
    policies.ApplyCommandOptions(context);
    unset.ApplyCommandOptions(context);
    EXPECT_EQ(1, policies.addContentsList.GetValue());
    EXPECT_EQ(1, policies.keepItSimple.GetValue());
    EXPECT_EQ(0, unset.addContentsList.GetValue());
    EXPECT_EQ(0, unset.addContentsList.IsSet());
}

TEST_F(FCCommandOptionsTest, SilentAlwaysSilences) {
    policies.displayMessages.SetValue(1);
    policies.displayMessages.SetSetFlag(1);
    context.options.echo = 0;
    policies.ApplyCommandOptions(context);
    EXPECT_EQ(0, policies.displayMessages.GetValue());
    FC quiet;
    quiet.AttachContext(&context);
    quiet.displayMessages.SetValue(0);
    quiet.displayMessages.SetSetFlag(1);
    context.options.echo = 1;
    quiet.ApplyCommandOptions(context);
    EXPECT_EQ(0, quiet.displayMessages.GetValue());
}

TEST_F(FCCommandOptionsTest, FileAndFolderOptions) {
    context.options.dosNames = 1;
    context.options.log = 1;
    context.options.logName.Assign("run.log");
    context.options.compositionUnit = 1;
    context.options.output.folder.Assign("out/");
    context.fileLists.indexFlag = 1;
    policies.ApplyCommandOptions(context);
    EXPECT_STREQ(".HTM", policies.outputExtension.GetText());
    EXPECT_EQ(1, policies.useDosFilenames.IsSet());
    EXPECT_EQ(1, policies.createALogFile.GetValue());
    EXPECT_STREQ("run.log", policies.outputLogFilename.GetText().GetText());
    EXPECT_EQ(1, policies.outputLogFilename.IsSet());
    EXPECT_EQ(1, policies.inputFileIsACompositionUnit.IsSet());
    EXPECT_STREQ("out/", policies.outputDirectory.GetText().GetText());
    EXPECT_EQ(1, policies.makeDirectory.GetValue());
}

TEST_F(FCCommandOptionsTest, TheRuleSetOption) {
    context.options.ruleSetName.Assign("ZUZ");
    policies.ApplyCommandOptions(context);
    EXPECT_EQ(kZuzRuleSet, policies.ruleSet);
    EXPECT_EQ(kZuzRuleSet, context.fileLists.ruleSet);
    EXPECT_EQ(0, policies.createHyperlinks.GetValue());
    context.options.ruleSetName.Assign("Other");
    FC second;
    second.AttachContext(&context);
    second.ApplyCommandOptions(context);
    second.ApplyCommandOptions(context);
    EXPECT_EQ(std::vector<std::string>{"CTX.Command ERROR: Unrecognised RuleSet \"Other\""},
              ShownMessages());
    EXPECT_STREQ("", context.options.ruleSetName.GetText());
}

TEST_F(FCCommandOptionsTest, RuleSetLines) {
    int category = 0;
    EXPECT_EQ(kLineTaken,
              policies.ReadRuleSetLine(String("Rule set to be used : Quistel"), category));
    EXPECT_EQ(3, category);
    EXPECT_EQ(kQuistelRuleSet, policies.ruleSet);
    EXPECT_EQ(1, policies.ruleSetSet);
    EXPECT_EQ(kLineTaken, policies.ReadRuleSetLine(String("Rule set to be used : ZUZ"), category));
    EXPECT_EQ(std::vector<std::string>{"WARNING: Changing rule set - Rule set to be used : ZUZ"},
              ShownMessages());
    EXPECT_EQ(kLineValueRefused,
              policies.ReadRuleSetLine(String("Rule set to be used : other"), category));
    EXPECT_EQ(0, policies.ruleSetSet);
    EXPECT_EQ(kLineNotTaken, policies.ReadRuleSetLine(String("Page Width : 80"), category));
}

} // namespace
} // namespace vpg
