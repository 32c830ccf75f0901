/*
 * Feeds written command lines to ParseCommandQualifiers and checks what arrives in the context:
 * option flags, file names, the input specification and the messages. Parse and Logged work on the
 * one context of the fixture, which is new for each test but lasts through it, so a search in the
 * log may also meet messages from a line parsed earlier in the same test. IsAcceptedQualifier is
 * tested on single words without a context, and PrintUsage by comparing its whole text.
 */
#include "engine/context/CommandQualifiers.h"
#include "engine/context/Qualifier.h"
#include "tests/engine/context/ContextFixture.h"

#include <cstdio>
#include <string>
#include <vector>

namespace vpg {
namespace {

// The command line is parsed with run-level messages logged but not echoed.
class CommandQualifiersTest : public ContextSinkFixture {
protected:
    // The context starts with echo at 1, which would send session messages to standard output as
    // well.
    CommandQualifiersTest() { context.options.echo = 0; }

    // The session messages kept for the log, one per line.
    std::string Logged() const { return context.pendingLogText.GetText(); }

    // The parser takes the line by reference, and the caller gets it back as the parser left it. A
    // result other than 1 fails the test, so a line expected to give 0, such as a comment line,
    // has to go to the parser directly.
    String Parse(const char* text) {
        String line(text);
        EXPECT_EQ(1, ParseCommandQualifiers(line, context));
        return line;
    }
};

TEST_F(CommandQualifiersTest, RecordsBuiltFromTheTable) {
    Qualifier& subfolders = GetQualifier(kSubfoldersQualifier);
    EXPECT_STREQ("/SUBFOLDERS", subfolders.fullText.GetText());
    EXPECT_STREQ("/SUB", subfolders.abbreviation.GetText());
    // The length counts the slash: "/SUB" has 4 characters.
    EXPECT_EQ(4, subfolders.abbreviationLength);
    EXPECT_STREQ("/?", GetQualifier(kQuestionQualifier).abbreviation.GetText());
}

TEST_F(CommandQualifiersTest, ShortFormsDownToTheAbbreviation) {
    // Two letters are enough, since "/lo" can no longer mean /LIST. Without a value the log gets
    // the default name.
    Parse("/lo");
    EXPECT_EQ(1, context.options.log);
    EXPECT_STREQ("Velupage.log", context.options.logName.GetText());
    // Case doesn't matter, and a form between the abbreviation and the full word, such as
    // "/SUBFOLD", is accepted. "/tre" takes effect here because the subfolders qualifier is on the
    // same line.
    Parse("/Log=run.log /SUBFOLD /tre");
    EXPECT_STREQ("run.log", context.options.logName.GetText());
    EXPECT_EQ(1, context.fileLists.subFolders);
    EXPECT_EQ(1, context.options.tree);
}

TEST_F(CommandQualifiersTest, TooShortOrForeignWordsAreReported) {
    // "/l" begins both /LOG and /LIST, so neither option may be set.
    Parse("/l");
    EXPECT_EQ(0, context.options.log);
    EXPECT_EQ(0, context.options.list);
    EXPECT_NE(std::string::npos,
              Logged().find("*** Unrecognised, ambiguous or repeated qualifiers : /l "));
}

// A refused qualifier has no effect.
TEST_F(CommandQualifiersTest, AnIllegalWordRecordsNothing) {
    // The word begins with the complete "/LOG" but runs past it. Matching the start alone would
    // wrongly switch the log on; the word gets a message of its own, other than the one for "/l".
    Parse("/LOGX");
    EXPECT_EQ(0, context.options.log);
    EXPECT_NE(std::string::npos, Logged().find("Illegal Qualifier : /LOGX"));
}

TEST_F(CommandQualifiersTest, RefusedExtensionsAreChanged) {
    // The extension is exchanged and the rest of the name kept: run.txt becomes run.log.
    Parse("/LOG=run.txt");
    EXPECT_STREQ("run.log", context.options.logName.GetText());
    EXPECT_NE(std::string::npos,
              Logged().find("Can't use \".txt\" for a log file.  Changing to \".log\""));
    Parse("/OUTPUT=x.pol");
    // Both the full text and the separately held extension must change, or the two would disagree
    // about the output file.
    EXPECT_STREQ("x.pdf", context.options.output.text.GetText());
    EXPECT_STREQ(".pdf", context.options.output.extension.GetText());
    EXPECT_NE(std::string::npos,
              Logged().find("Can't use \".pol\" for an output file.  Changing to \".pdf\""));
}

TEST_F(CommandQualifiersTest, AValueMayBeMissingOrQuoted) {
    // A blank straight after the equals sign leaves the value empty. The word behind it is not
    // taken as the log name, and the default name applies.
    Parse("/LOG= x.txt");
    EXPECT_STREQ("Velupage.log", context.options.logName.GetText());
    EXPECT_NE(std::string::npos, Logged().find("Missing value after \"=\" for qualifier /LOG"));
    Parse("/OUTPUT=\"/tmp/list dir/\"");
    EXPECT_STREQ("/tmp/list dir/", context.options.output.folder.GetText());
    EXPECT_EQ(0, context.options.list); // "/list" inside the quotes is no qualifier
    // An angle bracket opens a quoted value too; here the closing one is missing.
    Parse("/OUTPUT=<a.pdf");
    EXPECT_NE(std::string::npos, Logged().find("Missing end-quote in qualifier value /OUTPUT"));
}

TEST_F(CommandQualifiersTest, RepeatedQualifiersAreReported) {
    // The first occurrence takes effect and stays in force; the second is reported.
    Parse("/SUB /SUB");
    EXPECT_EQ(1, context.fileLists.subFolders);
    EXPECT_NE(std::string::npos, Logged().find("qualifiers : /SUB "));
}

TEST_F(CommandQualifiersTest, TreeNeedsSubfolders) {
    // The flag ends at 0 when the line doesn't also ask for subfolders, so the qualifier is
    // reported instead of being kept for later.
    Parse("/TREE");
    EXPECT_EQ(0, context.options.tree);
    EXPECT_NE(std::string::npos, Logged().find("/tree has no effect unless /subfolders is set"));
}

TEST_F(CommandQualifiersTest, QualifiersOfOtherProductsAreNotTried) {
    // The word is reported like an unknown one and its flag stays 0, while /HTML is accepted and
    // sets htmlSource.
    Parse("/RTF");
    EXPECT_EQ(0, context.options.rtf);
    EXPECT_NE(std::string::npos, Logged().find("qualifiers : /RTF "));
    Parse("/HTML");
    EXPECT_EQ(1, context.options.htmlSource);
}

TEST_F(CommandQualifiersTest, ConsoleDropsTheOutputSpecification) {
    context.options.echo = 1;
    // The output text ends up empty although /OUTPUT follows /CONSOLE, so the outcome must not
    // depend on which of the two is handled first.
    Parse("/CONSOLE /OUTPUT=out.pdf");
    EXPECT_EQ(1, context.options.console);
    EXPECT_STREQ("", context.options.output.text.GetText());
    EXPECT_EQ(1, context.options.echo); // messages go to the standard error
}

TEST_F(CommandQualifiersTest, OverwriteReachesTheBatch) {
    Parse("/OV");
    // The setting is held in two places, the options and the file lists, and both must agree after
    // parsing.
    EXPECT_EQ(1, context.options.overwrite);
    EXPECT_EQ(1, context.fileLists.overwrite);
}

TEST_F(CommandQualifiersTest, TheRestGivesFilesAndPolicy) {
    // Words without a slash are split by extension: the closing .pol name becomes the policy file
    // and the names before it stay together as the input specification.
    String rest = Parse("a.txt b.txt rules.pol");
    EXPECT_STREQ("a.txt b.txt", context.options.inputSpecification.GetText());
    EXPECT_STREQ("rules.pol", context.options.policyFileName.GetText());
    // Angle brackets hold a name with a blank together, and they remain part of the stored
    // specification.
    Parse("<my file.txt> x.pol");
    EXPECT_STREQ("<my file.txt>", context.options.inputSpecification.GetText());
    EXPECT_STREQ("x.pol", context.options.policyFileName.GetText());
}

TEST_F(CommandQualifiersTest, CommentLinesAreIgnored) {
    String line("# a comment");
    // The result 0 sets a comment line apart from a parsed one, yet the line is still mentioned in
    // the log.
    EXPECT_EQ(0, ParseCommandQualifiers(line, context));
    EXPECT_NE(std::string::npos,
              Logged().find("INFO: Steering file: Ignoring comment line \"# a comment\""));
}

TEST_F(CommandQualifiersTest, AcceptedWrittenForms) {
    // The short forms show where a word becomes unique: "/h" could be /HELP or /HTML and is
    // refused, while "/HE" is accepted.
    struct Case {
        const char* written;
        int accepted;
    } cases[] = {{"/lo", 1},        {"/LOG", 1},  {"/l", 0},         {"/LOGX", 0}, {"/ov", 1},
                 {"/overwrite", 1}, {"/rtf", 0},  {"/html", 1},      {"/?", 1},    {"/HE", 1},
                 {"/h", 0},         {"/cons", 1}, {"/subfolders", 1}};
    for (const Case& c : cases) {
        EXPECT_EQ(c.accepted, IsAcceptedQualifier(String(c.written))) << c.written;
    }
}

// A command line handed over one argument at a time prints the usage once,
// when the help qualifier is met.
TEST_F(CommandQualifiersTest, TheUsageIsPrintedOncePerHelpRequest) {
    // The phrase opens the usage text and occurs once in it, so counting the phrase counts the
    // printings.
    const std::string usage = "This is the console vesion of ";
    // Each string in lines is parsed by a call of its own. The third row puts two help qualifiers
    // into one line and still expects a single printing.
    struct Case {
        std::vector<const char*> lines;
        int printed;
    } cases[] = {
        {{"/HELP", "/LOG", "/LIST"}, 1},
        {{"/LOG", "/?"}, 1},
        {{"/HELP /?"}, 1},
        {{"/LOG", "/LIST"}, 0},
    };
    for (const Case& c : cases) {
        // Clears the qualifiers left by the row before. Echo is switched off after the reset, as
        // echoed messages would land in the captured output.
        context.ResetOptions();
        context.options.echo = 0;
        ::testing::internal::CaptureStdout();
        for (const char* text : c.lines) {
            Parse(text);
        }
        std::string printed = ::testing::internal::GetCapturedStdout();
        int count = 0;
        // The search resumes one character behind the last match; starting at the match itself
        // would find it again without end.
        for (std::size_t at = printed.find(usage); at != std::string::npos;
             at = printed.find(usage, at + 1)) {
            ++count;
        }
        EXPECT_EQ(c.printed, count) << c.lines.front();
    }
}

TEST_F(CommandQualifiersTest, TheUsageTextListsThisProduct) {
    std::FILE* stream = std::tmpfile();
    ASSERT_NE(nullptr, stream);
    PrintUsage(stream);
    // A stream open for both writing and reading must be repositioned between the two, and the
    // text has to be read from its start.
    std::rewind(stream);
    std::string text;
    char buffer[256];
    // A line longer than the buffer arrives in several pieces, which are simply joined, so the
    // buffer size doesn't affect the result.
    while (std::fgets(buffer, sizeof buffer, stream) != nullptr) {
        text += buffer;
    }
    std::fclose(stream);
    const char* expected =
        "This is the console vesion of Velupage 0.9.0.9\n"
        "\n"
        "Usage : vpgcons filespec1 filespec2 [policy_file.pol] [/qualifiers]\n"
        "\n"
        "Recognised qualifiers include\n"
        "\n"
        "   /CONSOLE             Write output direct to console\n"
        "   /DOS                 Generate DOS compatible 8.3 names\n"
        "   /HELP                Display this useful list of commands (\"/?\" also works)\n"
        "   /LOG[=filename]      Generate a .log file\n"
        "   /LIST[=filename]     Generate .lis and .lis1 diagnostic files\n"
        "   /OUTPUT[=filespec]   Filespec for output file(s)\n"
        "   /OVERWRITE           May overwrite existing output files\n"
        "   /SAMPLE_POLICY[=filename]   Output policies used to a sample .pol file\n"
        "   /SILENT              Suppress all output messages (except these :-)\n"
        "   /SIMPLE              Treat file as structure-free \"simple\" file\n"
        "   /SUBFOLDERS          Search sub-folders for files as well\n"
        "   /TAGS                Generate debug tags in output\n"
        "   /TREE                Output directory tree should match input tree\n"
        "\n"
        "Qualifiers are case insensitive and may be reduced to shortest unique\n"
        "name (e.g \"/lo\" for \"/log\")\n";
    EXPECT_EQ(expected, text);
}

} // namespace
} // namespace vpg
