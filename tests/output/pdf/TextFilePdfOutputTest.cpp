#include "PdfTestSupport.h"

#include "foundation/TextFile.h"
#include "output/pdf/TextFilePdfOutput.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace vpg {
namespace {

TEST(TextFilePdfOutputTest, FileWrittenThroughATextFileIsTheSameAndValid) {
    PdfDocument document;
    TextStyle style;
    style.statementType = 101;
    document.AddStatement(style, "1. Heading", 1);
    style.statementType = 0;
    document.AddStatement(style, "Body text \xE9.", 1);
    std::string expected = WritePdf(document);

    document.ResetDocument();
    style.statementType = 101;
    document.AddStatement(style, "1. Heading", 1);
    style.statementType = 0;
    document.AddStatement(style, "Body text \xE9.", 1);
    std::string path = std::string(VPG_BINARY_DIR) + "/pdf_text_file.pdf";
    TextFile file;
    ASSERT_EQ(file.OpenWrite(path.c_str(), 0, 1), 1);
    TextFilePdfOutput output(file);
    output.WriteLine("%PDF-1.3");
    output.WriteLine("%\xE2\xE3\xCF\xD3");
    EXPECT_EQ(document.Finish(&output), 1);
    file.CloseAll();

    std::ifstream in(path, std::ios::binary);
    std::stringstream written;
    written << in.rdbuf();
    EXPECT_EQ(written.str(), expected);
    CommandResult check = RunCommand("qpdf --check " + path);
    EXPECT_EQ(check.status, 0) << check.output;
    CommandResult text = RunCommand("pdftotext " + path + " -");
    EXPECT_NE(text.output.find("Body text é."), std::string::npos) << text.output;
}

} // namespace
} // namespace vpg
