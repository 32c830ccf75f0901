/*
 * Exercises three helpers that work on a policy set: cutting a directive out of a line, reporting
 * a table left open, and queueing the line that ends a preserved structure. Each test prepares the
 * policy or file state, calls the helper twice and checks how the second call differs from the
 * first.
 */
#include "engine/context/ConverterServices.h"
#include "engine/context/LineFile.h"
#include "engine/lines/SourceLine.h"
#include "tests/engine/context/ContextFixture.h"

namespace vpg {
namespace {

class ConverterServicesTest : public ContextFixture {};

TEST_F(ConverterServicesTest, ADirectiveIsCutInAnyCase) {
    String text("$_$_change_policy Keep it simple : yes");
    RemoveDirective(policies, text, "$_$_CHANGE_POLICY");
    EXPECT_STREQ(" Keep it simple : yes", text.GetText());
    context.fileState.htmlLike = 1;
    // The first call has already cut the directive, so this one finds nothing to remove and must
    // report that.
    RemoveDirective(policies, text, "$_$_CHANGE_POLICY");
    EXPECT_FALSE(messages().empty());
    EXPECT_EQ("TAG ERROR: Failed to remove directive \"$_$_CHANGE_POLICY\" from input line (may be "
              "case sensitive)",
              messages().back());
}

TEST_F(ConverterServicesTest, AMissingEndTableIsReportedOnce) {
    context.fileState.analysisState = 0;
    context.fileState.outputPass = 1;
    StandAt(3, 0, 4);
    SourceLine line;
    line.SetStartPosition(LinePosition(0, 5));
    policies.tableOpen = 1;
    policies.tableKind = 2;
    ReportMissingEndTable(policies, line, "TOC");
    EXPECT_EQ(0, policies.tableOpen);
    EXPECT_EQ(0, policies.tableKind);
    ASSERT_FALSE(messages().empty());
    EXPECT_EQ("Line 5 - TAG ERROR: Missing \"End Table\" tag detected at TOC tag",
              messages().back());
    std::size_t count = messages().size();
    // The first report reset tableOpen and tableKind, so the second call adds no message.
    ReportMissingEndTable(policies, line, "TOC");
    EXPECT_EQ(count, messages().size());
}

TEST_F(ConverterServicesTest, TheEndOfThePreservedStructureIsQueued) {
    LineFile reader;
    AppendEndPreDirective(policies, reader);
    EXPECT_EQ(0, reader.pendingLines.GetCount());
    policies.preserveFileStructureUsingPre.SetValue(1);
    AppendEndPreDirective(policies, reader);
    ASSERT_EQ(1, reader.pendingLines.GetCount());
    EXPECT_STREQ("$_$_END_PRE", reader.pendingLines.GetItem(0)->GetText());
}

} // namespace
} // namespace vpg
