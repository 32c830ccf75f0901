/*
 * Tests the start state of a Context, the calls that put parts of it back, and its services for
 * tags, session messages and trackers. The reset tests change fields first and then look for start
 * values, some of which are not zero. Session messages gather in pendingLogText until a log file
 * is set, and the next message then carries them over. The fixture's policy set is not attached to
 * the context here, so the tag builders are given it as an argument.
 */
#include "engine/context/Context.h"

#include "ContextFixture.h"

#include "engine/lines/SourceLine.h"
#include "foundation/TextFile.h"

#include <cstdio>
#include <string>

namespace vpg {
namespace {

using ContextTest = ContextSinkFixture;

TEST_F(ContextTest, StartsWithEveryPassOnAndEmptyLists) {
    EXPECT_EQ(context.analysisPass, 1);
    EXPECT_EQ(context.contentsPass, 1);
    EXPECT_EQ(context.outputPass, 1);
    EXPECT_EQ(context.options.echo, 1);
    // Both values come from the fixture, which constructs its context with 3 and 3.
    EXPECT_EQ(context.productCode, 3);
    EXPECT_EQ(context.outputType, 3);
    EXPECT_EQ(context.fileState.analysisState, 1);
    EXPECT_EQ(context.fileState.tags.GetCount(), 0);
    EXPECT_EQ(context.fileState.definitions.GetCount(), 0);
    EXPECT_EQ(context.fileState.headingList.GetCount(), 0);
    EXPECT_EQ(context.fileState.anchorList.noDuplicateCheck, 1);
    EXPECT_EQ(context.alarmDefinitions.GetCount(), 0);
    EXPECT_EQ(context.definitionRegistry.GetTableTypeCount(), 0);
    EXPECT_EQ(context.trackers.codeLocation, NoCodeLocation);
    EXPECT_TRUE(context.pendingLogText.GetLength() == 0);
    // A policy set must be available even though this fixture attaches none.
    ASSERT_NE(context.pGetPolicies(), nullptr);
}

TEST_F(ContextTest, BuildsTheTagTablesWithTheDefaultDelimiters) {
    EXPECT_TRUE(context.directiveTags.IsBuilt());
    EXPECT_STREQ(context.directiveTags.GetSlot(0).GetText(), "$_$_ALARM_DEFINITION");
    // Slot 105 has no text while 115 has one. Slots are addressed by fixed numbers, so closing
    // such a gap would shift the directives behind it.
    EXPECT_STREQ(context.directiveTags.GetSlot(105).GetText(), "");
    EXPECT_STREQ(context.directiveTags.GetSlot(115).GetText(), "$_$_TITLE");
    // The three forms differ in their delimiters: the opening form has just the front one, the
    // closing form just the back one, the complete form both.
    EXPECT_STREQ(context.inlineTags.GetOpening(16).GetText(), "[[FONT");
    EXPECT_STREQ(context.inlineTags.GetComplete(16).GetText(), "[[FONT]]");
    EXPECT_STREQ(context.inlineTags.GetClosing(16).GetText(), "FONT]]");
    EXPECT_STREQ(context.blockTags.Start(BlockTag::TABLE).GetText(), "<TABLE");
}

TEST_F(ContextTest, DirectiveTableIsRebuiltOnlyForAGivenPrefix) {
    policies.directiveDelimiter.SetText("##");
    // Without a prefix the call leaves the table alone, even though the policy now says "##". A
    // given prefix is used as it is and also goes before the policy's delimiter.
    context.BuildDirectiveTags(&policies, nullptr);
    EXPECT_STREQ(context.directiveTags.Text(Directive::TITLE).GetText(), "$_$_TITLE");
    context.BuildDirectiveTags(&policies, "@@");
    EXPECT_STREQ(context.directiveTags.Text(Directive::TITLE).GetText(), "@@TITLE");
}

TEST_F(ContextTest, InlineTagsTakeThePoliciesDelimiters) {
    // Delimiters of different lengths, 2 and 3, make sure that ClosingLength measures the closing
    // one.
    policies.startTagDelimiter.SetText("<<");
    policies.endTagDelimiter.SetText(">>>");
    context.BuildInlineTags(&policies);
    EXPECT_STREQ(context.inlineTags.GetComplete(0).GetText(), "<<BR>>>");
    EXPECT_EQ(context.inlineTags.ClosingLength(), 3);
    // Without policies the default brackets return, so nothing of the earlier delimiters may
    // linger.
    context.BuildInlineTags(nullptr);
    EXPECT_STREQ(context.inlineTags.GetComplete(0).GetText(), "[[BR]]");
}

TEST_F(ContextTest, ResetForFileWithAnEmptyNameLeavesTheNamePartsEmpty) {
    context.ResetForFile("");
    EXPECT_EQ(context.fileState.inputName.GetLength(), 0);
    EXPECT_EQ(context.fileState.inputFolder.GetLength(), 0);
    EXPECT_EQ(context.fileState.inputNamePart.GetLength(), 0);
    EXPECT_EQ(context.fileState.inputExtension.GetLength(), 0);
    // The document texts get a visible placeholder instead of an empty string, whatever the input
    // name is.
    for (const String& text : context.fileState.documentTexts) {
        EXPECT_STREQ(text.GetText(), "** UNKNOWN **");
    }
}

TEST_F(ContextTest, ResetForFileForgetsThePreviousFile) {
    // The fields get values that differ from their start values, so a field the reset forgets is
    // noticed. Note the direction: analysisState returns to 1, but outputPass to 0.
    context.fileState.analysisState = 0;
    context.fileState.outputPass = 1;
    context.fileState.longestLine = 90;
    context.fileState.documentTexts[DocumentTitle] = "Title";
    context.fileState.outputFiles.push_back(OutputFileRange());
    context.fileState.metaEntries.push_back(MetaEntry());
    context.fileState.anchorList.noDuplicateCheck = 0;
    context.trackers.codeLocation = OutputLocation;
    context.ResetForFile("docs/report.txt");
    EXPECT_EQ(context.fileState.analysisState, 1);
    EXPECT_EQ(context.fileState.outputPass, 0);
    EXPECT_EQ(context.fileState.longestLine, 0);
    EXPECT_STREQ(context.fileState.documentTexts[DocumentTitle].GetText(), "** UNKNOWN **");
    EXPECT_TRUE(context.fileState.outputFiles.empty());
    EXPECT_TRUE(context.fileState.metaEntries.empty());
    EXPECT_EQ(context.fileState.anchorList.noDuplicateCheck, 1);
    EXPECT_EQ(context.fileState.analysisWorkValues[0], -1);
    EXPECT_EQ(context.trackers.codeLocation, NoCodeLocation);
    EXPECT_STREQ(context.fileState.inputName.GetText(), "docs/report.txt");
    // The folder keeps its closing slash and the extension its dot, so joining the three parts
    // gives "docs/report.txt" again.
    EXPECT_STREQ(context.fileState.inputFolder.GetText(), "docs/");
    EXPECT_STREQ(context.fileState.inputNamePart.GetText(), "report");
    EXPECT_STREQ(context.fileState.inputExtension.GetText(), ".txt");
}

TEST_F(ContextTest, RtfOutputGivesSmallerCellFonts) {
    // Differs from the fixture's context in the second argument, the output type. Both cell fonts
    // are then set to 10, while the fixture's second font keeps the size of a plain FontSpec.
    Context rtf(3, 1);
    EXPECT_EQ(rtf.fileState.defaultCellFonts[0].GetSize(), 10);
    EXPECT_EQ(rtf.fileState.defaultCellFonts[1].GetSize(), 10);
    EXPECT_EQ(context.fileState.defaultCellFonts[1].GetSize(), FontSpec().GetSize());
}

TEST_F(ContextTest, SessionMessagesWaitForTheLogFile) {
    context.options.echo = 0;
    context.LogSessionMessage(String("first"));
    context.LogSessionMessage(String("second"));
    // A line break stands between messages but not after the last one.
    EXPECT_STREQ(context.pendingLogText.GetText(), "SESSION: first\nSESSION: second");

    std::string name = std::string(VPG_BINARY_DIR) + "/context_session.log";
    TextFile log;
    ASSERT_TRUE(log.OpenWrite(name.c_str(), 0, 1));
    context.logSink.SetLogFile(&log);
    // Messages that waited must be written before the new one, or the log would lose its order;
    // afterwards nothing may be left waiting.
    context.LogSessionMessage(String("third"));
    EXPECT_EQ(context.pendingLogText.GetLength(), 0);
    // The sink holds a pointer to a local object, so it is detached before that object is closed
    // and destroyed.
    context.logSink.SetLogFile(nullptr);
    log.CloseAll();

    std::FILE* file = std::fopen(name.c_str(), "rb");
    ASSERT_NE(file, nullptr);
    char buffer[256] = {};
    // One byte less than the buffer is read, which keeps a terminating zero at the end.
    std::size_t size = std::fread(buffer, 1, sizeof buffer - 1, file);
    std::fclose(file);
    std::remove(name.c_str());
    // Position 0 means that the log begins with these messages; what follows them is not compared.
    EXPECT_EQ(std::string(buffer, size).find("SESSION: first\nSESSION: second\nSESSION: third"),
              0u);
}

TEST_F(ContextTest, SessionMessagesAreEchoedUnlessSilent) {
    testing::internal::CaptureStdout();
    context.LogSessionMessage(String("shown"));
    context.options.echo = 0;
    context.LogSessionMessage(String("quiet"));
    // The echo shows the bare text while the log copy has the prefix. Turning echo off affects the
    // screen alone, as both messages are kept for the log.
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "shown\n");
    EXPECT_STREQ(context.pendingLogText.GetText(), "SESSION: shown\nSESSION: quiet");
}

TEST_F(ContextTest, AnUnknownCodeLocationIsReportedAndGivesTheOutputTracker) {
    context.trackers.codeLocation = NoCodeLocation;
    // An unknown location still yields a usable tracker, the third one, so callers don't get a
    // null pointer; the mistake is reported through the sink.
    EXPECT_EQ(context.pGetTracker(), &context.trackers.trackers[2]);
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0], "PROGRAM ERROR: Unknown Code location in Context::pGetTracker");
    context.trackers.codeLocation = AnalysisLocation;
    EXPECT_EQ(context.pGetTracker(), &context.trackers.trackers[1]);
    // The count stays at 1, as a known location adds no message.
    EXPECT_EQ(messages().size(), 1u);
}

TEST_F(ContextTest, CarriedPoliciesAndFileListsAreCleared) {
    // The value and its set flag are stored separately, so both are given and both must be
    // cleared.
    context.carriedSimpleFile.SetValue(1);
    context.carriedSimpleFile.SetSetFlag(1);
    context.carriedOutputFolder.SetText("out");
    context.carriedOutputFolder.SetSetFlag(1);
    context.ResetCarriedPolicies();
    EXPECT_EQ(context.carriedSimpleFile.GetValue(), 0);
    EXPECT_EQ(context.carriedSimpleFile.IsSet(), 0);
    EXPECT_EQ(context.carriedOutputFolder.GetText().GetLength(), 0);
    EXPECT_EQ(context.carriedOutputFolder.IsSet(), 0);

    context.fileLists.inputNames.Add("a.txt");
    context.fileLists.fileIndex = 4;
    context.fileLists.ruleSet = kZuzRuleSet;
    context.options.overwrite = 1;
    context.ResetFileLists();
    EXPECT_EQ(context.fileLists.inputNames.GetCount(), 0);
    EXPECT_EQ(context.fileLists.fileIndex, 0);
    EXPECT_EQ(context.fileLists.ruleSet, kNoRuleSet);
    // The reset takes this flag over from the options, where it was set to 1 above, instead of
    // clearing it.
    EXPECT_EQ(context.fileLists.overwrite, 1);
}

TEST_F(ContextTest, TheContextDeletesTheScratchLineOfTheWordConversions) {
    auto* scratch = new Context(3, 3);
    // The context takes ownership of a line stored here. It is created on the heap so that its
    // destructor runs inside the test.
    scratch->tagWorkArea.pScratchLine = new SourceLine();
    delete scratch; // a sanitizer build reports the line if it is not deleted
    SUCCEED();
}

TEST_F(ContextTest, CurrentBlockFontIsTheSecondCellFontOnceGiven) {
    // A null pointer stands for no font given yet. After a face name is set, the address of the
    // entry itself is returned, not that of a copy.
    EXPECT_EQ(context.pGetCurrentBlockFont(), nullptr);
    context.fileState.defaultCellFonts[1].SetFaceName(String("Arial"));
    EXPECT_EQ(context.pGetCurrentBlockFont(), &context.fileState.defaultCellFonts[1]);
}

} // namespace
} // namespace vpg
