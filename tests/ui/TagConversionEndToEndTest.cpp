#include "tests/ui/ConsoleConversion.h"

#include <string>

namespace vpg {
namespace {

// Documents that carry directives and in-line tags.
using TagConversionEndToEndTest = ConsoleConversion;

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
    EXPECT_TRUE(Shows("See \xC2\xA7 Introduction again.") || Shows("See \xA7 Introduction again."))
        << shown;
    EXPECT_EQ(shown.find("[["), std::string::npos) << shown;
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

} // namespace
} // namespace vpg
