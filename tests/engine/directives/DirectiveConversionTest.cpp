/*
 * Converts small documents written to a temporary folder and checks what reaches the output.
 * ConvertText returns the texts of the statements the recording converter received; ConvertToPdf
 * writes a real PDF and reads it back with qpdf, pdfinfo and pdftotext, which must be installed. A
 * conversion works through a document in several passes, so a message count of 1 also shows that a
 * problem is not reported again by each pass.
 */
#include "tests/engine/context/ConversionFixture.h"

#include "engine/context/ConvertFile.h"
#include "output/pdf/PdfConverter.h"

#include <cstdio>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace vpg {
namespace {

// Whole conversions of documents that carry directives: the recording
// converter shows which lines reach the output; a PDF converter shows what
// reaches the document.
class DirectiveConversionTest : public ConversionFixture {
protected:
    // The delimiter test converts doc.txt twice in the same folder, so output that already exists
    // must not stop a conversion.
    DirectiveConversionTest() { context.fileLists.overwrite = 1; }

    // Converts the text as doc.txt; the texts of the statements written.
    std::vector<std::string> ConvertText(const std::string& text) {
        EXPECT_EQ(1, Convert(folder.Write("doc.txt", text)));
        std::vector<std::string> texts;
        for (const auto& statement : converter.statements) {
            texts.push_back(statement.text);
        }
        return texts;
    }

    // Looks for the text as part of a single statement. One search for "HIDDEN" therefore covers
    // HIDDEN A to HIDDEN E, but a phrase split over two statements is not found.
    static bool Contains(const std::vector<std::string>& texts, const std::string& text) {
        for (const std::string& line : texts) {
            if (line.find(text) != std::string::npos) {
                return true;
            }
        }
        return false;
    }

    static int CountMessages(const std::string& text) {
        int count = 0;
        for (const std::string& message : messages()) {
            // The comparison adds 1 or 0, so a message counts once however often it contains the
            // text.
            count += message.find(text) != std::string::npos;
        }
        return count;
    }

    // Converts the text into doc.pdf; the output of pdfinfo and pdftotext.
    std::string ConvertToPdf(const std::string& text) {
        const std::string input = folder.Write("doc.txt", text);
        // The converter is built on the same policy set that the output pass receives below.
        PdfConverter pdf(outputPolicies);
        String specification((folder.GetPath().string() + "/*.txt").c_str());
        EXPECT_EQ(1, ConvertFile(filePolicies, overridePolicies, analysisPolicies, contentsPolicies,
                                 outputPolicies, context, String(input.c_str()), specification,
                                 String(), 0, pdf, nullptr, nullptr, 0));
        const std::string pdfName = Path("doc.pdf");
        // The commands are chained, so pdfinfo and pdftotext run only if qpdf accepts the file.
        // The output of the check is discarded; the result holds the document information first
        // and the page text after it.
        return Run("qpdf --check '" + pdfName + "' >/dev/null && pdfinfo '" + pdfName +
                   "' && pdftotext '" + pdfName + "' -");
    }

    static std::string Run(const std::string& command) {
        std::string output;
        std::FILE* pipe = popen(command.c_str(), "r");
        // Without a pipe the result is empty, and the callers' searches for expected text then
        // fail.
        if (pipe == nullptr) {
            return output;
        }
        char buffer[4096];
        std::size_t count = 0;
        // Reading goes on to the end before the pipe is closed. Closing it earlier could stop a
        // command that is still writing and give it a nonzero status.
        while ((count = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) {
            output.append(buffer, count);
        }
        // The status is that of the whole chain, so a failure of any of the three tools shows here
        // together with the command.
        EXPECT_EQ(0, pclose(pipe)) << command;
        return output;
    }
};

TEST_F(DirectiveConversionTest, IgnoredAsciiAndInactiveSectionsReachNothing) {
    // Ignored sections nest. The second BEGIN_IGNORE raises the depth to 2 and the first
    // END_IGNORE lowers it to 1, so HIDDEN C is still left out. The draft section is inactive; the
    // SECTION line for MAKINGPDF starts an active one, and the text shows again.
    const auto texts = ConvertText("Visible one\n"
                                   "$_$_BEGIN_IGNORE\nHIDDEN A\n$_$_BEGIN_IGNORE\nHIDDEN B\n"
                                   "$_$_END_IGNORE\nHIDDEN C\n$_$_END_IGNORE\n"
                                   "Visible two\n"
                                   "$_$_BEGIN_ASCII\nHIDDEN D\n$_$_END_ASCII\n"
                                   "$_$_SECTION draft\nHIDDEN E\n$_$_SECTION MAKINGPDF\n"
                                   "Visible three\n");
    for (const char* visible : {"Visible one", "Visible two", "Visible three"}) {
        EXPECT_TRUE(Contains(texts, visible)) << visible;
    }
    EXPECT_FALSE(Contains(texts, "HIDDEN"));
    EXPECT_EQ(1, CountMessages("INFO: Preprocessor is ignoring \"draft\" section"));
}

TEST_F(DirectiveConversionTest, AnIgnoredSectionLeftOpenIsReportedOnce) {
    const auto texts = ConvertText("Shown\n$_$_BEGIN_IGNORE\nHIDDEN\n");
    EXPECT_TRUE(Contains(texts, "Shown"));
    EXPECT_FALSE(Contains(texts, "HIDDEN"));
    EXPECT_EQ(1, CountMessages("WARNING: The input ended inside an IGNORE or ASCII section"));
}

TEST_F(DirectiveConversionTest, IncludedFilesMissingAndRecursive) {
    // This file includes itself. The first include, from the document, opens it; the second, from
    // inside it, is refused, which gives one message of each kind for the same name.
    folder.Write("part.txt", "From the part\n$_$_INCLUDE part.txt\n");
    const auto texts = ConvertText("Before\n$_$_INCLUDE part.txt\n$_$_INCLUDE missing.txt\n"
                                   "$_$_INCLUDE doc.txt\nAfter\n");
    std::vector<std::string> shown;
    // Empty statements are left out, so the comparison covers the order of the visible lines and
    // not the blank ones between them.
    for (const std::string& text : texts) {
        if (!text.empty()) {
            shown.push_back(text);
        }
    }
    EXPECT_EQ((std::vector<std::string>{"Before", "From the part", "After"}), shown);
    EXPECT_EQ(1, CountMessages("INFO: Opened include file \"part.txt\""));
    EXPECT_EQ(1, CountMessages("ERROR: Failed to open include file \"part.txt\""));
    EXPECT_EQ(1, CountMessages("ERROR: Failed to open include file \"missing.txt\""));
    EXPECT_EQ(1, CountMessages("ERROR: Failed to open include file \"doc.txt\""));
    // The two loops are part.txt in itself and doc.txt in itself. The missing file also fails to
    // open, but not as a loop.
    EXPECT_EQ(2, CountMessages("an include loop is refused"));
}

// A document may name any path; only ordinary files are read, so a pipe or a
// device that never ends cannot block or exhaust the conversion.
TEST_F(DirectiveConversionTest, IncludesOfPipesAndDevicesAreRefused) {
    // Nothing writes to this pipe, so an ordinary open for reading would wait without end.
    ASSERT_EQ(0, mkfifo(Path("pipe").c_str(), 0600));
    const auto texts = ConvertText("Before\n$_$_INCLUDE /dev/zero\n$_$_INCLUDE pipe\n"
                                   "$_$_INCLUDE /dev/null\nAfter\n");
    EXPECT_TRUE(Contains(texts, "Before"));
    EXPECT_TRUE(Contains(texts, "After"));
    // Reading /dev/null would end at once and do no harm, but it is refused too: the kind of file
    // decides, not its content.
    for (const char* name : {"/dev/zero", "pipe", "/dev/null"}) {
        EXPECT_EQ(1,
                  CountMessages(std::string("ERROR: Failed to open include file \"") + name + "\""))
            << name;
    }
}

TEST_F(DirectiveConversionTest, UnknownDirectivesAreReportedOnce) {
    const auto texts = ConvertText("Text\n$_$_NO_SUCH_DIRECTIVE 1\n$_$_TABLE_OF_CONTENTS\nMore\n");
    // The unknown directive is reported and its line is withheld; it does not fall back to being
    // text.
    EXPECT_FALSE(Contains(texts, "NO_SUCH"));
    EXPECT_EQ(1, CountMessages("ERROR: Unknown command /$_$_NO_SUCH_DIRECTIVE 1/"));
    EXPECT_EQ(1, CountMessages("ERROR: Unknown command /$_$_TABLE_OF_CONTENTS/"));
}

TEST_F(DirectiveConversionTest, PolicyChangesTakeEffect) {
    // The first line makes ## the prefix for the lines after it, so the ## section is ignored. The
    // later BEGIN_IGNORE with the old prefix opens nothing, which is why "Shown" still appears.
    // The change of the output directory is recognised as a directive but refused with a warning.
    const auto texts = ConvertText("$_$_CHANGE_POLICY Directive delimiter : ##\n"
                                   "##BEGIN_IGNORE\nHIDDEN\n##END_IGNORE\n"
                                   "$_$_BEGIN_IGNORE\n"
                                   "##CHANGE_POLICY Output directory : /tmp/elsewhere/\n"
                                   "Shown\n");
    EXPECT_FALSE(Contains(texts, "HIDDEN"));
    // The old prefix is plain text now.
    EXPECT_TRUE(Contains(texts, "$_$_BEGIN_IGNORE"));
    EXPECT_TRUE(Contains(texts, "Shown"));
    EXPECT_EQ(1, CountMessages(
                     "WARNING: Ignored CHANGE_POLICY line \"Output directory : /tmp/elsewhere/\""));
    EXPECT_EQ(0, outputPolicies.outputDirectory.GetText().Contains("elsewhere"));
}

TEST_F(DirectiveConversionTest, ADelimiterChangedForOneFileDoesNotReachTheNext) {
    ConvertText("$_$_CHANGE_POLICY Directive delimiter : ##\nFirst file\n");
    // The context still holds the changed directive texts after the conversion. Only the pass sets
    // are reset below, so the second conversion has to build these texts again from the policies
    // before it can recognise the old prefix.
    EXPECT_STREQ(context.directiveTags.Text(Directive::BEGIN_IGNORE).GetText(), "##BEGIN_IGNORE");
    // The batch starts every file with fresh pass sets.
    for (FC* policies : {&analysisPolicies, &contentsPolicies, &outputPolicies}) {
        policies->ResetPolicies(0);
    }
    const auto texts = ConvertText("$_$_BEGIN_IGNORE\nHIDDEN\n$_$_END_IGNORE\nSecond file\n");
    EXPECT_FALSE(Contains(texts, "HIDDEN"));
    EXPECT_TRUE(Contains(texts, "Second file"));
}

TEST_F(DirectiveConversionTest, TitleAndKeywordsReachTheDocument) {
    // Two TITLE lines are joined with a blank, and the run of blanks inside the first shrinks to
    // one. KEYWORDS lines are joined with a comma and no blank, which gives "alpha, beta,gamma".
    const std::string shown = ConvertToPdf("$_$_TITLE Directive   Test\n$_$_TITLE Document\n"
                                           "$_$_KEYWORDS alpha, beta\n$_$_KEYWORDS gamma\n"
                                           "Body text of the document.\n");
    // The blanks after the label are the column layout of pdfinfo, and the search depends on them.
    EXPECT_NE(std::string::npos, shown.find("Title:           Directive Test Document\n"));
    EXPECT_NE(std::string::npos, shown.find("Keywords:        alpha, beta,gamma\n"));
    EXPECT_NE(std::string::npos, shown.find("Body text of the document."));
    // The search is case-sensitive, so the label "Title:" from pdfinfo does not match; a directive
    // line printed on the page would.
    EXPECT_EQ(std::string::npos, shown.find("TITLE"));
}

TEST_F(DirectiveConversionTest, APolicyChangeOfTheOutputReachesTheDocument) {
    const std::string shown =
        ConvertToPdf("Body text.\n$_$_CHANGE_POLICY Document Title : Set in the text\n");
    EXPECT_NE(std::string::npos, shown.find("Title:           Set in the text\n"));
    EXPECT_EQ(std::string::npos, shown.find("CHANGE_POLICY"));
}

} // namespace
} // namespace vpg
