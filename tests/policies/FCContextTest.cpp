#include "engine/context/Context.h"
#include "engine/lines/SourceLine.h"
#include "engine/tables/TabPolicy.h"
#include "policies/FC.h"

#include "FCTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vpg {
namespace {

using testing::ShowMessage;
using testing::ShownMessages;

class FCContextTest : public ::testing::Test {
protected:
    void SetUp() override {
        ShownMessages().clear();
        context.logSink.SetReportCallback(ShowMessage);
        context.logSink.SetInfoCallback(ShowMessage);
        policies.AttachContext(&context);
    }

    // The output pass with the output tracker on a main-text line.
    void EnterOutputPass(SourceLine* line, const LinePosition& position) {
        context.fileState.analysisState = 0;
        context.fileState.outputPass = 1;
        context.trackers.codeLocation = OutputLocation;
        context.trackers.trackers[OutputLocation - 1].currentLine = line;
        context.trackers.trackers[OutputLocation - 1].position = position;
    }

    Context context{3, 3};
    FC policies;
};

TEST_F(FCContextTest, AttachingBuildsTheVersionText) {
    EXPECT_EQ(&context, policies.pGetContext());
    EXPECT_STREQ("Velupage 0.9.0.9", policies.versionText.GetText());
    policies.ResetPolicies(0);
    EXPECT_STREQ("Velupage 0.9.0.9", policies.versionText.GetText());
}

TEST_F(FCContextTest, PdfOutputSwitchesDefinitionsAndContentsListOff) {
    EXPECT_EQ(0, policies.searchForDefinitions.GetValue());
    EXPECT_EQ(0, policies.hyphenIsDefinitionChar);
    EXPECT_EQ(0, policies.colonIsDefinitionChar);
    EXPECT_EQ(0, policies.addContentsList.GetValue());
    EXPECT_EQ(12, policies.baseFontSizeInPts.GetValue());
    EXPECT_STREQ("Courier New, Regular, 10", policies.fixedFont.GetText().GetText());
    EXPECT_STREQ("Table of contents font", policies.tableOfContentsFont.GetName());
    EXPECT_STREQ("", policies.folioBlockStructure.GetName());
}

TEST_F(FCContextTest, RtfLikeOutputDeclaresTheSmallerFonts) {
    Context rtf(3, 1);
    FC set;
    set.AttachContext(&rtf);
    set.ResetPolicies(0);
    EXPECT_STREQ("Table of Contents font", set.tableOfContentsFont.GetName());
    EXPECT_STREQ("Courier New, Regular, 8", set.fixedFont.GetText().GetText());
    EXPECT_EQ(10, set.baseFontSizeInPts.GetValue());
    EXPECT_EQ(4, set.textJustification.GetValue());
    EXPECT_STREQ(".rtf", set.outputExtension.GetText());
}

TEST_F(FCContextTest, TheFolioProductDeclaresItsTwoPolicies) {
    Context folio(10, 3);
    FC set;
    set.AttachContext(&folio);
    set.ResetPolicies(0);
    EXPECT_STREQ("Folio block structure", set.folioBlockStructure.GetName());
    EXPECT_STREQ("FOLIO_FOOTER,FOLIO_HR,FOLIO_COMMENT,PAGE_HEAD,PAGHD,FOLIO_TABHD",
                 set.folioBlockStructure.GetText().GetText());
    EXPECT_STREQ("Colour REDLINE sections", set.colourRedlineSections.GetName());
}

TEST_F(FCContextTest, OutputExtensionsByOutputType) {
    struct Case {
        int productCode;
        int outputType;
        int dosNames;
        const char* extension;
        const char* expected;
    } cases[] = {
        {3, 3, 0, "", ".html"}, {3, 3, 1, "", ".HTM"},   {3, 3, 0, ".xht", ".xht"},
        {3, 2, 0, "", ".txt"},  {6, 2, 0, "", ".skimm"}, {3, 1, 1, ".xht", ".rtf"},
    };
    for (const Case& c : cases) {
        Context run(c.productCode, c.outputType);
        FC set;
        set.AttachContext(&run);
        set.useDosFilenames.SetValue(c.dosNames);
        set.outputFileExtension.SetText(c.extension);
        set.ResetForFile(0);
        EXPECT_STREQ(c.expected, set.outputExtension.GetText());
        set.ResetForFile(1);
        EXPECT_STREQ(".html", set.outputExtension.GetText());
    }
}

TEST_F(FCContextTest, AMessageOfTheOutputPassNamesItsLine) {
    // A reset of an attached set gives the sink the set's level (5); the line
    // reports with the sink as it stands.
    policies.ResetPolicies(0);
    SourceLine line;
    EnterOutputPass(&line, LinePosition(0, 11));
    policies.Message("WARNING: something odd", 7);
    EXPECT_EQ(std::vector<std::string>{"Line 12 - WARNING: something odd"}, ShownMessages());
}

TEST_F(FCContextTest, AMessageOfTheAnalysisPassIsNotShown) {
    SourceLine line;
    context.trackers.codeLocation = AnalysisLocation;
    context.trackers.trackers[AnalysisLocation - 1].currentLine = &line;
    context.trackers.trackers[AnalysisLocation - 1].position = LinePosition(0, 3);
    policies.Message("WARNING: something odd", 7);
    EXPECT_TRUE(ShownMessages().empty());
    context.trackers.trackers[AnalysisLocation - 1].holdMessages = 1;
    policies.Message("WARNING: held back", 7);
    EXPECT_EQ(std::vector<std::string>{"WARNING: held back"}, ShownMessages());
}

TEST_F(FCContextTest, AMessageFromAnIncludedBlockIsReportedAsItIs) {
    SourceLine line;
    EnterOutputPass(&line, LinePosition(2, 5));
    policies.Message("WARNING: something odd", 7);
    EXPECT_EQ(std::vector<std::string>{"WARNING: something odd"}, ShownMessages());
    EXPECT_STREQ("WARNING: something odd", policies.lastMessage.GetText());
}

TEST_F(FCContextTest, TheSinkTakesTheReportingSetsPolicies) {
    policies.Message("INFO: level two", 2);
    policies.Message("URL: http://example.org/", 9);
    EXPECT_TRUE(ShownMessages().empty());
    policies.errorReportingLevel.SetValue(9);
    policies.suppressUrlMessages.SetValue(0);
    policies.Message("INFO: level two", 2);
    policies.Message("URL: http://example.org/", 9);
    EXPECT_EQ((std::vector<std::string>{"INFO: level two", "URL: http://example.org/"}),
              ShownMessages());
}

TEST_F(FCContextTest, MessageSettingsAreCopiedBetweenContexts) {
    Context other(3, 3);
    FC otherSet;
    otherSet.AttachContext(&other);
    other.logSink.SetReportingLevel(9);
    policies.CopyMessageSettings(otherSet);
    EXPECT_EQ(9, context.logSink.GetReportingLevel());
    FC same;
    same.AttachContext(&context);
    context.logSink.SetReportingLevel(2);
    policies.CopyMessageSettings(same);
    EXPECT_EQ(2, context.logSink.GetReportingLevel());
}

TEST_F(FCContextTest, RuleSetOverridesAreReportedInTheAnalysisPass) {
    policies.ruleSet = kQuistelRuleSet;
    policies.pageWidth.SetValue(100);
    policies.pageWidth.SetSetFlag(1);
    policies.errorReportingLevel.SetValue(9);
    policies.ApplyRuleSetDefaults(0, 0);
    EXPECT_EQ(std::vector<std::string>{"INFO: Ruleset overrided - Page Width : 100"},
              ShownMessages());
    ShownMessages().clear();
    policies.ApplyRuleSetDefaults(0, 0);
    EXPECT_TRUE(ShownMessages().empty());
}

TEST_F(FCContextTest, TheContextsRuleSetIsTaken) {
    context.fileLists.ruleSet = kZuzRuleSet;
    FC set;
    set.AttachContext(&context);
    EXPECT_EQ(kZuzRuleSet, set.ruleSet);
    EXPECT_EQ(0, set.createHyperlinks.GetValue());
}

TEST_F(FCContextTest, TablePoliciesAreQueuedOnlyInTheOutputPass) {
    policies.CreateNewTabPolicy();
    EXPECT_EQ(0, policies.GetTabPolicyQueueCount());
    policies.DeleteOldTabPolicy();
    EXPECT_EQ(
        (std::vector<std::string>{"PROGRAM ERROR: FC::CreateNewTabPolicy called out of sequence",
                                  "PROGRAM ERROR: FC::DeleteOldTabPolicy called out of sequence"}),
        ShownMessages());
    EnterOutputPass(nullptr, LinePosition());
    policies.CreateNewTabPolicy();
    EXPECT_EQ(1, policies.GetTabPolicyQueueCount());
    Context plain(3, 2);
    FC textSet;
    textSet.AttachContext(&plain);
    plain.fileState.outputPass = 1;
    textSet.CreateNewTabPolicy();
    EXPECT_EQ(0, textSet.GetTabPolicyQueueCount());
}

TEST_F(FCContextTest, BulletCharactersAfterTheAnalysis) {
    policies.bulletCharCount = 1;
    policies.bulletChars[0] = '*';
    EXPECT_EQ(1, policies.IsBulletChar('#'));
    context.fileState.analysisState = 0;
    EXPECT_EQ(1, policies.IsBulletChar('*'));
    EXPECT_EQ(1, policies.IsBulletChar('-'));
    EXPECT_EQ(0, policies.IsBulletChar('#'));
    policies.bulletCharCount = -1;
    EXPECT_EQ(0, policies.IsBulletChar('*'));
}

TEST_F(FCContextTest, TheFirstPassesDropForwardedMessages) {
    ReportHook hook = policies.GetPassReportHook();
    hook.Report("Unknown PCL Code \"Esc E\"", 7);
    context.fileState.analysisState = 0;
    context.fileState.contentsPass = 1;
    hook.Report("Unknown PCL Code \"Esc E\"", 7);
    EXPECT_TRUE(ShownMessages().empty());
    context.fileState.contentsPass = 0;
    context.fileState.outputPass = 1;
    hook.Report("Unknown PCL Code \"Esc E\"", 7);
    EXPECT_EQ(std::vector<std::string>{"Unknown PCL Code \"Esc E\""}, ShownMessages());
}

TEST_F(FCContextTest, TheOutputBaseNameLosesItsFolder) {
    policies.SetOutputBaseName(String("docs/report.txt"));
    EXPECT_STREQ("report.txt", context.fileState.outputBaseName.GetText());
    policies.useDosFilenames.SetValue(1);
    policies.dosFilenameRoot.SetText("rep");
    policies.dosFilenameRoot.SetSetFlag(1);
    policies.SetOutputBaseName(String("docs/report.txt"));
    EXPECT_STREQ("rep", context.fileState.outputBaseName.GetText());
}

TEST_F(FCContextTest, PolicyFileNames) {
    struct Case {
        const char* input;
        const char* specification;
        const char* outputDirectory;
        const char* outputPolicyName;
        const char* expected;
    } cases[] = {
        {"docs/report.txt", "", "", "", "docs/report.pol"},
        {"report.txt", "", "", "", "report.pol"},
        {"docs/report.txt", "", "out", "", "out/report.pol"},
        {"docs/report.txt", "samples/used.txt", "out", "", "samples/used.txt"},
        {"docs/report.txt", "used", "", "", "docs/used.pol"},
        {"docs/report.txt", "", "", "mine.pol", "mine.pol"},
    };
    for (const Case& c : cases) {
        context.options.samplePolicyName.Assign(c.specification);
        policies.outputDirectory.SetText(c.outputDirectory);
        policies.outputPolicyFilename.SetText(c.outputPolicyName);
        policies.MakePolicyFileName(c.input);
        EXPECT_STREQ(c.expected, policies.policyFileName.GetText()) << c.input;
    }
}

TEST_F(FCContextTest, ContentsFileOfACompositionUnitWithItsQualifier) {
    policies.inputFileIsACompositionUnit.SetValue(1);
    context.options.contentsFile.folder.Assign("toc/");
    context.options.contentsFile.name.Assign("%n");
    context.options.contentsFile.extension.Assign(".list");
    policies.MakeContentsFileName("docs/report.txt");
    EXPECT_STREQ("toc/report.txt.list", policies.contentsFileName.GetText());
}

} // namespace
} // namespace vpg
