/*
 * Checks the written PDF as a file: object numbers, exact dictionary entries, stream lengths, the
 * cross-reference table, the outline tree and the information texts. A test feeds statements or
 * settings to a PdfDocument, has WritePdf turn it into a string, and searches that string for
 * byte-exact pieces, line ends included. The expected strings use literal object numbers, which
 * rest on the fixed numbering at reset and on later pages and outline items continuing from 11.
 * Some tests also save the string and run external PDF tools on it.
 */
#include "PdfTestSupport.h"

#include "output/pdf/PdfCatalog.h"
#include "output/pdf/PdfInfo.h"
#include "output/pdf/PdfOutlines.h"
#include "output/pdf/PdfPageTree.h"
#include "output/pdf/PdfResources.h"
#include "output/pdf/PdfString.h"

#include <gtest/gtest.h>

#include <regex>

namespace vpg {
namespace {

TextStyle Style(int type, int preformatted = 0) {
    TextStyle style;
    style.statementType = type;
    style.preformatted = preformatted;
    return style;
}

// Ends the paragraph by default, so the text does not stay queued for a following run.
void Add(PdfDocument& document, int type, const char* text, int paragraphEnd = 1) {
    TextStyle style = Style(type);
    document.AddStatement(style, text, paragraphEnd);
}

// The byte offset of "N 0 obj" at the start of a line.
size_t ObjectOffset(const std::string& pdf, int number) {
    // The line break in front keeps object 1 from matching inside "11 0 obj", and the + 1 steps
    // over it. A real match therefore gives at least 1, while a missing object gives npos + 1,
    // which wraps to 0.
    return pdf.find("\n" + std::to_string(number) + " 0 obj\r\n") + 1;
}

// Takes the first match of the opening text and the first closing text after it. Without the
// opening text the result is empty; without the closing one the count is huge and substr runs to
// the end of the text.
std::string Between(const std::string& text, const std::string& from, const std::string& to) {
    size_t start = text.find(from);
    if (start == std::string::npos) {
        return "";
    }
    start += from.size();
    return text.substr(start, text.find(to, start) - start);
}

// Ten objects exist before any text is added. Other tests write these numbers out, as in "/Kids [
// 4 0 R ]" or "/Info 10 0 R", so a change of the numbering here changes their expected strings
// too.
TEST(PdfDocumentTest, ObjectsTakeTheirFixedNumbersAtReset) {
    PdfDocument document;
    document.ResetDocument();
    PdfCatalog* catalog = document.pGetCatalog();
    EXPECT_EQ(catalog->GetObjectNumber(), 1);
    EXPECT_EQ(catalog->pGetPageTree()->GetObjectNumber(), 2);
    EXPECT_EQ(catalog->pGetOutlines()->GetObjectNumber(), 3);
    EXPECT_EQ(catalog->pGetPageTree()->pGetPage(0)->GetObjectNumber(), 4);
    EXPECT_EQ(catalog->pGetPageTree()->pGetPage(0)->GetContents().GetObjectNumber(), 5);
    EXPECT_EQ(document.pGetResources()->GetObjectNumber(), 6);
    EXPECT_EQ(document.pGetResources()->GetBodyFont().GetObjectNumber(), 7);
    EXPECT_EQ(document.pGetResources()->GetHeadingFont().GetObjectNumber(), 8);
    EXPECT_EQ(document.pGetResources()->GetFixedFont().GetObjectNumber(), 9);
    EXPECT_EQ(document.pGetInfo()->GetObjectNumber(), 10);
    EXPECT_STREQ(document.pGetResources()->GetBodyFont().GetReference().GetText(), "7 0 R");
}

// -1 marks a number without a recorded offset. With no output to write to, Finish returns 0 and
// the ten fixed objects keep that mark.
TEST(PdfDocumentTest, FinishWithoutOutputWritesNothing) {
    PdfDocument document;
    EXPECT_EQ(document.Finish(nullptr), 0);
    for (int number = 1; number <= 10; ++number) {
        EXPECT_EQ(document.GetXrefOffset(number), -1) << number;
    }
}

TEST(PdfDocumentTest, EmptyDocumentKeepsOneBlankPageAndIsValid) {
    PdfDocument document;
    std::string pdf = WritePdf(document);
    // The first page stays although it is blank, unlike a blank page that trails behind text.
    EXPECT_NE(pdf.find("/Count 1 \r\n/Kids [ 4 0 R ]\r\n"), std::string::npos);
    // The ten objects and the free entry 0 make 11 entries, and /Size states the same count.
    EXPECT_NE(pdf.find("xref\r\n0 11\r\n0000000000 65535 f\r\n"), std::string::npos);
    EXPECT_NE(pdf.find("trailer\r\n<<\r\n/Size 11 \r\n/Root 1 0 R\r\n/Info 10 0 R\r\n>>\r\n"),
              std::string::npos);
    // qpdf leaves with status 0 when it finds neither errors nor warnings, so a mere warning fails
    // the test as well.
    CommandResult check = RunCommand("qpdf --check " + SavePdf(pdf, "pdf_empty.pdf"));
    EXPECT_EQ(check.status, 0) << check.output;
}

TEST(PdfDocumentTest, ObjectsAreWrittenInOrderWithTheirExactEntries) {
    PdfDocument document;
    std::string pdf = WritePdf(document);
    // Resources and fonts first, then catalog, outline, page tree, pages, information.
    std::vector<size_t> offsets;
    for (int number : {6, 7, 8, 9, 1, 3, 2, 4, 5, 10}) {
        offsets.push_back(ObjectOffset(pdf, number));
    }
    EXPECT_TRUE(std::is_sorted(offsets.begin(), offsets.end()));
    // The search covers whole dictionaries with their line ends, so the order of the entries is
    // checked along with their values.
    EXPECT_NE(pdf.find("6 0 obj\r\n<<\r\n/Font << /F1 7 0 R /F2 8 0 R /F3 9 0 R >>\r\n"
                       "/ProcSet [ /PDF /Text ]\r\n/XObject << >>\r\n>>\r\nendobj\r\n\r\n"),
              std::string::npos);
    EXPECT_NE(pdf.find("8 0 obj\r\n<<\r\n/Type /Font\r\n/Subtype /Type1\r\n/Name /F2\r\n"
                       "/BaseFont /Helvetica-Bold\r\n/Encoding /WinAnsiEncoding\r\n>>\r\nendobj"),
              std::string::npos);
    EXPECT_NE(pdf.find("1 0 obj\r\n<<\r\n/Type /Catalog\r\n/Pages 2 0 R\r\n/Outlines 3 0 R\r\n"),
              std::string::npos);
    EXPECT_NE(pdf.find("3 0 obj\r\n<<\r\n/Type /Outlines\r\n/Count 0\r\n>>"), std::string::npos);
    EXPECT_NE(pdf.find("/Resources 6 0 R\r\n/MediaBox [ 0 0 595 841 ]\r\n"
                       "/CropBox [ 0 0 595 841 ]\r\n/Rotate 0\r\n>>"),
              std::string::npos);
    EXPECT_NE(pdf.find("4 0 obj\r\n<<\r\n/Type /Page\r\n/Parent 2 0 R\r\n/Resources 6 0 R\r\n"
                       "/Contents 5 0 R\r\n/Rotate 0 \r\n>>"),
              std::string::npos);
    EXPECT_NE(pdf.find("/Producer (Velupage - text to PDF converter)"), std::string::npos);
    EXPECT_EQ(pdf.substr(pdf.size() - 7), "%%EOF\r\n");
}

TEST(PdfDocumentTest, CrossReferenceOffsetsAreTheCountedBytePositions) {
    PdfDocument document;
    Add(document, 0, "Some text on the first page.");
    std::string pdf = WritePdf(document);
    // The line break in front keeps the search from stopping at "startxref"; the + 2 moves past it
    // to the x of "xref", the byte that startxref has to name.
    size_t xref = pdf.find("\r\nxref\r\n") + 2;
    EXPECT_EQ(Between(pdf, "startxref\r\n", "\r\n"), std::to_string(xref));
    std::string table = pdf.substr(xref);
    // Matches entries in use only. The free entry 0 has generation 65535 and an f, so the first
    // match belongs to object 1 and the counter can follow the matches as long as the table has no
    // gap.
    std::regex entry("(\\d{10}) 00000 n\r\n");
    int number = 1;
    for (auto it = std::sregex_iterator(table.begin(), table.end(), entry);
         it != std::sregex_iterator(); ++it, ++number) {
        EXPECT_EQ(std::stoul((*it)[1]), ObjectOffset(pdf, number)) << "object " << number;
        // Readers find an entry by multiplication, so its size is fixed: 10 digits, a blank, 5
        // digits, a blank, the letter and two bytes of line end make 20.
        EXPECT_EQ((*it)[0].length(), 20u);
    }
    // The counter stands one past the last entry: ten objects were matched.
    EXPECT_EQ(number, 11);
}

TEST(PdfDocumentTest, StreamLengthCountsTheBytesBetweenStreamAndEndstream) {
    PdfDocument document;
    // The brackets and the backslash are written escaped, so the stream is longer than the text; a
    // length counted before escaping would not match.
    Add(document, 0, "A line of text with (brackets) and a \\ backslash.");
    std::string pdf = WritePdf(document);
    // The line ends after "stream" and before "endstream" belong to neither the data nor /Length.
    std::string data = Between(pdf, "stream\r\n", "\r\nendstream");
    EXPECT_EQ(Between(pdf, "/Length ", " \r\n"), std::to_string(data.size()));
    EXPECT_EQ(data.substr(0, 2), "BT");
    EXPECT_EQ(data.substr(data.size() - 2), "ET");
}

// Objects give their rendered bodies back once written: every page of a long
// document still reaches the file whole, in page order.
TEST(PdfDocumentTest, EveryPageStreamIsWrittenWholeAfterTheBodiesBefore) {
    PdfDocument document;
    for (int i = 0; i < 400; ++i) {
        Add(document, 0, ("Paragraph " + std::to_string(i) + " of the long document.").c_str());
    }
    PdfPageTree* tree = document.pGetPageTree();
    ASSERT_GT(tree->GetPageCount(), 5);
    // Copied before writing, because the bodies are given back while the document is written.
    std::vector<std::string> streams;
    for (int page = 0; page < tree->GetPageCount(); ++page) {
        streams.push_back(tree->pGetPage(page)->GetContents().GetStream().GetText().GetText());
    }
    std::string pdf = WritePdf(document);
    size_t from = 0;
    for (int page = 0; page < tree->GetPageCount(); ++page) {
        // Cutting the file at the end of the stream before makes the first match the stream of the
        // current page.
        std::string data = Between(pdf.substr(from), ">>\r\nstream\r\n", "\r\nendstream");
        // The last page receives its footer when the document is written.
        const bool last = page == tree->GetPageCount() - 1;
        // A page that is already complete gains just its closing ET. Between leaves out the line
        // end before "endstream", so it is added back for the comparison. On the last page only
        // the saved beginning can be compared.
        EXPECT_EQ(last ? data.substr(0, streams[page].size()) : data + "\r\n",
                  last ? streams[page] : streams[page] + "ET\r\n")
            << "page " << page;
        EXPECT_EQ(Between(pdf.substr(from), "/Length ", " \r\n"), std::to_string(data.size()))
            << "page " << page;
        // Stepping past the line end makes the next search miss this "endstream" and find the
        // following one.
        from = pdf.find("\r\nendstream", from) + 2;
    }
    // Nothing may follow the last page's stream, so no page was written twice.
    EXPECT_EQ(pdf.find("\r\nendstream", from), std::string::npos);
}

TEST(PdfDocumentTest, TrailingBlankPageIsDroppedAndLeftOutOfTheTable) {
    PdfDocument document;
    Add(document, 0, "Text before the page break.");
    // Type 2 starts a new page, which takes the numbers 11 for itself and 12 for its stream.
    // Nothing is put on it, so neither number may reach the file and /Size stays at 11.
    Add(document, 2, "");
    ASSERT_EQ(document.pGetPageTree()->GetPageCount(), 2);
    std::string pdf = WritePdf(document);
    EXPECT_NE(pdf.find("/Count 1 \r\n/Kids [ 4 0 R ]"), std::string::npos);
    EXPECT_EQ(pdf.find("11 0 obj"), std::string::npos);
    EXPECT_NE(pdf.find("xref\r\n0 11\r\n"), std::string::npos);
    EXPECT_NE(pdf.find("/Size 11 "), std::string::npos);
    // The first page received its footer when the blank page began, once.
    std::string stream = Between(pdf, "5 0 obj", "endstream");
    // The two searches agree when the footer occurs once, but also when both find nothing, which
    // the next check rules out.
    EXPECT_EQ(stream.find("(- 1 -) Tj"), stream.rfind("(- 1 -) Tj"));
    EXPECT_NE(stream.find("(- 1 -) Tj"), std::string::npos);
    CommandResult check = RunCommand("qpdf --check " + SavePdf(pdf, "pdf_blank_dropped.pdf"));
    EXPECT_EQ(check.status, 0) << check.output;
}

TEST(PdfDocumentTest, GapsInTheObjectNumbersStartNewSubsections) {
    PdfDocument document;
    Add(document, 0, "First page.");
    Add(document, 2, "");
    // A heading after the break fills the blank page; its outline item
    // takes number 13 after the page (11) and its stream (12).
    Add(document, 101, "1. A heading");
    // This break opens another blank page from number 14 on, which is dropped at writing. Numbers
    // 1 to 13 remain without a gap, so with entry 0 the table is a single section of 14.
    Add(document, 2, "");
    std::string pdf = WritePdf(document);
    EXPECT_NE(pdf.find("xref\r\n0 14\r\n"), std::string::npos);
    EXPECT_NE(pdf.find("/Size 14 "), std::string::npos);
    EXPECT_EQ(pdf.find("14 0 obj"), std::string::npos);
}

// Objects are written in another order than their numbers: the table finds
// each by its number.
TEST(PdfDocumentTest, AddXrefEntryRecordsEachObjectByItsNumber) {
    PdfDocument document;
    document.AddXrefEntry(5, 50);
    document.AddXrefEntry(2, 20);
    document.AddXrefEntry(12, 120);
    EXPECT_EQ(document.GetXrefOffset(2), 20);
    EXPECT_EQ(document.GetXrefOffset(5), 50);
    EXPECT_EQ(document.GetXrefOffset(12), 120);
    // A number skipped between recorded ones and a number past the highest both read as -1.
    EXPECT_EQ(document.GetXrefOffset(3), -1);
    EXPECT_EQ(document.GetXrefOffset(13), -1);
    // Entry 0 is the head of the free list and no object can have it, so the call refuses it by
    // returning 0.
    EXPECT_EQ(document.AddXrefEntry(0, 10), 0);
}

TEST(PdfOutlinesTest, LevelsBuildTheTreeAndItemsWithChildrenAreClosed) {
    PdfDocument document;
    PdfOutlines* outlines = document.pGetCatalog()->pGetOutlines();
    // Items 0 and 3 are top level, and 1 and 2 hang under 0. The last item jumps from level 1 to
    // level 3 and still becomes a direct child of item 3, without an item made up for the level
    // between.
    for (int level : {1, 2, 2, 1, 3}) {
        outlines->AddItem("t", "[4 0 R /XYZ 0 700 null]", level);
    }
    PdfOutlineItem* items[5];
    for (int i = 0; i < 5; ++i) {
        items[i] = outlines->pGetItem(i);
    }
    EXPECT_EQ(outlines->GetTopLevelCount(), 2);
    EXPECT_EQ(outlines->pGetFirst(), items[0]);
    EXPECT_EQ(outlines->pGetLast(), items[3]);
    EXPECT_EQ(items[0]->pGetNext(), items[3]);
    EXPECT_EQ(items[3]->pGetPrevious(), items[0]);
    EXPECT_EQ(items[1]->pGetParent(), items[0]);
    EXPECT_EQ(items[2]->pGetParent(), items[0]);
    EXPECT_EQ(items[1]->pGetNext(), items[2]);
    EXPECT_EQ(items[0]->pGetFirstChild(), items[1]);
    EXPECT_EQ(items[0]->pGetLastChild(), items[2]);
    EXPECT_EQ(items[4]->pGetParent(), items[3]);
    std::string pdf = WritePdf(document);
    // The five items take the object numbers 11 to 15 in the order they were added.
    EXPECT_NE(pdf.find("/Type /Outlines\r\n/First 11 0 R\r\n/Last 14 0 R\r\n/Count 2\r\n"),
              std::string::npos);
    // In PDF a negative count marks an item shown closed, here one with two children. A top-level
    // item names the outline object 3 as its parent in the file.
    EXPECT_NE(
        pdf.find("11 0 obj\r\n<<\r\n/Title (t)\r\n/Parent 3 0 R\r\n/Next 14 0 R\r\n"
                 "/First 12 0 R\r\n/Last 13 0 R\r\n/Count -2\r\n/Dest [4 0 R /XYZ 0 700 null]"),
        std::string::npos);
    EXPECT_NE(pdf.find("12 0 obj\r\n<<\r\n/Title (t)\r\n/Parent 11 0 R\r\n/Next 13 0 R\r\n/Dest "),
              std::string::npos);
    CommandResult check = RunCommand("qpdf --check " + SavePdf(pdf, "pdf_outline.pdf"));
    EXPECT_EQ(check.status, 0) << check.output;
}

// Levels count only relative to the items above. The first item is top level despite its level 2,
// and the level 1 item finds nothing shallower on the way up, so it becomes a second top-level
// item. Their parent pointer is null, though the file shows the outline object there.
TEST(PdfOutlinesTest, ItemNotDeeperThanThePathUpIsTopLevel) {
    PdfDocument document;
    PdfOutlines* outlines = document.pGetCatalog()->pGetOutlines();
    outlines->AddItem("a", "[4 0 R /XYZ 0 1 null]", 2);
    outlines->AddItem("b", "[4 0 R /XYZ 0 1 null]", 3);
    outlines->AddItem("c", "[4 0 R /XYZ 0 1 null]", 1);
    EXPECT_EQ(outlines->pGetItem(1)->pGetParent(), outlines->pGetItem(0));
    EXPECT_EQ(outlines->pGetItem(2)->pGetParent(), nullptr);
    EXPECT_EQ(outlines->GetTopLevelCount(), 2);
}

TEST(PdfStringTest, EscapesBackslashesAndParentheses) {
    struct Case {
        const char* text;
        // With octal set, bytes beyond ASCII become three octal digits, E9 giving 351 and FF
        // giving 377; without it they pass unchanged.
        int octal;
        const char* escaped;
    } cases[] = {
        {"a(b)", 0, "a\\(b\\)"},
        {"c:\\dir", 0, "c:\\\\dir"},
        {"\\(", 0, "\\\\\\("},
        {"caf\xE9", 0, "caf\xE9"},
        {"caf\xE9 (\xFF)", 1, "caf\\351 \\(\\377\\)"},
    };
    for (const Case& c : cases) {
        String text(c.text);
        // Changes the text in place. Backslashes already in the text must be told apart from those
        // added: a backslash and a bracket become four characters, each with its own escape.
        EscapePdfString(text, c.octal);
        EXPECT_STREQ(text.GetText(), c.escaped) << c.text;
    }
}

TEST(PdfInfoTest, TextsAreEscapedAndTheTitleTemplateIsExpanded) {
    PdfDocument document;
    PdfSettings& settings = document.GetSettings();
    // The placeholders are filled in before the escaping, so the brackets that come from the file
    // name are escaped as well.
    settings.documentTitle = "Converted from \"[[FILENAME]]\" on [[TIMESTAMP]] by [[VERSION]]";
    settings.fileName = "notes(1).txt";
    settings.timestamp = "1-Jan-2007";
    settings.versionText = "Velupage 0.1";
    settings.documentAuthor = "A. Writer";
    settings.collectedKeywords = "one,two";
    // Must not show up: collected keywords win over those of the policy.
    settings.documentKeywords = "unused";
    document.ResetDocument();
    std::string pdf = WritePdf(document);
    // The match runs up to the end of the dictionary, so no entry for the unset subject stands
    // after the producer.
    EXPECT_NE(
        pdf.find("/Producer (Velupage - text to PDF converter)\r\n"
                 "/Title (Converted from \"notes\\(1\\).txt\" on 1-Jan-2007 by Velupage 0.1)\r\n"
                 "/Keywords (one,two)\r\n/Author (A. Writer)\r\n>>"),
        std::string::npos);
}

TEST(PdfInfoTest, CollectedTitleWinsOverThePolicy) {
    PdfDocument document;
    document.GetSettings().documentTitle = "Policy title";
    document.GetSettings().collectedTitle = "Directive title";
    document.ResetDocument();
    std::string pdf = WritePdf(document);
    EXPECT_NE(pdf.find("/Title (Directive title)"), std::string::npos);
    // The policy title must be absent from the whole file, not just from the title entry.
    EXPECT_EQ(pdf.find("Policy title"), std::string::npos);
}

// Outline titles and the information texts are text strings, which readers
// take in PDFDocEncoding; the page text stays in the fonts' WinAnsiEncoding.
TEST(PdfInfoTest, OutlineAndInformationTextsReachReadersAsWritten) {
    const struct {
        const char* windows1252;
        // The expected texts equal the input character by character except for the no-break space
        // A0, which comes back as a plain blank.
        const char* utf8;
    } cases[] = {
        {"\x93quoted\x94 \x91single\x92",
         "\xE2\x80\x9Cquoted\xE2\x80\x9D \xE2\x80\x98single\xE2\x80\x99"},
        {"caf\xE9 \x80 5\xA0kg \x97 \x96 \x85",
         "caf\xC3\xA9 \xE2\x82\xAC 5 kg \xE2\x80\x94 \xE2\x80\x93 \xE2\x80\xA6"},
        {"\x95 \x99 \x8A\x9A \x8C\x9C \x9F \x83",
         "\xE2\x80\xA2 \xE2\x84\xA2 \xC5\xA0\xC5\xA1 \xC5\x92\xC5\x93 \xC5\xB8 \xC6\x92"},
    };
    for (const auto& c : cases) {
        PdfDocument document;
        document.GetSettings().documentAuthor = c.windows1252;
        document.ResetDocument();
        // A heading goes both to the page and to the outline, so this one statement feeds the
        // outline check and the page text check.
        Add(document, 101, c.windows1252);
        std::string pdf = WritePdf(document);
        std::string path = SavePdf(pdf, "pdf_text_strings.pdf");
        CommandResult outline = RunCommand("qpdf --json --json-key=outlines " + path);
        EXPECT_NE(outline.output.find(std::string("\"title\": \"") + c.utf8 + "\""),
                  std::string::npos)
            << outline.output;
        CommandResult info = RunCommand("pdfinfo " + path);
        // pdfinfo lines its values up in a column, so the blanks after the label are part of the
        // expected text.
        EXPECT_NE(info.output.find(std::string("Author:          ") + c.utf8 + "\n"),
                  std::string::npos)
            << info.output;
        CommandResult text = RunCommand("pdftotext " + path + " -");
        EXPECT_NE(text.output.find(c.utf8), std::string::npos) << text.output;
    }
}

} // namespace
} // namespace vpg
