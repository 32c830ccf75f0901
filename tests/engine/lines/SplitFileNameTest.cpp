/*
 * Tests how an output file gets its name when the result is split: from a nearby file-name tag or,
 * failing that, from the input name with the default extension. The helpers add tags to the file
 * state and move the third tracker, whose position decides which tag is nearest. Naming remembers
 * earlier results, so repeated calls in one test can differ.
 */
#include "LineTestSupport.h"

#include "engine/lines/SplitFileName.h"
#include "engine/lines/TaggedFileDetails.h"

#include <gtest/gtest.h>

#include <string>

namespace vpg {
namespace {

class SplitFileNameTest : public ::testing::Test, public LineTestBase {
protected:
    SplitFileNameTest() {
        SetPass(Contents);
        context.fileState.inputNamePart = "report";
        fc.outputExtension = ".pdf";
        fc.blockInsertionPosition = 1;
    }

    // A tag whose argument list holds one argument.
    void AddTag(const char* name, const char* argument, int line) {
        // The argument list starts with its separator, so even a single argument needs the leading
        // bar.
        String list("|");
        list.Append(argument);
        context.fileState.tags.AddEntry(String(name), list, 0, LinePosition(0, line),
                                        *context.pGetTracker());
    }

    void At(int line) { context.trackers.trackers[2].position = LinePosition(0, line); }

    std::string Name() {
        String name;
        String extension;
        GetSplitFileName(nullptr, 0, fc, context, name, extension);
        return std::string(name.GetText()) + "|" + extension.GetText();
    }
};

TEST_F(SplitFileNameTest, WithoutTagsTheInputName) {
    At(1);
    EXPECT_EQ(Name(), "report|.pdf");
    fc.useDosFilenames.SetValue(1);
    context.fileState.inputNamePart = "annual_report";
    // DOS names have eight characters: the first three letters and five more, whose value is left
    // open here.
    EXPECT_EQ(Name().size(), std::string("ann00000|.pdf").size());
    EXPECT_EQ(Name().substr(0, 3), "ann");
}

TEST_F(SplitFileNameTest, TheNearestTagNamesTheFile) {
    AddTag("FILENAME", "part1.txt", 3);
    AddTag("NEWFILE", "part2", 40);
    At(5);
    EXPECT_EQ(Name(), "part1|.txt");
    // The same name again is no new file: the preceding tag still names it.
    EXPECT_EQ(Name(), "part1|.pdf");
    At(38);
    EXPECT_EQ(Name(), "part2|.pdf");
    At(20); // more than 9 lines from both tags: the preceding one
    EXPECT_EQ(Name(), "part1|.pdf");
}

TEST_F(SplitFileNameTest, TagNamesStayInsideTheOutputFolder) {
    AddTag("FILENAME", "sub/dir/chapter.txt", 3);
    AddTag("NEWFILE", "/etc/passwd", 30);
    AddTag("NEWFILE", "../../outside", 60);
    At(4);
    TaggedFileDetails details;
    GetTaggedFileDetails(fc, context.tagWorkArea, details);
    EXPECT_STREQ(details.nearestFolder.GetText(), "");
    EXPECT_STREQ(details.nearestName.GetText(), "chapter");
    At(31);
    // A refused tag leads back to the input name, not to the earlier valid tag "chapter".
    EXPECT_EQ(Name(), "report|.pdf"); // a refused name names no file
    EXPECT_TRUE(fc.lastMessage.StartsWith("TAG ERROR: ", 1));
    At(61);
    EXPECT_EQ(Name(), "report|.pdf");
}

TEST_F(SplitFileNameTest, OnlyInTheContentsPass) {
    SetPass(Output);
    TaggedFileDetails details;
    details.nearestName = "x";
    GetTaggedFileDetails(fc, context.tagWorkArea, details);
    // Even in the wrong pass the details are cleared, so no old name survives.
    EXPECT_EQ(details.nearestName.GetLength(), 0);
    EXPECT_STREQ(fc.messageBuffer.GetText(),
                 "PROGRAM ERROR: GetTaggedFileDetails not called on contents pass");
}

} // namespace
} // namespace vpg
