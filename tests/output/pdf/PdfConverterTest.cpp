/*
 * Runs the PDF converter over hand-made source lines and checks the file it writes, the page
 * operators and the messages. A test usually loads its policies, calls Open, adds lines with Line,
 * passes them on with WriteAll and closes the file with Finish; after that the pages, the raw
 * bytes and the text read back by external tools can be compared. The fixture holds the context,
 * the policy set and the converter that these steps share. Messages arrive in one list outside the
 * fixture, which is emptied for each test.
 */
#include "PdfTestSupport.h"

#include "../../foundation/TemporaryFolder.h"
#include "engine/context/Context.h"
#include "engine/directives/TaggedLineType.h"
#include "engine/lines/LineTypeCode.h"
#include "engine/lines/SourceLine.h"
#include "output/pdf/PdfConverter.h"
#include "output/pdf/PdfPageTree.h"
#include "policies/FC.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace vpg {
namespace {

using Lines = std::vector<std::string>;

// Kept outside the fixture because the callback is a plain function that receives nothing but the
// text.
std::vector<std::string> reported;

void Collect(const char* text) {
    reported.push_back(text);
}

// Looks for a part of a message, so a test need not know what surrounds the words it expects.
bool WasReported(const std::string& text) {
    return std::any_of(reported.begin(), reported.end(), [&](const std::string& message) {
        return message.find(text) != std::string::npos;
    });
}

bool Contains(const Lines& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// Binary mode keeps the CR LF pairs that the tests compare. A file that cannot be opened gives an
// empty string.
std::string ReadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// A policy set of the output pass, attached to its context, and a converter
// that writes into a folder of its own. Lines are built by hand as the
// analysis leaves them: every text variant holds the text.
class PdfConverterTest : public ::testing::Test {
protected:
    PdfConverterTest() : context(3, 3), converter(std::make_unique<PdfConverter>(fc)) {
        reported.clear();
        context.logSink.SetReportCallback(Collect);
        context.logSink.SetInfoCallback(Collect);
        fc.AttachContext(&context);
        context.fileState.analysisState = 0;
        context.fileState.outputPass = 1;
        // The closing slash belongs to the folder, as the names are formed by plain joining:
        // "/out/" and "report.pdf".
        outputFolder = folder.GetPath().string() + "/";
        outputName = outputFolder + "out.pdf";
    }

    void Policy(const char* line) {
        String text(line);
        int category = 0;
        fc.LoadPolicyLine(text, category, 0, nullptr);
    }

    // Opens the output "out" in the test's folder, as the output pass does.
    void Open() {
        converter->ResetDocument();
        fc.outputDirectory.SetText(outputFolder.c_str());
        // A failed ASSERT leaves this helper only; the test that called it goes on.
        ASSERT_EQ(converter->OpenOutput(String("out"), fc, 0), 1);
    }

    // Adds a line linked to the one before it and returns it, so a test can still change its type,
    // tag or raw text before WriteAll. The reference stays valid when the vector grows, because
    // each line is allocated on its own.
    SourceLine& Line(const char* text, int type = kTextType, int flags = 0) {
        SourceLine* previous = lines.empty() ? nullptr : lines.back().get();
        lines.push_back(std::make_unique<SourceLine>(previous));
        SourceLine& line = *lines.back();
        line.SetText(text);
        line.RawText = text;
        line.TagText = text;
        line.AnalysisText = text;
        line.OutputText = text;
        line.Type = type;
        // Added with |= so that flags a new line already carries survive; one test clears
        // InActiveSection again.
        line.Flags |= flags;
        line.Indent = 0;
        // The line has already been appended, so the numbers start at 1.
        line.StartPosition = LinePosition(0, static_cast<int>(lines.size()));
        return line;
    }

    // Hands every line to the converter, then the two blank lines and the end
    // of the input, as the output pass does.
    void WriteAll() {
        // These lines stay in the list, so WriteAll fits one call per document. Every line exists
        // before the first one is handed over, which lets the converter look ahead from line to
        // line.
        Line("", kBlankType);
        Line("", kBlankType);
        Line("", kEndMarkerType);
        for (auto& line : lines) {
            converter->WriteOutStatement(*line, fc, context);
        }
    }

    // Finishes and closes the file; its bytes.
    std::string Finish() {
        // The order matters: FinishPdf completes the document, CloseAll closes the file, and only
        // then are the bytes on disk complete. From here on Page reads the file instead of the
        // document in memory.
        converter->FinishPdf(fc);
        converter->CloseAll();
        finished = true;
        return ReadFile(outputName);
    }

    // Lines of a page's content stream: as written once the file is
    // finished (finished pages leave the memory for the spool).
    Lines Page(int index) {
        return finished ? WrittenPageLines(ReadFile(outputName), index)
                        : PageLines(converter->GetDocument(), index);
    }
    int PageCount() { return converter->GetDocument().pGetPageTree()->GetPageCount(); }

    // Has the external program qpdf check the structure of the file, so it makes sense only after
    // Finish. Its output becomes the failure message.
    void ExpectValid() {
        CommandResult check = RunCommand("qpdf --check '" + outputName + "'");
        EXPECT_EQ(check.status, 0) << check.output;
    }

    // The final "-" makes pdftotext write to standard output, where RunCommand picks the text up.
    // It comes back as UTF-8, whatever bytes the page holds.
    std::string Text() { return RunCommand("pdftotext -layout '" + outputName + "' -").output; }

    TemporaryFolder folder;
    std::string outputFolder;
    std::string outputName;
    // The order of these members matters: the converter is constructed from fc and so has to
    // follow it. On destruction the converter goes before fc, and fc before the context it is
    // attached to.
    Context context;
    FC fc;
    std::unique_ptr<PdfConverter> converter;
    std::vector<std::unique_ptr<SourceLine>> lines;
    bool finished = false;
};

TEST_F(PdfConverterTest, OutputNamesFromBaseNameFoldersAndTheRunsOutputName) {
    // The folder comes from outputDirectory even when runOutput names another one: "/x/given.txt"
    // gives "/out/given.txt". A wildcard stands for the part to be filled in, so "*.ps" keeps the
    // base name "report" and replaces only the extension, while "*" also keeps the usual "pdf".
    struct Case {
        const char* baseName;
        const char* outputDirectory;
        const char* inputDirectory;
        const char* runOutput;
        const char* expected;
    } cases[] = {
        {"/in/docs/report", "/out/", "/in/docs/", "", "/out/report.pdf"},
        {"report", "", "", "", "report.pdf"},
        {"/in/docs/report", "/out/", "/in/docs/", "/x/[*]/*.*", "/out/report.pdf"},
        {"/in/docs/report", "/out/", "/in/docs/", "/x/given.txt", "/out/given.txt"},
        {"/in/docs/report", "/out/", "/in/docs/", "/x/*", "/out/report.pdf"},
        {"/in/docs/report", "/out/", "/in/docs/", "*.ps", "/out/report.ps"},
    };
    for (const Case& c : cases) {
        fc.outputDirectory.SetText(c.outputDirectory);
        fc.inputDirectory.SetText(c.inputDirectory);
        context.options.output.text = c.runOutput;
        String out;
        EXPECT_EQ(converter->MakeOutputFileName(String(c.baseName), fc, out), 1);
        EXPECT_STREQ(out.GetText(), c.expected) << c.baseName << " " << c.runOutput;
    }
    EXPECT_STREQ(fc.outputDirectory.GetText().GetText(), "/out/");
}

TEST_F(PdfConverterTest, OpeningWritesTheHeaderAndReportsTheFile) {
    Open();
    EXPECT_TRUE(WasReported("Generating PDF file " + outputName));
    EXPECT_STREQ(converter->outputFileName.GetText(), outputName.c_str());
    EXPECT_STREQ(context.fileState.firstOutputFileName.GetText(), outputName.c_str());
    std::string bytes = Finish();
    // rfind with position 0 can match only at the start, so this asks whether the file begins with
    // these bytes.
    EXPECT_EQ(bytes.rfind("%PDF-1.3\r\n%\xE2\xE3\xCF\xD3\r\n", 0), 0u);
    ExpectValid();
}

TEST_F(PdfConverterTest, AFileThatCannotBeOpenedIsReportedAndNothingIsWritten) {
    // The folder "missing" is never created, which makes the opening fail.
    outputName = outputFolder + "missing/out.pdf";
    converter->ResetDocument();
    fc.outputDirectory.SetText((outputFolder + "missing/").c_str());
    EXPECT_EQ(converter->OpenOutput(String("out"), fc, 0), 0);
    EXPECT_TRUE(WasReported("ERROR: Can't open file \"" + outputName + "\""));
    SourceLine& line = Line("Some text");
    // A line handed over without an open file is refused with 0 and a message, and the code
    // location must still be 0 after this early return. FinishPdf refuses in the same way.
    EXPECT_EQ(converter->WriteOutStatement(line, fc, context), 0);
    EXPECT_TRUE(WasReported("PROGRAM ERROR:  File not open in call to WriteOutStatement!"));
    EXPECT_EQ(context.trackers.codeLocation, 0);
    EXPECT_EQ(converter->FinishPdf(fc), 0);
}

TEST_F(PdfConverterTest, StatementsBecomeTheExactOperatorLinesOfThePage) {
    Policy("Default font : Times New Roman, Regular, 10");
    Policy("PDF page footer : (none)");
    Policy("Right justify the output text : No");
    Open();
    // The first line lacks ShortLine, so the next one continues it and both appear as a single
    // string. A line with ShortLine ends where it stands, which keeps "Next paragraph." apart. The
    // two empty strings at the end of the page are the blank lines from WriteAll.
    Line("Velupage writes", kTextType);
    Line("short lines.", kTextType, ShortLine);
    Line("Next paragraph.", kTextType, ShortLine);
    WriteAll();
    EXPECT_EQ(Page(0), (Lines{"BT", "0 Tw", "/F1 12 Tf", "/F1 10 Tf", "1 0 0 1 90 769 Tm", "0 g",
                              "12 TL", "0 0 (Velupage writes short lines.) \"",
                              "0 0 (Next paragraph.) \"", "0 0 () \"", "0 0 () \""}));
    // The page was read from memory above, before it was finished; the operators that follow the
    // last text line appear only in these bytes.
    std::string bytes = Finish();
    ExpectValid();
    EXPECT_NE(Text().find("Velupage writes short lines."), std::string::npos);
    // The two blank lines of the end of the input, then the footer's font
    // line only.
    EXPECT_NE(bytes.find("0 0 () \"\r\n0 Tw\r\n/F1 10 Tf\r\nET"), std::string::npos);
}

TEST_F(PdfConverterTest, AnEmptyInputGivesOneBlankPage) {
    Open();
    WriteAll();
    Finish();
    ExpectValid();
    EXPECT_EQ(PageCount(), 1);
    // The end of the input shows no empty line of its own.
    Lines page = Page(0);
    EXPECT_FALSE(Contains(page, "0 0 () \""));
}

TEST_F(PdfConverterTest, IgnoredInactiveAndDefinitionLinesProduceNothing) {
    Open();
    Line("ignored", kTextType, InIgnoreSection);
    Line("inactive", kTextType).Flags &= ~InActiveSection;
    // The second definition lies inside the first and gives the "recursive" message. The first
    // END_BLOCK then closes the block, so the second finds none open and is reported as well.
    // "shown" proves that normal output resumes after both errors.
    Line("$_$_DEFINE_BLOCK one", kTextType).TagType = kTaggedDefineBlock;
    Line("inside the block", kTextType);
    Line("$_$_DEFINE_BLOCK two", kTextType).TagType = kTaggedDefineBlock;
    Line("$_$_END_BLOCK", kTextType).TagType = kTaggedEndBlock;
    Line("$_$_END_BLOCK", kTextType).TagType = kTaggedEndBlock;
    Line("appended", kAppendedNullType);
    Line("dropped by a text command", kIgnoredType);
    Line("shown", kTextType, ShortLine);
    WriteAll();
    Finish();
    ExpectValid();
    std::string text = Text();
    EXPECT_NE(text.find("shown"), std::string::npos);
    // "BLOCK" stands for the tag lines themselves, which must not appear as text either.
    for (const char* hidden : {"ignored", "inactive", "inside", "appended", "BLOCK", "dropped"}) {
        EXPECT_EQ(text.find(hidden), std::string::npos) << hidden;
    }
    EXPECT_TRUE(
        WasReported("TAG ERROR: recursive DEFINE_BLOCK or DEFINE_<XXXX>_FRAGMENTdetected."));
    EXPECT_TRUE(WasReported("TAG ERROR: END_BLOCK not expected here."));
}

TEST_F(PdfConverterTest, HeadingsGoToTheOutline) {
    Open();
    Line("1. Introduction", 101);
    Line("Some text.", kTextType, ShortLine);
    Line("1.1 Details", 102);
    Line("More text.", kTextType, ShortLine);
    WriteAll();
    std::string bytes = Finish();
    ExpectValid();
    EXPECT_NE(bytes.find("/Title (1. Introduction)"), std::string::npos);
    EXPECT_NE(bytes.find("/Title (1.1 Details)"), std::string::npos);
    // A negative count marks a closed outline entry; the 1 is the entry for "1.1 Details" below
    // "1. Introduction".
    EXPECT_NE(bytes.find("/Count -1"), std::string::npos);
}

TEST_F(PdfConverterTest, PreformattedRegionIsOneFixedPitchBlock) {
    Open();
    Line("Before the code.", kTextType, ShortLine);
    Line("int main() {", kTextType, Preformatted);
    Line("    return 0;", kTextType, Preformatted);
    Line("}", kTextType, Preformatted);
    Line("After the code.", kTextType, ShortLine);
    WriteAll();
    Finish();
    ExpectValid();
    Lines page = Page(0);
    auto fixed = std::find_if(page.begin(), page.end(),
                              [](const std::string& l) { return l.rfind("/F3 ", 0) == 0; });
    ASSERT_NE(fixed, page.end());
    // Had the text not been found, the search would return the end of the page, which is not
    // before the font line, so a missing text fails here too.
    EXPECT_LT(std::find(page.begin(), page.end(), "0 0 (Before the code.) \""), fixed);
    std::string text = Text();
    for (const char* shown : {"int main() {", "return 0;", "After the code."}) {
        EXPECT_NE(text.find(shown), std::string::npos) << shown;
    }
}

// The font resource ("/F1" ...) in which each shown text of a page is set.
std::map<std::string, std::string> FontsOfTexts(const Lines& page) {
    // The font last selected stays in force until another "/F" line, as it does in the page
    // itself. A text that is shown several times keeps the font of its last occurrence, which
    // applies to the repeated borders of the table below. Cutting from the first "(" to the last
    // ")" keeps brackets inside a text.
    std::map<std::string, std::string> fonts;
    std::string font;
    for (const std::string& line : page) {
        if (line.rfind("/F", 0) == 0) {
            font = line.substr(0, line.find(' '));
        }
        const std::size_t open = line.find('(');
        const std::size_t close = line.rfind(')');
        if (open != std::string::npos && close != std::string::npos && close > open) {
            fonts[line.substr(open + 1, close - open - 1)] = font;
        }
    }
    return fonts;
}

TEST_F(PdfConverterTest, EveryLineOfARegionIsSetInTheFixedFont) {
    struct Row {
        const char* text;
        int type;
        int flags;
        bool fixed;
    };
    // The underline type kHeaderNullType occurs in different roles: as the top border of a table
    // it belongs to the fixed block, right under the heading "Prices" or after ordinary words it
    // does not. What surrounds it decides, not its type or its Preformatted flag.
    const std::vector<Row> cases[] = {
        // A table whose borders the analysis took for the over- and underline
        // of its first row.
        {{"The table:", kTextType, ShortLine, false},
         {"+-----+-----+", kHeaderNullType, Preformatted, true},
         {"|Lower|Upper|", 112, Preformatted, true},
         {"+-----+-----+", kHeaderNullType, Preformatted, true},
         {"|a    |A    |", kTextType, Preformatted, true},
         {"+-----+-----+", kRuleType, Preformatted, true},
         {"After the table.", kTextType, ShortLine, false}},
        // Rows right under a heading's underline.
        {{"Prices", 113, 0, false},
         {"------", kHeaderNullType, Preformatted, false},
         {"Fish     Price", kTextType, Preformatted, true},
         {"Cod      4.20", kTextType, Preformatted, true},
         {"After the table.", kTextType, ShortLine, false}},
        // An underline alone starts nothing.
        {{"Some words.", kTextType, ShortLine, false},
         {"-----------", kHeaderNullType, Preformatted, false},
         {"After the rule.", kTextType, ShortLine, false}},
    };
    for (const std::vector<Row>& rows : cases) {
        converter = std::make_unique<PdfConverter>(fc);
        // Each case needs a fresh list, since WriteAll passes on everything in it, and writes the
        // same out.pdf again. The finished flag stays set from the first case, which does no harm
        // because Page is asked only after Finish.
        lines.clear();
        Open();
        for (const Row& row : rows) {
            Line(row.text, row.type, row.flags);
        }
        WriteAll();
        Finish();
        const std::map<std::string, std::string> fonts = FontsOfTexts(Page(0));
        for (const Row& row : rows) {
            const auto shown = fonts.find(row.text);
            if (row.fixed) {
                ASSERT_NE(shown, fonts.end()) << row.text;
                EXPECT_EQ(shown->second, "/F3") << row.text;
            } else if (shown != fonts.end()) {
                // A row that is not fixed may be missing from the page, as an underline can be; if
                // it is shown, it must not be in the fixed font. Fixed rows have to be there.
                EXPECT_NE(shown->second, "/F3") << row.text;
            }
        }
    }
}

TEST_F(PdfConverterTest, RegionStartsOnlyWhenEnoughPreformattedLinesFollow) {
    Policy("Minimum automatic <PRE> size : 3");
    Open();
    // Two preformatted lines follow this one, one fewer than the 3 of the policy, so the lines are
    // set as ordinary text and the page never selects /F3.
    Line("a = b", kTextType, Preformatted);
    Line("c = d", kTextType, Preformatted);
    Line("e = f", kTextType, Preformatted);
    Line("Text.", kTextType, ShortLine);
    WriteAll();
    Finish();
    for (const std::string& line : Page(0)) {
        EXPECT_NE(line.rfind("/F3 ", 0), 0u) << line;
    }
    EXPECT_NE(Text().find("a = b"), std::string::npos);
}

TEST_F(PdfConverterTest, TableTagInsideARegionIsReported) {
    Open();
    Line("a = b", kTextType, Preformatted);
    // Although this is a link point and not a table tag, meeting it while the preformatted region
    // is open leads to the "End Table" message.
    Line("$_$_LINKPOINT here", kTextType, Preformatted).TagType = kTaggedLinkPoint;
    WriteAll();
    Finish();
    EXPECT_TRUE(WasReported("TAG ERROR: Missing \"End Table\" tag detected"));
}

TEST_F(PdfConverterTest, KeepItSimpleSetsTheRawTextInCourierWithTabsExpanded) {
    Policy("Keep it simple : Yes");
    Open();
    SourceLine& line = Line("tidied", kTextType);
    // Only the raw text is changed, so the page shows which variant is used. The tab fills up to
    // column 8: "a" and seven spaces, then "b". The lines carry no ShortLine flag, yet they are
    // not joined as ordinary text would be.
    line.RawText = "a\tb";
    Line("second", kTextType);
    WriteAll();
    EXPECT_EQ(fc.simpleOutput, 1);
    Finish();
    ExpectValid();
    Lines page = Page(0);
    EXPECT_TRUE(std::any_of(page.begin(), page.end(),
                            [](const std::string& l) { return l.rfind("/F3 ", 0) == 0; }));
    EXPECT_TRUE(Contains(page, "0 0 (a       b) \""));
    EXPECT_TRUE(Contains(page, "0 0 (second) \""));
}

TEST_F(PdfConverterTest, Utf8InputIsShownInWindows1252) {
    context.fileState.utf8Input = 1;
    Open();
    Line("caf\xC3\xA9 \xE2\x82\xAC \xE4\xB8\xAD \xE2\x94\x82", kTextType, ShortLine);
    WriteAll();
    Finish();
    ExpectValid();
    EXPECT_TRUE(Contains(Page(0), "0 0 (caf\xE9 \x80 ? |) \""));
    EXPECT_NE(Text().find("caf\xC3\xA9 \xE2\x82\xAC ? |"), std::string::npos);
}

TEST_F(PdfConverterTest, EightBitTextStaysAsItIsWithoutUtf8) {
    Open();
    // The byte E9 is not valid UTF-8 by itself; with utf8Input not set it must reach the page
    // unchanged.
    Line("caf\xE9", kTextType, ShortLine);
    WriteAll();
    Finish();
    EXPECT_TRUE(Contains(Page(0), "0 0 (caf\xE9) \""));
}

TEST_F(PdfConverterTest, PoliciesShapeTheDocument) {
    Policy("Paper size : Letter");
    Policy("Use Landscape mode : Yes");
    Policy("Left margin (in cm) : 1");
    Policy("Additional leading : 3");
    Policy("Document Title : From [[FILENAME]] by [[version]]");
    Policy("Document Author : Ann Author");
    Policy("PDF page header : [[source_file]]");
    // The two names end up in different places: the title's FILENAME shows "notes.txt" from
    // inputName, and the header's source_file shows "notes" from inputNamePart.
    fc.inputName = "notes.txt";
    context.fileState.inputNamePart = "notes";
    Open();
    Line("Body.", kTextType, ShortLine);
    WriteAll();
    std::string bytes = Finish();
    ExpectValid();
    EXPECT_NE(bytes.find("/MediaBox [ 0 0 792 612 ]"), std::string::npos);
    Lines page = Page(0);
    EXPECT_TRUE(Contains(page, "(notes) Tj"));
    // The margin of 1 cm is 28.35 points, cut to 28. The media box above shows Letter with its
    // sides exchanged, 792 by 612.
    EXPECT_TRUE(Contains(page, "1 0 0 1 28 540 Tm"));
    const PdfLayout& layout = converter->GetDocument().GetLayout();
    EXPECT_EQ(layout.additionalLeading, 3);
    EXPECT_TRUE(Contains(page, std::to_string(layout.leading + 3) + " TL"));
    std::string title = "/Title (From notes.txt by " + std::string(fc.versionText.GetText()) + ")";
    EXPECT_NE(bytes.find(title), std::string::npos);
    EXPECT_NE(bytes.find("/Author (Ann Author)"), std::string::npos);
}

TEST_F(PdfConverterTest, APolicyChangeInTheTextTakesEffectFromThere) {
    Open();
    Line("First page.", kTextType, ShortLine);
    SourceLine& change = Line("$_$_CHANGE_POLICY PDF page footer : Seite [[page]]", kTextType);
    change.TagType = kTaggedChangePolicy;
    // Both the tag type and the line type are set, because no analysis has run that would mark the
    // line as a policy change.
    change.Type = kTaggedChangePolicy;
    Line("Still first page.", kTextType, ShortLine);
    WriteAll();
    Finish();
    ExpectValid();
    EXPECT_TRUE(WasReported("POLICY: Changed - PDF page footer : Seite [[page]]"));
    // The footer is written when the page is finished, so a change in the middle of the first page
    // still shapes that page's footer.
    EXPECT_TRUE(Contains(Page(0), "(Seite 1) Tj"));
}

TEST_F(PdfConverterTest, TheSecondFileOfABatchStartsAfresh) {
    Open();
    Line("One.", kTextType, ShortLine);
    WriteAll();
    Finish();
    converter->ResetDocument();
    EXPECT_EQ(converter->previous.Type, 1);
    // No pointer to a line of the first file may remain after the reset. The new document already
    // has its first page, hence the count of 1.
    EXPECT_EQ(converter->current.Line, nullptr);
    EXPECT_EQ(PageCount(), 1);
}

} // namespace
} // namespace vpg
