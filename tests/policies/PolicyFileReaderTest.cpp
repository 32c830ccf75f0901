/*
 * Writes small policy files into a temporary folder, loads them into a policy set and checks the
 * values, the messages and the result. The fixture sends the set's messages to the shared list
 * before anything is loaded, and its Load opens a file and passes it to LoadPolicyFile. The last
 * tests go round in a circle: ExpectRoundTrip writes a set, reads the file into a new set and
 * writes that again, and the two texts must be equal.
 */
#include "PolicyFileTestSupport.h"
#include "engine/context/Context.h"
#include "engine/context/LineFile.h"
#include "engine/lines/LinkDictionary.h"
#include "engine/tables/TabPolicy.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace vpg {
namespace {

using testing::RecordOwnMessages;
using testing::ShownMessages;
using Messages = std::vector<std::string>;

class PolicyFileReaderTest : public ::testing::Test {
protected:
    void SetUp() override { RecordOwnMessages(policies); }

    std::string Write(const std::string& name, const std::string& bytes) {
        return folder.Write(name, bytes);
    }

    // Loads the file into the set; the file result.
    int Load(const std::string& path, String* errorText = nullptr) {
        LineFile reader;
        if (!reader.OpenRead(path.c_str())) {
            // Sets a file that could not be opened apart from the 0 and 1 the tests expect of a
            // load.
            return -1;
        }
        const int result = policies.LoadPolicyFile(reader, errorText, 0);
        reader.CloseAll();
        return result;
    }

    int CountMessagesStarting(const std::string& start) const {
        // A search from the back that is limited to position 0 can match only at the very start.
        // Comparing just the start spares the tests from spelling out long messages, such as the
        // one that quotes a line of a million letters.
        return static_cast<int>(std::count_if(
            ShownMessages().begin(), ShownMessages().end(),
            [&](const std::string& message) { return message.rfind(start, 0) == 0; }));
    }

    TemporaryFolder folder;
    FC policies;
};

TEST_F(PolicyFileReaderTest, AGoodFileIsTakenWhole) {
    // CRLF and LF line ends, section names in brackets, a blank line, padded names and a trailing
    // blank must all pass without a message. The quoted word 'TAB' is read as the tab character
    // itself.
    const std::string path =
        Write("good.pol", "! written by hand\r\n"
                          "[General Analysis]\r\n"
                          "\r\n"
                          "Page Width                                : 100\r\n"
                          "Indent position(s)               : 0 4 \r\n"
                          "[Table generation]\n"
                          "Default TABLE delimiter character         : 'TAB'\n");
    EXPECT_EQ(1, Load(path));
    EXPECT_EQ(100, policies.pageWidth.GetValue());
    EXPECT_EQ(2, policies.indentPositionCount);
    EXPECT_STREQ(
        "\t", policies.pGetDefaultTabPolicy()->defaultTableDelimiterCharacter.GetText().GetText());
    EXPECT_TRUE(ShownMessages().empty());
}

TEST_F(PolicyFileReaderTest, ANameAloneIsReportedThreeTimes) {
    String error;
    EXPECT_EQ(0, Load(Write("alone.pol", "Page Width\n"), &error));
    // The order counts: the missing colon is reported twice before the line as a whole is refused,
    // and the error text ends up with the last of the three.
    const Messages expected = {"POLICY: Ignored - Missing colon in \"Page Width\"",
                               "POLICY: Ignored - Missing colon in \"Page Width\"",
                               "POLICY: Ignored - \\Page Width\\"};
    EXPECT_EQ(expected, ShownMessages());
    EXPECT_STREQ("POLICY: Ignored - \\Page Width\\", error.GetText());
}

TEST_F(PolicyFileReaderTest, CommentsWithoutColons) {
    // Neither line makes the load fail, but only the one that begins with '#' is reported; the one
    // with '!' is passed over in silence.
    EXPECT_EQ(1, Load(Write("comments.pol", "# a remark\n! another\n")));
    EXPECT_EQ(Messages{"POLICY: Ignored - Missing colon in \"# a remark\""}, ShownMessages());
}

TEST_F(PolicyFileReaderTest, BadInputIsReportedAndEveryGoodLineStillCounts) {
    std::string bytes = "Page Width : 90\n"
                        "no colon at all\n"
                        "Unknown policy name : 3\n"
                        "List markup code : 7\n"
                        "TAB size : 4\n"
                        "\x01\x02\xff\xfe\x80 : \x90\x91\n";
    // A line of 1048576 letters has to be read as one line and refused once, without disturbing
    // the lines after it.
    bytes += std::string(1 << 20, 'z') + "\n";
    // The explicit length of 11 keeps the zero byte and the four letters behind it; without it the
    // string would end after "binary".
    bytes += std::string("binary\0zero", 11) + "\n";
    // The file names itself here. It does exist, so the failure to open it shows that a file
    // already being read is not entered again, and reading goes on with the next line.
    bytes += "include file : self.pol\n"
             "Expect code samples : Yes\n"
             "Page Width : 70\n";
    const std::string path = Write("self.pol", bytes);
    String error;
    EXPECT_EQ(0, Load(path, &error));
    // The first value stays, and the repeated line with 70 is reported instead of replacing it.
    EXPECT_EQ(90, policies.pageWidth.GetValue());
    EXPECT_EQ(4, policies.tabSize.GetValue());
    EXPECT_EQ(1, policies.expectCodeSamples.GetValue());
    EXPECT_EQ(2, CountMessagesStarting("POLICY: Ignored - Missing colon in \"no colon"));
    EXPECT_EQ(1, CountMessagesStarting("POLICY: Ignored - \\Unknown policy name : 3\\"));
    EXPECT_EQ(1, CountMessagesStarting("POLICY: Ignored - Value 7 is outside allowed range (0:2)"));
    EXPECT_EQ(1, CountMessagesStarting("POLICY: Ignored - \\zzzz"));
    EXPECT_EQ(1, CountMessagesStarting("** Failed to open policy include file self.pol ***"));
    EXPECT_EQ(1, CountMessagesStarting("POLICY: Ignoring repeated policy \\Page Width\\"));
    // Each refusal overwrites the error text, so after the whole file it holds the last one.
    EXPECT_STREQ("POLICY: Ignored - \\Page Width : 70\\", error.GetText());
}

TEST_F(PolicyFileReaderTest, IncludedAndSwitchedFiles) {
    Write("sub/more.pol", "TAB size : 3\n");
    Write("other.pol", "Min chapter size : 12\n");
    // An include returns to the line after it, so Page Width still counts, and a missing file
    // fails the load without ending it. Switching does not return. The include of "(none)" leaves
    // the error text with the missing file's message.
    const std::string path = Write("main.pol", "include file : sub/more.pol\n"
                                               "Page Width : 99\n"
                                               "include file : missing.pol\n"
                                               "include file : (none)\n"
                                               "Switch to file : other.pol\n"
                                               "Short line length : 30\n");
    String error;
    EXPECT_EQ(0, Load(path, &error));
    EXPECT_EQ(3, policies.tabSize.GetValue());
    EXPECT_EQ(99, policies.pageWidth.GetValue());
    EXPECT_EQ(12, policies.minChapterSize.GetValue());
    EXPECT_FALSE(policies.shortLineLength.IsSet()); // the rest of main.pol is switched away
    EXPECT_STREQ("** Failed to open policy include file missing.pol ***", error.GetText());
}

TEST_F(PolicyFileReaderTest, AnIncludeFallsBackOnTheInputDirectory) {
    Context context(3, 3);
    policies.AttachContext(&context);
    // The file exists only in the input directory and not beside main.pol, so it can be found
    // there only by the second attempt.
    Write("input/extra.pol", "TAB size : 5\n");
    policies.inputDirectory.SetText((folder.GetPath() / "input").string().c_str());
    EXPECT_EQ(1, Load(Write("main.pol", "include file : extra.pol\n")));
    EXPECT_EQ(5, policies.tabSize.GetValue());
    // After the load the code location is cleared again, and the policy folder is that of main.pol
    // with a slash at its end, not the one where the include was found.
    EXPECT_EQ(NoCodeLocation, context.trackers.codeLocation);
    EXPECT_STREQ((folder.GetPath().string() + "/").c_str(), context.options.policyFolder.GetText());
}

TEST_F(PolicyFileReaderTest, LinkDictionaryFilesAndLinkDefinitions) {
    Write("links.dic", "Link definition: \"alpha\" = \"Alpha\" + \"alpha.html\"\n");
    const std::string path =
        Write("links.pol", "Link Dictionary File : links.dic\n"
                           "Link definition: \"beta\" = \"Beta\" + \"beta.html\"\n");
    EXPECT_EQ(1, Load(path));
    EXPECT_STREQ("links.dic", policies.linkDictionaryFile.GetText().GetText());
    EXPECT_TRUE(policies.linkDictionaryFile.IsSet());
    // One link comes from the dictionary file and one from the policy file itself, and both end up
    // in the same dictionary.
    EXPECT_EQ(2, policies.pGetLinkDictionary()->GetCount());
    EXPECT_EQ(1, policies.linkDictionaryLoaded);
}

// A set written (whole, or only what is set), read back into a fresh set and
// written again the same way gives the same file.
void ExpectRoundTrip(FC& original, const TemporaryFolder& folder, int writeAll = 1) {
    const std::string first = (folder.GetPath() / "first.pol").string();
    const std::string second = (folder.GetPath() / "second.pol").string();
    const std::string written = testing::WritePolicyFile(original, writeAll, first);
    FC copy;
    RecordOwnMessages(copy);
    LineFile reader;
    // The assertion leaves only this helper, and the calling test goes on.
    ASSERT_TRUE(reader.OpenRead(first.c_str()));
    EXPECT_EQ(1, copy.LoadPolicyFile(reader, nullptr, 0));
    reader.CloseAll();
    // A writer that produced a line its own reader refuses would show here, even if the value
    // happened to match.
    EXPECT_EQ(Messages{}, ShownMessages());
    // Compares the texts and not the two sets, so a value lost or changed in reading appears as a
    // difference in the second file.
    EXPECT_EQ(written, testing::WritePolicyFile(copy, writeAll, second));
}

TEST(PolicyFileRoundTripTest, AFreshSet) {
    TemporaryFolder folder;
    FC policies;
    ExpectRoundTrip(policies, folder);
}

TEST(PolicyFileRoundTripTest, ASetWithManyChanges) {
    TemporaryFolder folder;
    FC policies;
    // Many of the values contain characters that have a meaning for the reader, such as the colon
    // in the title, the commas in the font, and quotes and brackets in the heading levels. They
    // must be written in a form that is read back the same.
    const char* lines[] = {
        "Rule set to be used : Quistel",
        "Page Width : 120",
        "Text justification : justified",
        "Input file has page markers : Yes",
        "Page marker size (in lines) : 3",
        "Error reporting level : 9",
        "Document Title : A title: with a colon",
        "Background Colour : #102030",
        "Language (for proofing) : German (Austria)",
        "Default font : Arial, Bold, 11",
        "Input file type : comma-delimited table",
        "Fragments file : frags.txt",
        "Scope COLOUR tags globally : No",
        "Output directory : out",
        "Display messages : No",
        "Default TABLE delimiter character : ';'",
        "Default TABLE alignment : center",
        "Expect multiple COLSPAN values : Yes",
        "Indent position(s) : 0 4 8 12 16 20",
        "Hanging paragraph position(s) : 6 9",
        "Definition Char : (none)",
        "Definition Char : ':' (strong)",
        "Recognised USENET groups : comp rec alt",
        "Include document section(s) : intro summary",
        "We have 2 recognised headings",
        "Heading level 0 = \"Chapter\" N at indent 0",
        "Heading level 1 = \"\" (N.N)x at indent 4",
        "Contents level 0 = \"\" I at indent 2",
        "Contents level 1 = \"\" Numbered Paragraph",
        "Link definition: \"key\" = \"text\" + \"url.html\"",
        "Max length of candidate table lines : 300",
        "List markup code : none",
    };
    for (const char* line : lines) {
        String text(line);
        int category = 0;
        // Stops at the first line that is not taken, since the round trip would otherwise test
        // less than the list promises.
        ASSERT_EQ(kLineTaken, policies.LoadPolicyLine(text, category, 1, nullptr)) << line;
    }
    // Comes after the lines because the first of them chooses the rule set.
    policies.ApplyRuleSetDefaults(0, 0);
    // Marking these two section policies as set brings them into the second round trip as well,
    // which writes only what is set.
    policies.familyPolicies.Section(kPdfHeadersFootersSection).GetPolicyAt(0).SetSetFlag(1);
    policies.familyPolicies.Section(kSkimmSection).GetPolicyAt(1).SetSetFlag(1);
    ExpectRoundTrip(policies, folder);
    // Uses the same folder, so both files of the first trip are written anew.
    ExpectRoundTrip(policies, folder, 0);
}

} // namespace
} // namespace vpg
