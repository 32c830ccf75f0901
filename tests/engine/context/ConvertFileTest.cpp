#include "tests/engine/context/ConversionFixture.h"

#include "engine/lines/LineTypeCode.h"

#include <filesystem>
#include <sys/stat.h>

namespace vpg {
namespace {

class ConvertFileTest : public ConversionFixture {};

// Every line read reaches the converter once, in reading order, followed by
// two blank lines and the end-of-file line; lengths around the ring size
// take both branches of the flush.
TEST_F(ConvertFileTest, EveryLineReachesTheConverterOnceInOrder) {
    for (int count : {0, 1, 2, 35, 36, 37, 38, 39, 40, 41, 100}) {
        SCOPED_TRACE(count);
        std::string input = WriteNumberedLines("in" + std::to_string(count) + ".txt", count);
        context.fileLists.overwrite = 1;
        ASSERT_EQ(1, Convert(input));
        const auto& statements = converter.statements;
        ASSERT_EQ(static_cast<std::size_t>(count + 3), statements.size());
        for (int i = 0; i < count; ++i) {
            EXPECT_EQ("line " + std::to_string(i + 1), statements[i].text);
            EXPECT_EQ(i + 1, statements[i].lineNumber);
        }
        EXPECT_EQ(kBlankType, statements[count].type);
        EXPECT_EQ(kBlankType, statements[count + 1].type);
        EXPECT_EQ(kEndMarkerType, statements[count + 2].type);
        EXPECT_EQ("", statements[count + 2].text);
    }
}

// The contents pass sees every line too, the last ones flushed from the
// ring: a link point on each line is known, the last line's included.
TEST_F(ConvertFileTest, EveryLineReachesTheContentsPass) {
    for (int count : {1, 2, 35, 36, 37, 38, 39, 40, 41, 100}) {
        SCOPED_TRACE(count);
        std::string text;
        for (int i = 1; i <= count; ++i) {
            text += "line " + std::to_string(i) + " [[LINKPOINT p" + std::to_string(i) + "]]\n";
        }
        std::string input = folder.Write("points" + std::to_string(count) + ".txt", text);
        context.fileLists.overwrite = 1;
        ASSERT_EQ(1, Convert(input));
        const HeadingList& anchors = context.fileState.anchorList;
        ASSERT_EQ(count, anchors.GetCount());
        EXPECT_STREQ(("p" + std::to_string(count)).c_str(),
                     anchors.pGetEntry(count - 1)->headingText.GetText());
        EXPECT_EQ(LinePosition(0, count), anchors.pGetEntry(count - 1)->position);
    }
}

TEST_F(ConvertFileTest, ListingsAndStatisticsFollowThePasses) {
    std::string input = WriteNumberedLines("a.txt", 50);
    context.options.debug = 1;
    ASSERT_EQ(1, Convert(input));
    std::vector<std::string> first = ReadLines(Path("a.lis1"));
    std::vector<std::string> second = ReadLines(Path("a.lis"));
    ASSERT_GE(first.size(), 50u);
    EXPECT_EQ("          1:       |line 1", first[0]);
    EXPECT_EQ("         50:       |line 50", first[49]);
    EXPECT_EQ("", first[50]); // the legend follows the lines
    EXPECT_EQ("^^^nn/nnnnn:  nnn^^", first[51]);
    // The output pass lists the end markers too.
    ASSERT_GE(second.size(), 53u);
    EXPECT_EQ("           :    1  |", second[50]);
    EXPECT_EQ("           :      *|", second[52]);
    EXPECT_FALSE(ReadLines(Path("a.stats")).empty());
    EXPECT_TRUE(HasMessage("Generating diagnostics file " + Path("a.lis1")));
}

TEST_F(ConvertFileTest, IgnoredLinesAtTheEndReachTheConverterEmpty) {
    struct Case {
        int ignored;
        int blanked;
        bool capped;
    } cases[] = {{3, 3, false}, {25, 20, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ignored);
        messages().clear();
        std::string input = WriteNumberedLines("tail" + std::to_string(c.ignored) + ".txt", 100);
        filePolicies.linesToIgnoreAtEndOfFile.SetValue(c.ignored);
        filePolicies.linesToIgnoreAtEndOfFile.SetSetFlag(1);
        context.options.list = 1;
        ASSERT_EQ(1, Convert(input));
        const auto& statements = converter.statements;
        ASSERT_EQ(103u, statements.size());
        EXPECT_EQ("line " + std::to_string(100 - c.blanked), statements[99 - c.blanked].text);
        for (int i = 100 - c.blanked; i < 100; ++i) {
            EXPECT_EQ(kTextType, statements[i].type);
            EXPECT_EQ("", statements[i].text);
        }
        EXPECT_EQ(c.capped, HasMessage("ERROR: Ignore end of file cannot be larger than 20 "));
        std::vector<std::string> listing =
            ReadLines(Path("tail" + std::to_string(c.ignored) + ".lis1"));
        ASSERT_GT(listing.size(), static_cast<std::size_t>(100 - c.blanked));
        EXPECT_EQ("", listing[100 - c.blanked]); // the legend, not the blanked lines
    }
}

TEST_F(ConvertFileTest, LinesIgnoredAtTheStartNeverArrive) {
    std::string input = WriteNumberedLines("start.txt", 5);
    filePolicies.linesToIgnoreAtStartOfFile.SetValue(2);
    filePolicies.linesToIgnoreAtStartOfFile.SetSetFlag(1);
    ASSERT_EQ(1, Convert(input));
    ASSERT_EQ(6u, converter.statements.size());
    EXPECT_EQ("line 3", converter.statements[0].text);
}

TEST_F(ConvertFileTest, AMissingInputFailsTheAnalysisPass) {
    EXPECT_EQ(0, Convert(Path("missing.txt")));
    EXPECT_TRUE(HasMessage("ERROR: Can't find file " + Path("missing.txt")));
    EXPECT_TRUE(HasMessage("ERROR: Failed to complete analysis pass"));
    EXPECT_EQ(0, converter.openCount);
}

// The output may be neither the input file (whatever its name's text) nor
// an existing file unless overwriting is allowed. An output that would be
// the input is not written, and the file is marked as refused, while the
// conversion itself ends normally so that a batch goes on.
TEST_F(ConvertFileTest, OutputThatIsTheInputIsRefused) {
    std::string input = folder.Write("same.out", "text\n");
    EXPECT_EQ(1, Convert(input));
    EXPECT_TRUE(HasMessage("ERROR: Output file has same name as input file - " + input));
    EXPECT_FALSE(HasMessage("ERROR: Failed to complete output pass"));
    EXPECT_EQ(1, context.fileState.outputRefused);
    EXPECT_EQ(0, converter.openCount);
    EXPECT_EQ(std::vector<std::string>{"text"}, ReadLines(input));
    EXPECT_EQ(1, Convert(WriteNumberedLines("other.txt", 2)));
    EXPECT_EQ(0, context.fileState.outputRefused);
}

TEST_F(ConvertFileTest, AnExistingOutputIsReplacedOnlyWhenAllowed) {
    std::string input = WriteNumberedLines("exists.txt", 2);
    folder.Write("exists.out", "old\n");
    EXPECT_EQ(0, Convert(input));
    EXPECT_TRUE(HasMessage("ERROR: File already exists - " + Path("exists.out")));
    EXPECT_TRUE(HasMessage("/OVERWRITE"));
    EXPECT_EQ(std::vector<std::string>{"old"}, ReadLines(Path("exists.out")));
    context.fileLists.overwrite = 1;
    EXPECT_EQ(1, Convert(input));
    EXPECT_EQ("0 line 1", ReadLines(Path("exists.out")).at(0));
}

// A failed statement ends the pass and leaves the existing file as it was.
TEST_F(ConvertFileTest, AFailedStatementKeepsTheOldOutput) {
    std::string input = WriteNumberedLines("fail.txt", 60);
    folder.Write("fail.out", "old\n");
    context.fileLists.overwrite = 1;
    converter.failAt = 10;
    EXPECT_EQ(0, Convert(input));
    EXPECT_EQ(10u, converter.statements.size());
    EXPECT_TRUE(HasMessage("ERROR: Failed to complete output pass"));
    EXPECT_EQ(1, converter.finishCount); // the document is still finished
    EXPECT_EQ(std::vector<std::string>{"old"}, ReadLines(Path("fail.out")));
}

// An output file that another program makes while the pass runs is kept
// as an existing file is, unless overwriting is allowed; the temporary file
// is gone either way.
TEST_F(ConvertFileTest, AnOutputMadeDuringThePassIsKeptAsAnExistingFile) {
    std::string input = WriteNumberedLines("race.txt", 5);
    for (int overwrite : {0, 1}) {
        SCOPED_TRACE(overwrite);
        messages().clear();
        std::filesystem::remove(Path("race.out"));
        context.fileLists.overwrite = overwrite;
        converter.beforeStatement = [&](int index) {
            if (index == 2) {
                folder.Write("race.out", "theirs\n");
            }
        };
        EXPECT_EQ(overwrite, Convert(input));
        EXPECT_EQ(!overwrite, HasMessage("ERROR: File already exists - " + Path("race.out")));
        EXPECT_EQ(!overwrite, HasMessage("ERROR: Failed to complete output pass (File exists) - " +
                                         Path("race.out")));
        EXPECT_EQ(overwrite ? "0 line 1" : "theirs", ReadLines(Path("race.out")).at(0));
        EXPECT_EQ(std::vector<std::string>({"race.out", "race.txt"}), folder.Names());
    }
}

// An output path that names no regular file is refused with the reason.
TEST_F(ConvertFileTest, AnOutputThatIsNoRegularFileIsRefused) {
    struct Case {
        const char* name;
        const char* reason;
    } cases[] = {{"folder", "(Is a directory)"}, {"pipe", "(Not a regular file)"}};
    std::filesystem::create_directory(Path("folder.out"));
    ASSERT_EQ(0, mkfifo(Path("pipe.out").c_str(), 0644));
    context.fileLists.overwrite = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        messages().clear();
        std::string input = WriteNumberedLines(std::string(c.name) + ".txt", 3);
        EXPECT_EQ(0, Convert(input));
        const std::string end =
            std::string(" ") + c.reason + " - " + Path(std::string(c.name) + ".out");
        EXPECT_TRUE(
            HasMessage("ERROR: Can't open output file : check file isn't already open" + end));
        EXPECT_TRUE(HasMessage("ERROR: Failed to complete output pass" + end));
    }
}

// Without numbered headings after the contents pass their search is given
// up, unless the policy file asked for it.
TEST_F(ConvertFileTest, NoNumberedHeadingDisablesTheirSearch) {
    struct Case {
        FC* setBy;
        bool disabled;
    } cases[] = {{&filePolicies, false}, {&overridePolicies, true}};
    std::string input = WriteNumberedLines("plain.txt", 3);
    context.fileLists.overwrite = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.disabled);
        messages().clear();
        for (FC* policies : {&filePolicies, &overridePolicies}) {
            policies->expectNumberedHeadings.SetValue(policies == c.setBy ? 1 : 0);
            policies->expectNumberedHeadings.SetSetFlag(policies == c.setBy ? 1 : 0);
        }
        ASSERT_EQ(1, Convert(input));
        EXPECT_TRUE(
            HasMessage("WARNING: Failed to find any numbered headings to match contents list"));
        EXPECT_EQ(c.disabled, HasMessage("INFO: Disabling search for numbered headings"));
        EXPECT_EQ(c.disabled ? 0 : 1, outputPolicies.expectNumberedHeadings.GetValue());
        EXPECT_EQ(1, outputPolicies.expectNumberedHeadings.IsSet());
    }
}

TEST_F(ConvertFileTest, AUtf16InputIsReportedAsUnicode) {
    std::string text = "\xFF\xFE";
    for (char c : std::string("first line\nsecond line\n")) {
        text += c;
        text += '\0';
    }
    std::string input = folder.Write("wide.txt", text);
    ASSERT_EQ(1, Convert(input));
    EXPECT_TRUE(
        HasMessage("WARNING: File wide.txt is UNICODE.  Not all conversion options may work"));
    ASSERT_GE(converter.statements.size(), 2u);
    EXPECT_EQ("first line", converter.statements[0].text);
}

TEST_F(ConvertFileTest, PassSwitchesChooseThePasses) {
    std::string input = WriteNumberedLines("passes.txt", 3);
    context.outputPass = 0;
    EXPECT_EQ(1, Convert(input));
    EXPECT_EQ(0, converter.openCount);
    EXPECT_TRUE(HasMessage("---- Making Second Pass ----"));
    messages().clear();
    context.contentsPass = 0;
    context.outputPass = 1;
    EXPECT_EQ(1, Convert(input));
    EXPECT_FALSE(HasMessage("---- Making Second Pass ----"));
    EXPECT_TRUE(HasMessage("---- Starting Output pass ----"));
}

TEST_F(ConvertFileTest, TheSamplePolicyFileNeverReplacesThePolicyFile) {
    std::string input = WriteNumberedLines("sample.txt", 3);
    std::string policyFile = folder.Write("sample.pol", "! mine\n");
    context.options.samplePolicy = 1;
    context.options.policyFileName = policyFile.c_str();
    context.fileLists.overwrite = 1;
    EXPECT_EQ(1, Convert(input));
    EXPECT_TRUE(HasMessage("ERROR: Output would replace the input or policy file - " + policyFile));
    EXPECT_EQ(std::vector<std::string>{"! mine"}, ReadLines(policyFile));
    context.options.policyFileName.Clear();
    EXPECT_EQ(1, Convert(input));
    EXPECT_GT(ReadLines(policyFile).size(), 100u);
}

// Without overwriting, an existing file under the sample's name stays as it
// is (a policy file that asks for "Output policy file" names the sample after
// every input it converts).
TEST_F(ConvertFileTest, TheSamplePolicyFileReplacesAFileOnlyWithOverwrite) {
    std::string input = WriteNumberedLines("report.txt", 3);
    std::string existing = folder.Write("report.pol", "! the user's own\n");
    context.options.samplePolicy = 1;
    EXPECT_EQ(1, Convert(input));
    EXPECT_TRUE(HasMessage("WARNING: Policy file already exists, not replaced - " + existing));
    EXPECT_EQ(std::vector<std::string>{"! the user's own"}, ReadLines(existing));
    context.fileLists.overwrite = 1;
    EXPECT_EQ(1, Convert(input));
    EXPECT_GT(ReadLines(existing).size(), 100u);
}

} // namespace
} // namespace vpg
