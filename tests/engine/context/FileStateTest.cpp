/*
 * Checks the positions that FileState gives to output files and meta tags. Each test puts the
 * tracker at a place with StandAt, adds entries and reads back the recorded ranges or positions.
 * The position is taken at the moment of adding, so StandAt has to come first.
 */
#include "engine/context/FileState.h"

#include "ContextFixture.h"

namespace vpg {
namespace {

using FileStateTest = ContextSinkFixture;

TEST_F(FileStateTest, EachNewOutputFileClosesTheOneBefore) {
    StandAt(OutputLocation, 0, 1);
    context.fileState.AddOutputFile(context, "part1.pdf");
    const OutputFileRange& first = context.fileState.outputFiles[0];
    EXPECT_EQ(first.start, LinePosition(0, 1));
    EXPECT_FALSE(first.end.IsSet());

    StandAt(OutputLocation, 0, 120);
    context.fileState.AddOutputFile(context, "part2.pdf");
    ASSERT_EQ(context.fileState.outputFiles.size(), 2u);
    // The earlier file ends one line before the new one starts: 120 - 1 = 119. The newest range
    // stays open.
    EXPECT_EQ(context.fileState.outputFiles[0].end, LinePosition(0, 119));
    EXPECT_EQ(context.fileState.outputFiles[1].start, LinePosition(0, 120));
    EXPECT_FALSE(context.fileState.outputFiles[1].end.IsSet());
}

TEST_F(FileStateTest, AnOutputFileOpenedBeforeAnyLineStartsAtTheTop) {
    StandAt(OutputLocation, -1, -1);
    context.fileState.AddOutputFile(context, "doc.pdf");
    // The -1 values of a tracker that has seen no line are raised to 0.
    EXPECT_EQ(context.fileState.outputFiles[0].start, LinePosition(0, 0));
}

TEST_F(FileStateTest, OutputFilesAreFoundWithoutRegardToCase) {
    StandAt(OutputLocation, 0, 1);
    context.fileState.AddOutputFile(context, "a.pdf");
    context.fileState.AddOutputFile(context, "B.pdf");
    // Neither expected answer is 7, so both calls are seen to write the index, -1 on a miss.
    int index = 7;
    EXPECT_EQ(context.fileState.FindOutputFile("b.PDF", index), 1);
    EXPECT_EQ(index, 1);
    EXPECT_EQ(context.fileState.FindOutputFile("c.pdf", index), 0);
    EXPECT_EQ(index, -1);
}

TEST_F(FileStateTest, MetaTagsAreTidiedAndPlacedAfterTheCurrentLine) {
    StandAt(ReaderLocation, 0, 9);
    context.fileState.AddMetaTag(context, "  robots \t ", " no   index \t follow ");
    const MetaEntry& entry = context.fileState.metaEntries[0];
    EXPECT_STREQ(entry.name.GetText(), "robots");
    EXPECT_STREQ(entry.content.GetText(), "no index follow");
    // The tag applies from the line after the current one: 9 + 1 = 10.
    EXPECT_EQ(entry.position, LinePosition(0, 10));
}

TEST_F(FileStateTest, MetaTagsOfAnIncludedBlockTakeTheSavedPosition) {
    StandAt(ReaderLocation, 3, 2);
    // While the tracker stands in block 3, the saved position counts instead of its own: 40 + 1 =
    // 41. Once that is reset, the entry falls back to 0, 0.
    context.pGetTracker()->savedPosition = LinePosition(0, 40);
    context.fileState.AddMetaTag(context, "a", "b");
    EXPECT_EQ(context.fileState.metaEntries[0].position, LinePosition(0, 41));

    context.pGetTracker()->savedPosition.Reset();
    context.fileState.AddMetaTag(context, "c", "d");
    EXPECT_EQ(context.fileState.metaEntries[1].position, LinePosition(0, 0));
}

} // namespace
} // namespace vpg
