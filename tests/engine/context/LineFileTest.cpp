/*
 * Exercises LineFile in both directions: reading raw text into whole lines and writing wrapped
 * ones. Most read tests go through ReadAll, which writes the bytes to a file, opens it and
 * collects lines until the reader reports the end. Queued lines, lines to skip and policies have
 * to be set before that call.
 */
#include "engine/context/LineFile.h"
#include "engine/context/Context.h"
#include "engine/lines/TextLine.h"
#include "policies/FC.h"
#include "tests/foundation/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <fstream>

#include <string>
#include <vector>

namespace vpg {
namespace {

class LineFileTest : public ::testing::Test {
protected:
    LineFileTest() { policies.AttachContext(&context); }

    // Every line the reader delivers from a file with these bytes.
    std::vector<std::string> ReadAll(const std::string& bytes) {
        // Lines are gathered in the order the reader delivers them, queued ones included. The same
        // TextLine serves each read and is cleared first, so no text carries over.
        std::string name = folder.Write("input.txt", bytes);
        EXPECT_EQ(1, reader.OpenRead(name.c_str()));
        std::vector<std::string> lines;
        TextLine line;
        // The bound ends the loop if the reader should never report the end of the file; a test
        // then fails on its line count and does not hang.
        for (int guard = 0; guard < 1000; ++guard) {
            line.Clear();
            if (!reader.ReadSourceLine(line, policies, &context, 1)) {
                break;
            }
            lines.emplace_back(line.GetText());
        }
        // Closing here lets one test call ReadAll twice on the same reader, as the tab test does.
        reader.CloseAll();
        return lines;
    }

    TemporaryFolder folder;
    Context context{3, 3};
    // Declared after context and so destroyed before it, which keeps the attached context alive as
    // long as the policies.
    FC policies;
    LineFile reader;
};

TEST_F(LineFileTest, ALongRawLineArrivesWhole) {
    std::string longLine(25000, 'x');
    std::vector<std::string> lines = ReadAll(longLine + "\nnext\n");
    ASSERT_EQ(2u, lines.size());
    EXPECT_EQ(longLine, lines[0]);
    EXPECT_EQ("next", lines[1]);
}

// Joined from pieces of 10,000 characters, the line still holds only the
// room its text takes.
TEST_F(LineFileTest, AJoinedLineHoldsNoUnusedRoom) {
    std::string name = folder.Write("input.txt", std::string(45000, 'x') + "\n");
    ASSERT_EQ(1, reader.OpenRead(name.c_str()));
    TextLine line;
    ASSERT_EQ(1, reader.ReadSourceLine(line, policies, &context, 1));
    EXPECT_EQ(45000, line.GetLength());
    // Growing by doubling would leave thousands of characters spare; at most 255 are allowed here.
    EXPECT_LT(line.GetCapacity(), 45000 + 256);
    reader.CloseAll();
}

// A run of text without line ends is delivered in lines of the longest
// joined length, every character kept.
TEST_F(LineFileTest, AFileWithoutLineEndsIsDeliveredInBoundedLines) {
    const std::size_t longest = LineFile::kLongestJoinedLine;
    // One and a half times the limit forces at least two lines. Each may pass the limit by up to
    // one piece of 10,000, because the length is only held to the limit piece by piece.
    std::string text(longest + longest / 2, 'x');
    std::vector<std::string> lines = ReadAll(text);
    ASSERT_GE(lines.size(), 2u);
    std::size_t total = 0;
    for (const std::string& line : lines) {
        EXPECT_LE(line.size(), longest + 10000);
        total += line.size();
    }
    EXPECT_EQ(text.size(), total);
}

// The statistics take the joined line once, not each piece as it grows.
TEST_F(LineFileTest, AJoinedLineIsCountedOnce) {
    context.fileState.statistics.Reset();
    ReadAll(std::string(25000, 'x') + "\n");
    // Counting the line again at each piece would give about 10,000 + 20,000 + 25,000 = 55,000.
    EXPECT_EQ(24999, context.fileState.statistics.charactersExamined);
}

TEST_F(LineFileTest, AFormFeedStartsALineOfItsOwn) {
    // The form feed inside "abc\fdef" splits it in three, whereas one that already has a line to
    // itself brings no empty line with it.
    std::vector<std::string> expected = {"abc", "\f", "def", "\f", "last"};
    EXPECT_EQ(expected, ReadAll("abc\fdef\n\f\nlast\n"));
}

TEST_F(LineFileTest, SkippedLinesComeAfterTheQueuedOnes) {
    reader.pendingLines.Add("queued");
    // Only lines from the file use up the skip count. The queued line comes out first, then "one"
    // and "two" are dropped.
    reader.linesToSkip = 2;
    std::vector<std::string> expected = {"queued", "three"};
    EXPECT_EQ(expected, ReadAll("one\ntwo\nthree\n"));
}

TEST_F(LineFileTest, AnOverlongSkippedLineCountsOnce) {
    // The long line is read in several pieces, and they must use up one skip between them;
    // otherwise its tail would be delivered ahead of "kept".
    reader.linesToSkip = 1;
    std::vector<std::string> expected = {"kept"};
    EXPECT_EQ(expected, ReadAll(std::string(25000, 'x') + "\nkept\n"));
}

TEST_F(LineFileTest, TheEndOfAPreservedStructureIsQueuedAtTheEnd) {
    policies.preserveFileStructureUsingPre.SetValue(1);
    // The closing mark is not in the file. With the policy set, the reader adds it after the last
    // line.
    std::vector<std::string> expected = {"text", "$_$_END_PRE"};
    EXPECT_EQ(expected, ReadAll("text\n"));
}

TEST_F(LineFileTest, LoneCarriageReturnsBecomeBlanks) {
    std::vector<std::string> expected = {"a b", "crlf"};
    EXPECT_EQ(expected, ReadAll("a\rb\ncrlf\r\n"));
}

TEST_F(LineFileTest, TabsAreExpandedUnlessWhiteSpaceIsPreserved) {
    // The tab after "a" fills up to column 8, which takes 7 blanks.
    EXPECT_EQ(std::vector<std::string>{"a       b"}, ReadAll("a\tb\n"));
    policies.ruleSet = kQuistelRuleSet;
    EXPECT_EQ(std::vector<std::string>{"a\tb"}, ReadAll("a\tb\n"));
}

TEST_F(LineFileTest, WritingWrapsAtTheWidthAndKeepsTheIndent) {
    std::string name = (folder.GetPath() / "out.txt").string();
    ASSERT_EQ(1, reader.OpenWrite(name.c_str(), 0, 0));
    TextLine line;
    std::string indent(30, ' ');
    // The words take 88 characters after an indent of 30, 118 in all. That is more than the 110
    // allowed below, so the text has to be split.
    line.Assign((indent + "one two three four five six seven eight nine ten eleven twelve "
                          "thirteen fourteen fifteen")
                    .c_str());
    EXPECT_EQ(1, reader.WriteLine(line));
    // The file must be closed before it is read back, or buffered text could be absent.
    ASSERT_EQ(1, reader.CloseAll());
    std::ifstream file(name);
    std::string text;
    int count = 0;
    while (std::getline(file, text)) {
        ++count;
        EXPECT_LE(text.size(), 80u + indent.size());
        EXPECT_EQ(indent, text.substr(0, 30));
        EXPECT_NE(' ', text[30]);
    }
    EXPECT_GE(count, 2);
}

TEST_F(LineFileTest, NothingIsWrittenWhileReading) {
    std::string name = folder.Write("in.txt", "x\n");
    ASSERT_EQ(1, reader.OpenRead(name.c_str()));
    TextLine line;
    line.Assign("text");
    // The reader is open, but for reading, so the write is refused with 0. A file never opened and
    // a null pointer get the same answer.
    EXPECT_EQ(0, reader.WriteLine(line));
    LineFile closed;
    EXPECT_EQ(0, WriteWrappedLine(&closed, line, 0, 0, 0));
    EXPECT_EQ(0, WriteWrappedLine(nullptr, line, 0, 0, 0));
}

} // namespace
} // namespace vpg
