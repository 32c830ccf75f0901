/*
 * Checks the rules by which the lists of tags, variables, alarm definitions and blocks accept
 * entries and report errors. The helpers add entries with or without force, and LeaveAnalysis
 * moves the context out of the state in which unforced adds are accepted. The tests then compare
 * the list counts, return values and exact messages. Messages pile up within a test, so a later
 * check counts the earlier ones too.
 */
#include "engine/context/AlarmDefinition.h"
#include "engine/context/BlockList.h"
#include "engine/context/DefineList.h"
#include "engine/context/DefinitionList.h"
#include "engine/context/TagList.h"

#include "ContextFixture.h"

namespace vpg {
namespace {

// The lists of what the analysis finds take entries only in the analysis
// state, unless forced.
class AnalysisListsTest : public ContextFixture {
protected:
    // Clearing the analysis state is what makes later unforced adds fail; a test calls this after
    // any adds that should succeed normally.
    void LeaveAnalysis() {
        context.fileState.analysisState = 0;
        context.fileState.outputPass = 1;
    }
    // The tag is added with position (-1, -1), so the position it ends up with comes from the
    // current tracker.
    void AddTag(int force) {
        context.fileState.tags.Add(policies, String("FOLIO"), String("x"), 0, LinePosition(-1, -1),
                                   force);
    }
    void AddVariable(int force) {
        String value("1");
        context.fileState.definitions.Add(policies, VariableDefinition, String("V"),
                                          LinePosition(0, 4), 0, 0, &value, force);
    }
};

TEST_F(AnalysisListsTest, TagsTakeTheLineAfterTheCurrentTracker) {
    StandAt(ReaderLocation, 0, 41);
    AddTag(0);
    ASSERT_EQ(context.fileState.tags.GetCount(), 1);
    EXPECT_EQ(context.fileState.tags.pGetTag(0)->position, LinePosition(0, 42));
}

TEST_F(AnalysisListsTest, AddsOutsideTheAnalysisAreRefusedUnlessForced) {
    StandAt(OutputLocation, 2, 5);
    LeaveAnalysis();
    AddTag(0);
    AddVariable(0);
    EXPECT_EQ(context.fileState.tags.GetCount(), 0);
    EXPECT_EQ(context.fileState.definitions.GetCount(), 0);
    ASSERT_EQ(messages().size(), 2u);
    EXPECT_EQ(messages()[0], "PROGRAM ERROR: TagList::Add called during non-analysis pass");
    EXPECT_EQ(messages()[1], "PROGRAM ERROR: DefineList::Add called during non-analysis pass");

    // Forced adds go in despite the state and report nothing, so the message count stays at 2.
    AddTag(1);
    AddVariable(1);
    EXPECT_EQ(context.fileState.tags.GetCount(), 1);
    EXPECT_EQ(context.fileState.definitions.GetCount(), 1);
    EXPECT_EQ(messages().size(), 2u);
}

TEST_F(AnalysisListsTest, DefinitionsNeedANameAndTheAnalysisState) {
    // A refused Add returns 0 and leaves the object with the caller, which is why this test
    // deletes the unnamed and the late definition but not the two that were accepted.
    auto* unnamed = new AlarmDefinition(context, context.logSink, LinePosition(0, 1), "type=gt");
    EXPECT_EQ(context.alarmDefinitions.Add(policies, unnamed, 0), 0);
    delete unnamed;
    auto* named =
        new AlarmDefinition(context, context.logSink, LinePosition(0, 1), "name=hot type=gt");
    auto* again =
        new AlarmDefinition(context, context.logSink, LinePosition(0, 2), "name=HOT type=lt");
    EXPECT_EQ(context.alarmDefinitions.Add(policies, named, 0), 1);
    // A name that differs only in case is no obstacle to adding; the lookup ignores case and
    // returns the first one added.
    EXPECT_EQ(context.alarmDefinitions.Add(policies, again, 0), 1);
    EXPECT_EQ(context.alarmDefinitions.pFind("Hot"), named);

    LeaveAnalysis();
    auto* late =
        new AlarmDefinition(context, context.logSink, LinePosition(0, 3), "name=x type=eq");
    EXPECT_EQ(context.alarmDefinitions.Add(policies, late, 0), 0);
    delete late;
    ASSERT_EQ(messages().size(), 2u);
    EXPECT_EQ(messages()[0], "TAG ERROR: Definition has no NAME value - ignored");
    EXPECT_EQ(messages()[1], "PROGRAM ERROR: DefinitionList::Add called during non-analysis pass");
}

TEST_F(AnalysisListsTest, AnUnresolvedVariableGivesItsNameAndIsReported) {
    AddVariable(0);
    String out;
    // The variable was defined at (0, 4), ahead of the place (0, 9) where it is looked up, so it
    // resolves to its value "1".
    EXPECT_EQ(context.fileState.definitions.ResolveVariable(policies, "V", LinePosition(0, 9), out),
              1);
    EXPECT_STREQ(out.GetText(), "1");
    EXPECT_EQ(
        context.fileState.definitions.ResolveVariable(policies, "MISSING", LinePosition(0, 9), out),
        0);
    // A failed lookup returns 0 but still fills the output, with the variable's own name.
    EXPECT_STREQ(out.GetText(), "MISSING");
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0], "TAG_ERROR: Failed to resolve variable MISSING");
}

TEST_F(AnalysisListsTest, ClosingABlockWithoutAConverterIsReported) {
    BlockList& blocks = context.fileState.blockLists[0];
    // The null converter is reported instead of being used, and the empty list keeps its count of
    // 0 rather than going below it.
    blocks.Decrement(policies, context.tagWorkArea, nullptr, String("</TABLE>"));
    EXPECT_EQ(blocks.GetCount(), 0);
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0], "PROGRAM ERROR: File pointer null in BlockList::Decrement");
}

} // namespace
} // namespace vpg
