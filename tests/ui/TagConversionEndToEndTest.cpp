#include "tests/foundation/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace vpg {
namespace {

// Converts documents that carry directives and in-line tags with the console
// program; the PDF is checked by qpdf and read back as text.
class TagConversionEndToEndTest : public ::testing::Test {
protected:
    bool Convert(const std::string& document, const std::string& policies) {
        folder.Write("doc.txt", document);
        folder.Write("doc.pol", policies);
        const std::string path = folder.GetPath().string();
        const std::string command = "cd '" + path +
                                    "' && '" VPG_BINARY_DIR
                                    "/vpgcons' doc.txt doc.pol /LOG=doc.log /OVERWRITE "
                                    ">/dev/null 2>&1 && qpdf --check doc.pdf >/dev/null 2>&1";
        if (std::system(command.c_str()) != 0) {
            return false;
        }
        std::system(("pdftotext -layout '" + path + "/doc.pdf' '" + path + "/doc.out'").c_str());
        shown = CollapseBlanks(Read(path + "/doc.out"));
        pdf = Read(path + "/doc.pdf");
        log = Read(path + "/doc.log");
        return true;
    }

    static std::string Read(const std::string& path) {
        std::ifstream file(path, std::ios::binary);
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }

    static std::string CollapseBlanks(const std::string& text) {
        std::string collapsed;
        for (char c : text) {
            if (c != ' ' || collapsed.empty() || collapsed.back() != ' ') {
                collapsed += c;
            }
        }
        return collapsed;
    }

    bool Shows(const std::string& text) const { return shown.find(text) != std::string::npos; }
    bool InOutline(const std::string& title) const {
        return pdf.find("/Title (" + title + ")") != std::string::npos;
    }

    TemporaryFolder folder;
    std::string shown;
    std::string pdf;
    std::string log;
};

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
                             "treat_line starting_with string \"Part \" as_Heading_1\n");
    ASSERT_TRUE(Convert("The draft text DELETEME stays readable.\n"
                        "\n"
                        "Part Two\n"
                        "More text.\n",
                        "Text command file                         : cmds.txt\n"));
    EXPECT_TRUE(Shows("The final text stays readable.")) << shown;
    EXPECT_EQ(shown.find("DELETEME"), std::string::npos) << shown;
    EXPECT_TRUE(InOutline("Part Two")) << pdf;
    EXPECT_TRUE(Shows("More text.")) << shown;
}

} // namespace
} // namespace vpg
