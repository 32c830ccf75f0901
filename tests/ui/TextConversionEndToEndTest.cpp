#include "tests/foundation/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace vpg {
namespace {

// Converts documents with the console program and reads the PDF back as
// text: links, addresses, emphasis and the link dictionary as a reader sees
// them.
class TextConversionEndToEndTest : public ::testing::Test {
protected:
    // Runs vpgcons on the document with a policy file and a log; true when
    // the program succeeded and qpdf finds no fault in the PDF.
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
        const std::string text = path + "/doc.txt.out";
        std::system(("pdftotext -layout '" + path + "/doc.pdf' '" + text + "'").c_str());
        shown = CollapseBlanks(Read(text));
        log = Read(path + "/doc.log");
        return true;
    }

    static std::string Read(const std::string& path) {
        std::ifstream file(path, std::ios::binary);
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }

    // Runs of blanks (justification spreads the words) become one blank.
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
    bool Logs(const std::string& text) const { return log.find(text) != std::string::npos; }

    static constexpr const char* kReportLinks = "Suppress URL messages                     : No\n";

    TemporaryFolder folder;
    std::string shown;
    std::string log;
};

TEST_F(TextConversionEndToEndTest, AddressesStayIntactAndAreReported) {
    ASSERT_TRUE(Convert("Links of a text\n"
                        "\n"
                        "Write to someone@example.com or visit http://www.example.com/a.html\n"
                        "and www.example.org. The group comp.lang.c discusses C.\n",
                        kReportLinks));
    EXPECT_TRUE(Shows("someone@example.com")) << shown;
    EXPECT_TRUE(Shows("http://www.example.com/a.html")) << shown;
    EXPECT_TRUE(Shows("www.example.org.")) << shown;
    EXPECT_TRUE(Shows("comp.lang.c")) << shown;
    EXPECT_TRUE(Logs("URL: (email) \"someone@example.com\"")) << log;
    EXPECT_TRUE(Logs("URL: (Newsgroup) \"news:comp.lang.c\"")) << log;
    EXPECT_FALSE(Logs("URL: \"http://")) << log; // PDF has no web links
}

TEST_F(TextConversionEndToEndTest, EmphasisMarkersGoFromProseButStayInCode) {
    ASSERT_TRUE(Convert("Emphasis of a text\n"
                        "\n"
                        "This is *bold*, this is _italic_ and _this_is_it_ in prose.\n"
                        "\n"
                        "$_$_BEGIN_CODE\n"
                        "    int main(void) { return *p + _a_b_; }\n"
                        "$_$_END_CODE\n",
                        ""));
    EXPECT_TRUE(Shows("This is bold, this is italic and this is it in prose.")) << shown;
    EXPECT_TRUE(Shows("return *p + _a_b_;")) << shown;
}

TEST_F(TextConversionEndToEndTest, LinkDictionaryTextsShowTheirUrls) {
    ASSERT_TRUE(Convert("About Velupage\n"
                        "\n"
                        "Velupage writes PDF files.\n",
                        "[Link Dictionary]\n"
                        "Link definition: \"Velupage\" = \"the Velupage converter\" + "
                        "\"http://velupage.example/\"\n"));
    EXPECT_TRUE(Shows("the Velupage converter <URL:http://velupage.example/> writes PDF files."))
        << shown;
}

TEST_F(TextConversionEndToEndTest, ThousandsOfUnclosedOpenersFinishQuickly) {
    std::string document = "Unclosed emphasis\n\n";
    for (int i = 0; i < 5000; ++i) {
        document += "an *unclosed opener, a lone_ end and someone@example.com\n";
    }
    const auto begin = std::chrono::steady_clock::now();
    ASSERT_TRUE(Convert(document, ""));
    const auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin);
    EXPECT_LT(seconds.count(), 30.0);
    EXPECT_TRUE(Shows("an *unclosed opener, a lone_ end and someone@example.com"))
        << shown.substr(0, 500);
}

} // namespace
} // namespace vpg
