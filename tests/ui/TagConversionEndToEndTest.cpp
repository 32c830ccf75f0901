/*
 * Documents with directive lines and in-line tags are converted, and the tests check that these
 * take effect without being shown themselves. Convert gets the document and, where needed, policy
 * lines; the results are then read from pdf for the outline and from shown for the text. Files
 * that a conversion refers to are written into the fixture's folder beforehand. The last test
 * starts the console program itself, because it needs only the exit status and the time taken.
 */
#include "tests/foundation/CpuStopwatch.h"
#include "tests/ui/ConsoleConversion.h"

#include <cstdlib>
#include <string>

namespace vpg {
namespace {

// Documents that carry directives and in-line tags.
using TagConversionEndToEndTest = ConsoleConversion;

// The second heading runs over two source lines, and its outline entry must join them with a
// space.
TEST_F(TagConversionEndToEndTest, TaggedHeadingsReachTheOutline) {
    ASSERT_TRUE(Convert("[[HEADING 1]]Introduction[[END_HEADING]]\n"
                        "\n"
                        "Opening words of the text.\n"
                        "\n"
                        "[[HEADING 2]]Results of\n"
                        "the second study[[END_HEADING]]\n"
                        "\n"
                        "Findings follow here. See [[GOTO Introduction]] again.\n",
                        ""));
    EXPECT_TRUE(InOutline("Introduction")) << pdf;
    EXPECT_TRUE(InOutline("Results of the second study")) << pdf;
    EXPECT_TRUE(Shows("Opening words of the text.")) << shown;
    // The GOTO tag is shown as a section sign and the heading's name. The sign is accepted as
    // UTF-8 (C2 A7) or as the single byte A7.
    EXPECT_TRUE(Shows("See \xC2\xA7 Introduction again.") || Shows("See \xA7 Introduction again."))
        << shown;
    EXPECT_EQ(shown.find("[["), std::string::npos) << shown;
}

// The heading is the text between its tags; what follows END_HEADING on the
// line is body text.
TEST_F(TagConversionEndToEndTest, TextAfterEndHeadingStaysBodyText) {
    ASSERT_TRUE(Convert("[[HEADING 1]]Introduction[[END_HEADING]] more text here\n"
                        "\n"
                        "Closing words.\n",
                        ""));
    EXPECT_TRUE(InOutline("Introduction")) << pdf;
    // The space after the word matters: a title that ran on into "more text here" would contain
    // it, while the right title closes its parenthesis there.
    EXPECT_EQ(pdf.find("/Title (Introduction "), std::string::npos) << pdf;
    EXPECT_TRUE(Shows("Introduction\nmore text here\n")) << shown;
    EXPECT_TRUE(Shows("Closing words.")) << shown;
}

// A variable whose value names itself, or two that name each other, end
// their expansion in the cells of a tag-built table as in the text.
TEST_F(TagConversionEndToEndTest, VariablesNamingThemselvesInTableCellsEndTheirExpansion) {
    // A gives x and then names A again; B gives y, C gives z, and C names B again. Unless the
    // expansion stops at a repeated name, the conversion would not come to an end. The x and y of
    // the two cells must share one line, as they are in the same row.
    ASSERT_TRUE(Convert("$_$_DEFINE_VARIABLE A,x[[VARIABLE A]]\n"
                        "$_$_DEFINE_VARIABLE B,y[[VARIABLE C]]\n"
                        "$_$_DEFINE_VARIABLE C,z[[VARIABLE B]]\n"
                        "$_$_BEGIN_USER_TABLE\n"
                        "$_$_NEW_ROW data\n"
                        "$_$_NEW_CELL\n"
                        "[[VARIABLE A]]\n"
                        "$_$_NEW_CELL\n"
                        "[[VARIABLE B]]\n"
                        "$_$_END_USER_TABLE\n"
                        "\n"
                        "Closing words.\n",
                        ""));
    EXPECT_TRUE(Shows("x y")) << shown;
    EXPECT_TRUE(Shows("Closing words.")) << shown;
}

// A new directive delimiter applies from its line on in every pass: the
// directives before it keep the old one.
TEST_F(TagConversionEndToEndTest, ADirectiveDelimiterChangeAppliesFromItsLineOn) {
    // The line that changes the delimiter is itself written with the old one. Were ## in force
    // from the start, "hidden before" would show; were it not taken up at all, "hidden after"
    // would.
    ASSERT_TRUE(Convert("$_$_BEGIN_IGNORE\n"
                        "hidden before\n"
                        "$_$_END_IGNORE\n"
                        "First words.\n"
                        "\n"
                        "$_$_CHANGE_POLICY Directive delimiter : ##\n"
                        "##BEGIN_IGNORE\n"
                        "hidden after\n"
                        "##END_IGNORE\n"
                        "Last words.\n",
                        ""));
    EXPECT_TRUE(Shows("First words.")) << shown;
    EXPECT_TRUE(Shows("Last words.")) << shown;
    for (const char* hidden : {"hidden", "$_$_", "##", "CHANGE_POLICY"}) {
        EXPECT_FALSE(Shows(hidden)) << hidden << " in " << shown;
    }
}

TEST_F(TagConversionEndToEndTest, VariablesAndDefinitions) {
    ASSERT_TRUE(Convert("A report by [[VARIABLE AUTHOR]] for the board.\n"
                        "\n"
                        "$_$_DEFINE_VARIABLE AUTHOR,Jane Smith\n"
                        "$_$_DEFINE_BLOCK FOOTER\n"
                        "Hidden footer text.\n"
                        "$_$_END_BLOCK\n"
                        "\n"
                        "Closing words.\n",
                        ""));
    EXPECT_TRUE(Shows("A report by Jane Smith for the board.")) << shown;
    EXPECT_TRUE(Shows("Closing words.")) << shown;
    EXPECT_EQ(shown.find("Hidden footer"), std::string::npos) << shown;
    EXPECT_EQ(shown.find("DEFINE"), std::string::npos) << shown;
}

// Each command has a line of its own to act on. "Page 3" is indented by three spaces, so
// starting_with must look past leading blanks. Taking out DELETEME leaves a space on both sides,
// yet the expected sentence has just one there.
TEST_F(TagConversionEndToEndTest, TextCommandsApply) {
    folder.Write("cmds.txt", "! commands of the test\n"
                             "remove_text exact_string \"DELETEME\"\n"
                             "replace_text string \"draft\" by_string \"final\"\n"
                             "treat_line starting_with string \"Part \" as_Heading_1\n"
                             "ignore_line starting_with string \"Page \"\n");
    ASSERT_TRUE(Convert("The draft text DELETEME stays readable.\n"
                        "\n"
                        "   Page 3\n"
                        "\n"
                        "Part Two\n"
                        "More text.\n",
                        "Text command file                         : cmds.txt\n"));
    EXPECT_TRUE(Shows("The final text stays readable.")) << shown;
    EXPECT_EQ(shown.find("DELETEME"), std::string::npos) << shown;
    EXPECT_TRUE(InOutline("Part Two")) << pdf;
    EXPECT_TRUE(Shows("More text.")) << shown;
    EXPECT_EQ(shown.find("Page 3"), std::string::npos) << shown;
}

// A line of many tags whose actions leave the line's texts alone converts in
// time linear in the tags: storing and reloading the whole line at each tag
// made four times the tags take sixteen times as long.
TEST_F(TagConversionEndToEndTest, ALineOfManyTagsConvertsInLinearTime) {
    for (const char* tag : {"[[SUPER 2]]", "[[COLOUR red]]", "[[VARIABLE A]]"}) {
        SCOPED_TRACE(tag);
        bool converted = true;
        const auto convert = [&](int tags) {
            // All the tags go on one line, "Powers: w0[[SUPER 2]] w1[[SUPER 2]]" and so on, since
            // the cost in question grows with the tags of a single line.
            std::string text = "$_$_DEFINE_VARIABLE A,x\nPowers:";
            for (int i = 0; i < tags; ++i) {
                text += " w" + std::to_string(i) + tag;
            }
            folder.Write("tags.txt", text + "\n");
            const std::string command = "cd '" + folder.GetPath().string() +
                                        "' && '" VPG_BINARY_DIR
                                        "/vpgcons' /OVERWRITE tags.txt >/dev/null 2>&1";
            // The command stands before && so that it runs even after an earlier failure; the
            // other way round, later runs would be skipped and their times would mean nothing. One
            // failure keeps converted false for the rest of this tag.
            converted = std::system(command.c_str()) == 0 && converted;
        };
        const double few = LeastSeconds(3, [&] { convert(4000); });
        const double many = LeastSeconds(3, [&] { convert(16000); });
        EXPECT_TRUE(converted);
        // Four times the tags should take about four times as long, and sixteen times if the cost
        // were quadratic. The limit of 8 lies a factor of two from each: with 0.5 s for few, 2 s
        // passes and 8 s fails.
        EXPECT_LT(many, 8 * few) << few << " s for 4,000 tags";
    }
}

} // namespace
} // namespace vpg
