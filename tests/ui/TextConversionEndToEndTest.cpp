/*
 * Feeds plain texts through a whole conversion and checks what comes out as visible text and as
 * log messages. In each test Convert takes the document and a string of settings, empty where none
 * are needed. It must succeed before Shows and Logs are asked anything, so it is wrapped in
 * ASSERT_TRUE, which ends the test on failure.
 */
#include "tests/ui/ConsoleConversion.h"

#include <chrono>
#include <string>

namespace vpg {
namespace {

// Links, addresses, emphasis and the link dictionary as a reader of the PDF
// sees them.
class TextConversionEndToEndTest : public ConsoleConversion {
protected:
    // Without suppression the links found are named in the log, which the Logs checks rely on.
    static constexpr const char* kReportLinks = "Suppress URL messages                     : No\n";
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
    // The text has only the bare group name; the log gives it with the news: scheme in front.
    EXPECT_TRUE(Logs("URL: (Newsgroup) \"news:comp.lang.c\"")) << log;
    EXPECT_FALSE(Logs("URL: \"http://")) << log; // PDF has no web links
}

TEST_F(TextConversionEndToEndTest, EmphasisMarkersGoFromProseButStayInCode) {
    ASSERT_TRUE(Convert("Emphasis of a text\n"
                        "\n"
                        "This is *bold*, this is _italic_ and _this_is_it_ in prose.\n"
                        "\n"
                        "See http://example.org/Futurama_-_S05E01_-_Crimes for _that_.\n"
                        "\n"
                        "$_$_BEGIN_CODE\n"
                        "    int main(void) { return *p + _a_b_; }\n"
                        "$_$_END_CODE\n",
                        ""));
    // Inner underscores turn into spaces, so _this_is_it_ reads "this is it".
    EXPECT_TRUE(Shows("This is bold, this is italic and this is it in prose.")) << shown;
    // Underscores inside a URL are part of the address, while those around _that_ on the same line
    // are markers and go.
    EXPECT_TRUE(Shows("See http://example.org/Futurama_-_S05E01_-_Crimes for that.")) << shown;
    EXPECT_TRUE(Shows("return *p + _a_b_;")) << shown;
}

TEST_F(TextConversionEndToEndTest, LinkDictionaryTextsShowTheirUrls) {
    ASSERT_TRUE(Convert("About Velupage\n"
                        "\n"
                        "Velupage writes PDF files.\n",
                        "[Link Dictionary]\n"
                        "Link definition: \"Velupage\" = \"the Velupage converter\" + "
                        "\"http://velupage.example/\"\n"));
    // The defined text replaces the word in the sentence, followed by its address in <URL:...>.
    EXPECT_TRUE(Shows("the Velupage converter <URL:http://velupage.example/> writes PDF files."))
        << shown;
}

TEST_F(TextConversionEndToEndTest, ThousandsOfUnclosedOpenersFinishQuickly) {
    std::string document = "Unclosed emphasis\n\n";
    for (int i = 0; i < 5000; ++i) {
        // No marker here has a partner. Searching from every opener to the end of the text would
        // visit about 5000 * 5000 / 2 = 12.5 million lines, so quadratic work shows up as time.
        document += "an *unclosed opener, a lone_ end and someone@example.com\n";
    }
    const auto begin = std::chrono::steady_clock::now();
    ASSERT_TRUE(Convert(document, ""));
    const auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin);
    EXPECT_LT(seconds.count(), 30.0);
    // Unpaired markers must stay as written; the failure message is cut to 500 characters because
    // the text is huge.
    EXPECT_TRUE(Shows("an *unclosed opener, a lone_ end and someone@example.com"))
        << shown.substr(0, 500);
}

} // namespace
} // namespace vpg
