/*
 * Covers the parsing of a single text command, the list that stores commands and the loading of a
 * command file. Problems are not thrown but sent through the policies' message sink to
 * ShowMessage, and the tests compare the recorded texts through ShownMessages. That record lives
 * outside the fixture, so SetUp empties it, and the table tests empty it again before each case.
 */
#include "engine/directives/TextCommand.h"
#include "engine/directives/TextCommandFile.h"
#include "engine/directives/TextCommandList.h"
#include "policies/FC.h"

#include "../../policies/FCTestSupport.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace vpg {
namespace {

using testing::ShowMessage;
using testing::ShownMessages;

class TextCommandTest : public ::testing::Test {
protected:
    void SetUp() override {
        ShownMessages().clear();
        // Has to be in place before anything is parsed, or the messages would not reach the
        // record.
        policies.ownMessageSink.SetReportCallback(ShowMessage);
    }

    // Hands back a command even when the text is wrong; whether it can be used is told by its
    // Valid field.
    TextCommand Parse(const char* command) {
        return TextCommand(policies, String((std::string("Text command : ") + command).c_str()));
    }

    FC policies;
};

TEST_F(TextCommandTest, ParsesEveryKind) {
    struct Case {
        const char* command;
        int kind;
        // For ignore_line this is 1 with starting_with and 2 with containing. The other commands
        // in the table have 0, replace_line included, although it is written with containing.
        int position;
        // As the cases show, 1 is exact_string, 2 string, 4 phrase and 6 wildcard.
        int matchType;
        // The text after parsing. A plain string loses its outer blanks while exact_string keeps
        // them. A doubled quote stands for one quote, \t becomes a tab, and a doubled backslash
        // becomes a single one, so the n after it stays a letter.
        const char* match;
        // 0 without a replacement, 1 for by_string and 5 for by_character. The character may stand
        // bare or in single quotes; both spellings give the same replacement.
        int mode;
        const char* replacement;
    } cases[] = {
        {"ignore_line starting_with string \" page \"", 1, 1, 2, "page", 0, ""},
        {"IGNORE_LINE Containing Exact_String \" x \"", 1, 2, 1, " x ", 0, ""},
        {"remove_text phrase \"cat\"", 4, 0, 4, "cat", 0, ""},
        {"replace_text wildcard \"a*b\" by_string \"c\"", 5, 0, 6, "a*b", 1, "c"},
        {"replace_text string \"--\" by_character \"'-'\"", 5, 0, 2, "--", 5, "-"},
        {"replace_line containing string \"END\" by_character \"-\"", 6, 0, 2, "END", 5, "-"},
        {"remove_text exact_string \"say \"\"hi\"\"\"", 4, 0, 1, "say \"hi\"", 0, ""},
        {"remove_text exact_string \"\"\"quoted\"", 4, 0, 1, "\"quoted", 0, ""},
        {"replace_text exact_string \"a\\tb\" by_string \"x\\\\ny\"", 5, 0, 1, "a\tb", 1, "x\\ny"},
        {"remove_text exact_string \"two  blanks\"", 4, 0, 1, "two blanks", 0, ""},
    };
    for (const Case& c : cases) {
        ShownMessages().clear();
        const TextCommand command = Parse(c.command);
        EXPECT_EQ(1, command.Valid) << c.command;
        EXPECT_EQ(c.kind, command.Kind) << c.command;
        EXPECT_EQ(c.position, command.Position) << c.command;
        EXPECT_EQ(c.matchType, command.MatchType) << c.command;
        EXPECT_STREQ(c.match, command.MatchText.GetText()) << c.command;
        EXPECT_EQ(c.mode, command.ReplacementMode) << c.command;
        EXPECT_STREQ(c.replacement, command.Replacement.GetText()) << c.command;
        EXPECT_TRUE(ShownMessages().empty())
            << c.command << ": " << (ShownMessages().empty() ? "" : ShownMessages()[0]);
    }
}

TEST_F(TextCommandTest, TreatLineAndMetaTagLine) {
    const TextCommand treat =
        Parse("treat_line starting_with string \"Chapter\" as_Heading_1 apply_to -1");
    EXPECT_EQ(1, treat.Valid);
    // The value is the line type itself: applying such a command puts 111 on the line.
    EXPECT_EQ(111, treat.LineKind);
    EXPECT_EQ(-1, treat.ApplyTo);
    const TextCommand meta =
        Parse("meta_tag_line \"Author\" starting_with string \"By:\" remove_match_text");
    EXPECT_EQ(1, meta.Valid);
    EXPECT_STREQ("Author", meta.MetaName.GetText());
    EXPECT_STREQ("By:", meta.MatchText.GetText());
    EXPECT_EQ(1, meta.RemoveMatchText);
    EXPECT_TRUE(ShownMessages().empty());
}

TEST_F(TextCommandTest, Errors) {
    struct Case {
        const char* line;
        // All messages in the order they are raised. One mistake does not stop the parse, so the
        // line with both somewhere and strung yields three. The text quoted as not processed
        // starts after the command word.
        std::vector<std::string> messages;
        // Not the same as having no messages: extra words after a complete command are reported,
        // but the command before them stays valid.
        int valid;
    } cases[] = {
        {"Something : ignore_line containing string \"x\"",
         {"POLICY: This is not a text command"},
         0},
        {"Text command : Text command : ignore_line containing string \"x\"",
         {"POLICY: Unknown text command \"Text\""},
         0},
        {"Text command : ignore_line starting_with string \"\"",
         {"POLICY: No Match expression supplied",
          "POLICY: text command not processed \"starting_with string \"\"\""},
         0},
        {"Text command : ignore_line containing string \"x\" more",
         {"POLICY: text command not processed \"containing string \"x\" more\""},
         1},
        {"Text command : ignore_line somewhere strung \"x\"",
         {"POLICY: Unknown text data type \"strung\"",
          "POLICY: Text command error.  Unexpected keyword \"somewhere\"",
          "POLICY: text command not processed \"somewhere strung \"x\"\""},
         0},
        {"Text command : treat_line containing string \"x\" as_table",
         {"POLICY: text command - unknown line type \"containing string \"x\" as_table\"",
          "POLICY: text command not processed \"containing string \"x\" as_table\""},
         0},
        {"Text command : treat_line containing string \"x\" as_bullet apply_to two",
         {"POLICY: text command - invalid apply_to \"containing string \"x\" as_bullet apply_to "
          "two\"",
          "POLICY: text command not processed \"containing string \"x\" as_bullet apply_to two\""},
         0},
        {"Text command : replace_text string \"x\" by_word \"y\"",
         {"POLICY: Unknown text data type \"by_word\"",
          "POLICY: text command not processed \"string \"x\" by_word \"y\"\""},
         0},
        {"Text command : replace_text string \"x\" by_string",
         {"POLICY: No replacement text supplied",
          "POLICY: text command not processed \"string \"x\" by_string\""},
         0},
    };
    for (const Case& c : cases) {
        ShownMessages().clear();
        // Built from the whole line and not through Parse, because the prefix is itself under
        // test: one case has a wrong one and one has it twice.
        const TextCommand command(policies, String(c.line));
        EXPECT_EQ(c.valid, command.Valid) << c.line;
        EXPECT_EQ(c.messages, ShownMessages()) << c.line;
    }
}

TEST_F(TextCommandTest, TheListKeepsOnlyValidCommands) {
    TextCommandList list;
    EXPECT_EQ(1, list.Add(policies, String("Text command : remove_text string \"a\"")));
    // An invalid command is reported by the parser first and then by the list, which is why the
    // list's own message is the last one. The count stays at 1.
    EXPECT_EQ(0, list.Add(policies, String("Text command : remove_text string \"\"")));
    EXPECT_EQ(1, list.GetCount());
    ASSERT_FALSE(ShownMessages().empty());
    EXPECT_EQ("ERROR: Invalid text command - Text command : remove_text string \"\"",
              ShownMessages().back());
    TextCommandList copy;
    EXPECT_EQ(1, copy.AppendCopies(list));
    EXPECT_STREQ("a", copy.pGetCommand(0)->MatchText.GetText());
}

TEST_F(TextCommandTest, LoadsACommandFile) {
    const std::string path = ::testing::TempDir() + "commands.txt";
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before it is loaded. Binary mode keeps the \r\n line ends as written on every platform.
    std::ofstream(path, std::ios::binary) << "! comment\r\n"
                                             "[Text Commands]\r\n"
                                             "\r\n"
                                             "remove_text string \"a\"\r\n"
                                             " ! not a comment\r\n"
                                             "replace_text string \"b\" by_string \"c\"\r\n";
    // The comment, the section header and the empty line are skipped. An exclamation mark makes a
    // comment only in the first column; the indented one is tried as a command and rejected. That
    // does not stop the load, which still succeeds and adds the command on the line after it.
    EXPECT_EQ(1, LoadTextCommandFile(policies, String(path.c_str()), nullptr));
    EXPECT_EQ(2, policies.textCommands.GetCount());
    ASSERT_FALSE(ShownMessages().empty());
    // The loader puts the prefix in front of the line as it stands, so the line's own leading
    // blank gives a second blank after the colon.
    EXPECT_EQ("ERROR: Invalid text command - Text command :  ! not a comment",
              ShownMessages().back());
}

TEST_F(TextCommandTest, AMissingCommandFileIsReported) {
    String error;
    EXPECT_EQ(0, LoadTextCommandFile(policies, String("/nonexistent/commands.txt"), &error));
    EXPECT_EQ(std::vector<std::string>{"** Failed to open text Command file "
                                       "/nonexistent/commands.txt ***"},
              ShownMessages());
    // The same text goes to the message sink and to the caller's string, for which the test above
    // passes null.
    EXPECT_STREQ(ShownMessages()[0].c_str(), error.GetText());
}

} // namespace
} // namespace vpg
