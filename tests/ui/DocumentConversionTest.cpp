/*
 * Converts whole documents with the console program and checks what a reader gets: the words in
 * the PDF, its outline, the line types in the listing and the messages. DocumentConversion owns a
 * temporary folder, copies the input there, runs the program and keeps its error output, so the
 * results can be read only while that object lives. The sample documents run through three tests
 * driven by one table of expectations. Further tests cover code regions and document information,
 * generated texts that could provoke quadratic work, and input that must be refused without harm
 * to an existing PDF.
 */
#include "tests/foundation/TemporaryFolder.h"
#include "tests/ui/DocumentReader.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace vpg {
namespace {

// What the listing must say about one line of a document: the n-th listed
// line that begins with the text has this type (0: none) and kind mark
// (0: not checked).
struct ListedType {
    const char* text;
    // Counted from 1. It is needed because a heading often stands twice: in "manual", the first "1
    // Getting started" is the contents line of type 151 and the second is the heading of type 101.
    int occurrence;
    // In the table below, 101, 102 and 104 stand on numbered headings of the first, second and
    // fourth level, 151 and 152 on contents lines, 210 on bullets, 211 on numbered items and 212
    // on lettered ones.
    int type;
    // A blank is a mark like any other and is compared; only the value 0 turns the check off.
    char mark;
};

// A document of tests/ui/data/documents, converted by the console program
// with its policy file (when it has one), and what a reader must find in
// the result.
struct DocumentCase {
    // The name also forms the names of the PDF and the listing and the last part of the test's
    // name. It must therefore be unique and made of letters, digits or underscores only.
    const char* name;       // the text file, without ".txt"
    const char* policyFile; // nullptr: none
    // This is not handed to the program. It only tells the test which directives to leave out of
    // the expected words, so it has to agree with the policy file: "directives" uses "##" where
    // the others use "$_$_".
    const char* directivePrefix;
    // Compared as a whole and in order, so an extra entry fails as surely as a missing one. An
    // empty list demands a PDF without an outline.
    std::vector<std::string> outline; // two blanks of indent per level
    std::vector<ListedType> listing;
    // These are compared as whole words, not searched for as parts of longer ones.
    std::vector<std::string> hiddenWords;  // words that must not be shown
    std::vector<std::string> shownPhrases; // exact texts of the PDF (UTF-8)
};

// The characters beyond ASCII of the encoded documents, as the PDF shows
// them.
const std::vector<std::string> kAccentedPhrases = {
    "Café Straße in Zürich", "naïve", "François", "20 €", "München", "Göteborg"};

// The table is built on the first call and then shared. Its rows copy kAccentedPhrases, which
// therefore has to stand above. The four documents named after an encoding have the same
// expectations, so the result must not depend on how the text was encoded. Contents lines and
// headings are told apart by leading blanks or by occurrence, so the blanks in the listing texts
// matter.
const std::vector<DocumentCase>& Documents() {
    static const std::vector<DocumentCase> documents = {
        {"manual",
         nullptr,
         "$_$_",
         {"1 Getting started", "  1.1 What is in the box", "  1.2 Safety rules",
          "2 Daily operation", "  2.1 Lighting the lantern", "  2.2 Trimming the wick",
          "3 Maintenance", "  3.1 Cleaning the glass", "  3.2 Replacing the burner",
          "4 Troubleshooting"},
         {{"1 Getting started", 1, 151, 0},
          {"1.1 What is in the box", 1, 152, 0},
          {"4 Troubleshooting", 1, 151, 0},
          {"1 Getting started", 2, 101, 0},
          {"1.1 What is in the box", 2, 102, 0},
          {"4 Troubleshooting", 2, 101, 0},
          {"   * one lantern body", 1, 210, 0},
          {"   * this manual", 1, 210, 0},
          {"   1. Fill the tank", 1, 211, 0},
          {"   3. Lower the chimney", 1, 211, 0}},
         {},
         {"The Lantern Operator's Manual"}},
        {"rfc",
         nullptr,
         "$_$_",
         {"1. Introduction", "2. Message Format", "3. Signal Codes", "  3.1. Daytime Codes",
          "  3.2. Night Codes", "4. Security Considerations"},
         {{"   1. Introduction ....", 1, 151, 0},
          {"   3.1. Daytime Codes ....", 1, 152, 0},
          {"\f", 1, 2, 0},
          {"\f", 2, 2, 0},
          // The running headers and footers are no headings.
          {"RFC 9876             Lantern", 1, 0, '+'},
          {"RFC 9876             Lantern", 2, 0, '+'},
          {"Keeper                        Informational", 2, 0, '+'},
          {"1. Introduction", 1, 101, 0},
          {"3.1. Daytime Codes", 1, 102, 0},
          {"      +----------+", 1, 0, '+'},
          {"      A1      1 long", 1, 0, '+'},
          {"      B2      4 short", 1, 0, '+'}},
         {},
         {}},
        {"faq",
         nullptr,
         "$_$_",
         {"Frequently Asked Questions about Harbour Lanterns", "  Buying a lantern",
          "  Looking after it", "SAFETY AT SEA", "STORING THE LANTERN", "SPARE PARTS",
          "OLD LANTERNS", "ELECTRIC LIGHTS", "WHERE TO GET HELP"},
         {{"Frequently Asked Questions", 1, 112, 0},
          {"Buying a lantern", 1, 113, 0},
          {"Looking after it", 1, 113, 0},
          {"SAFETY AT SEA", 1, 120, 0},
          {"WHERE TO GET HELP", 1, 120, 0}},
         {},
         {}},
        {"digest",
         "digest.pol",
         "$_$_",
         {},
         {{"From: \"Mary Fielding\"", 1, 0, 'm'},
          {"Subject: Wick sizes for model 42", 1, 0, 'm'},
          {"From: tom.archer@", 1, 0, 'm'},
          {"X-Mailer: Harbour Mail 1.2", 1, 0, 'm'},
          {"Does anyone know", 1, 0, ' '}},
         {},
         {"mary@lighthouse.example.org", "tom.archer@harbour.example.net"}},
        {"lists",
         nullptr,
         "$_$_",
         {},
         {{"   * a pair of sharp scissors", 1, 210, 0},
          {"   * a logbook and a pencil", 1, 210, 0},
          {"   a) that the tank is full", 1, 212, 0},
          {"   c) that the shutter moves", 1, 212, 0},
          {"Chimney       - the glass tube", 1, 0, '+'},
          {"                signal", 1, 0, '+'}},
         {},
         {}},
        {"directives",
         "directives.pol",
         "##",
         {"1 Duties", "2 The signal program", "3 Records", "4 Storms"},
         {{"1 Duties", 1, 101, 0},
          {"##BEGIN_CODE", 1, 1040, 'C'},
          {"        open_shutter();", 1, 0, 'C'},
          {"##END_CODE", 1, 1011, 0},
          {"##PAGE", 1, 1032, 0}},
         {"zeppelin", "quokka", "TITLE", "KEYWORDS"},
         {"wait(*period* / 2)"}},
        {"utf8",
         nullptr,
         "$_$_",
         {"1 Prices", "2 Opening hours", "3 Directions", "4 History"},
         {{"1 Prices", 1, 101, 0}},
         {},
         kAccentedPhrases},
        {"utf16le",
         nullptr,
         "$_$_",
         {"1 Prices", "2 Opening hours", "3 Directions", "4 History"},
         {{"1 Prices", 1, 101, 0}},
         {},
         kAccentedPhrases},
        {"utf16be",
         nullptr,
         "$_$_",
         {"1 Prices", "2 Opening hours", "3 Directions", "4 History"},
         {{"1 Prices", 1, 101, 0}},
         {},
         kAccentedPhrases},
        {"windows1252",
         nullptr,
         "$_$_",
         {"1 Prices", "2 Opening hours", "3 Directions", "4 History"},
         {{"1 Prices", 1, 101, 0}},
         {},
         kAccentedPhrases},
        {"readme",
         nullptr,
         "$_$_",
         {"Tidewatch", "  Requirements", "  Installation", "  Usage", "  Configuration",
          "  Reporting bugs", "  Licence"},
         {{"Tidewatch", 1, 112, 0},
          {"Requirements", 1, 113, 0},
          {"Licence", 1, 113, 0},
          {"  - a C compiler", 1, 210, 0},
          {"  - about 20 MB", 1, 210, 0},
          {"    Option           Default    Meaning", 1, 0, '+'},
          {"    --quiet          off", 1, 0, '+'}},
         {},
         {"bugs@tidewatch.example.org", "/usr/local/share/tidewatch",
          "--harbour=Kirkwall --draught=2.4"}},
        {"releasenotes",
         nullptr,
         "$_$_",
         {"Tidewatch release notes", "  Version 2.1.0 (2 March 2026)",
          "  Version 2.0.1 (14 November 2025)", "  Version 2.0.0 (1 September 2025)",
          "  Version 1.4.2 (3 May 2025)"},
         {{"Version 2.0.0 (1 September 2025)", 1, 113, 0},
          {"   * Warnings can be mailed", 1, 210, 0},
          {"   * The program exits with status 2", 1, 210, 0},
          {"New features:", 2, 0, ' '}},
         {},
         {"A test mode (--dry-run) prints the warnings of the next 24 hours.", "\"name = value\""}},
        {"memo",
         nullptr,
         "$_$_",
         {"1. Purpose", "2. Schedule", "3. Costs", "4. Questions to each harbour", "5. Contact"},
         {{"1. Purpose", 1, 101, 0},
          {"5. Contact", 1, 101, 0},
          {"To:       All harbour masters", 1, 0, '+'},
          {"      Harbour      Start       Days   Contractor", 1, 0, '+'},
          {"      Scrabster    9 June", 1, 0, '+'},
          {"      Total                               32,100", 1, 0, '+'},
          {"   a) Is there a mains power supply", 1, 212, 0},
          {"   d) Are there dates", 1, 212, 0}},
         {},
         {"operations@fleet.example.org", "Morag Flett"}},
        // A long numbered handbook: a contents list with leaders and page
        // numbers, four levels of sections, numbered steps, bullets and a
        // table in every other chapter.
        {"handbook",
         nullptr,
         "$_$_",
         {"1  Introduction",
          "  1.1  Purpose of this handbook",
          "  1.2  Who should read it",
          "  1.3  Conventions",
          "    1.3.1  Details",
          "      1.3.1.1  Fine points",
          "2  Installing the Controller",
          "  2.1  Unpacking",
          "  2.2  Mounting the unit",
          "  2.3  Connecting power",
          "    2.3.1  Details",
          "      2.3.1.1  Fine points",
          "3  First Start",
          "  3.1  Power-on self test",
          "  3.2  Setting the clock",
          "  3.3  Choosing a language",
          "    3.3.1  Details",
          "      3.3.1.1  Fine points",
          "4  Programming Schedules",
          "  4.1  Creating a schedule",
          "  4.2  Editing a schedule",
          "  4.3  Deleting a schedule",
          "    4.3.1  Details",
          "      4.3.1.1  Fine points",
          "5  Maintenance",
          "  5.1  Cleaning",
          "  5.2  Replacing the battery",
          "  5.3  Firmware updates",
          "    5.3.1  Details",
          "      5.3.1.1  Fine points",
          "6  Technical Data",
          "  6.1  Electrical ratings",
          "  6.2  Environmental limits",
          "  6.3  Dimensions",
          "    6.3.1  Details",
          "      6.3.1.1  Fine points"},
         {{"                      MODEL 4400", 1, 0, '|'},
          {"1  Introduction ....", 1, 151, 0},
          {"   1.1  Purpose of this handbook ....", 1, 152, 0},
          {"   6.3  Dimensions ....", 1, 152, 0},
          {"1  Introduction", 2, 101, 0},
          {"1.1  Purpose of this handbook", 1, 102, 0},
          {"6.3.1.1  Fine points", 1, 104, 0},
          {"   1. If you are unsure", 1, 211, 0},
          {"   4. Keep a written record", 1, 211, 0},
          {"  * the mains supply is switched off", 1, 210, 0},
          {"    Zone count", 1, 0, '+'},
          {"    Pump start", 3, 0, '+'}},
         {},
         {}},
        // A long RFC-style text: running headers and footers around form
        // feeds, a contents list with leaders, two diagrams, pseudo-code and
        // a references section.
        {"protocol",
         nullptr,
         "$_$_",
         {"1.  Introduction", "2.  Terminology", "3.  Protocol Overview", "  3.1.  Message Flow",
          "  3.2.  Retransmission", "4.  Message Format", "  4.1.  Header",
          "  4.2.  Reading Records", "  4.3.  Acknowledgements", "5.  Error Handling",
          "6.  Security Considerations", "7.  IANA Considerations", "8.  References",
          "  8.1.  Normative References"},
         {{"      3.1. Message Flow ....", 1, 152, 0},
          {"\f", 1, 2, 0},
          {"\f", 5, 2, 0},
          {"RFC 9999              Sensor", 1, 0, '+'},
          {"Example                       Informational", 1, 0, '+'},
          {"3.1.  Message Flow", 1, 102, 0},
          {"8.1.  Normative References", 1, 102, 0},
          {"   +----------+", 1, 0, '+'},
          {"   |Version|  Type |", 1, 0, '+'},
          {"   |                          Device Identifier", 1, 0, '+'},
          {"   [RFC2119]  Bradner", 1, 160, 0}},
         {},
         {}},
        // A manual page: capitalised section names, indented paragraphs and
        // options with their descriptions indented below them.
        {"manpage",
         nullptr,
         "$_$_",
         {"NAME", "SYNOPSIS", "DESCRIPTION", "OPTIONS", "COMMANDS", "EXIT STATUS", "EXAMPLES",
          "FILES", "SEE ALSO", "BUGS", "AUTHOR"},
         {{"RECIPEBOX(1)", 1, 0, '+'},
          {"NAME", 1, 120, 0},
          {"OPTIONS", 1, 120, 0},
          {"       -d, --database=FILE", 1, 0, ' '},
          {"              Use FILE as the database.", 1, 0, ' '},
          {"SEE ALSO", 1, 120, 0}},
         {},
         {}},
    };
    return documents;
}

// The samples are only read here. Conversions work on copies in a temporary folder, so nothing is
// written beside the originals.
std::string DocumentPath(const std::string& file) {
    return std::string(VPG_SOURCE_DIR) + "/tests/ui/data/documents/" + file;
}

// Converts documents with the console program in a folder of its own.
class DocumentConversion {
public:
    // Runs vpgcons on the file (copied into the folder) with the listing
    // and a log; gives the exit status.
    int Convert(const std::string& file, const char* policyFile,
                const std::string& extra = "/OVERWRITE") {
        // The copy keeps its file name, because the names of the PDF and the listing follow from
        // it.
        folder.Write(file, ReadFile(DocumentPath(file)));
        // The caller's qualifiers come first and replace the default. An empty string therefore
        // withdraws the permission to overwrite, which the test of an existing PDF needs.
        std::string arguments = extra + " /LIST /LOG=run.log '" + file + "'";
        if (policyFile != nullptr) {
            folder.Write(policyFile, ReadFile(DocumentPath(policyFile)));
            arguments += std::string(" '") + policyFile + "'";
        }
        return Run(arguments);
    }

    // Runs the program inside the folder, so relative names in the arguments and in the results
    // stay there. The arguments reach the shell unchanged, so a name with blanks must come already
    // quoted. The error output of an earlier run is replaced.
    int Run(const std::string& arguments) {
        const std::string path = folder.GetPath().string();
        const std::string command = "cd '" + path + "' && '" VPG_BINARY_DIR "/vpgcons' " +
                                    arguments + " >stdout.txt 2>stderr.txt";
        const int status = std::system(command.c_str());
        // This is read before the status is looked at, so a failed run has its messages at hand
        // for the test's report.
        standardError = ReadFile(path + "/stderr.txt");
        // system gives a wait status, in which exit code 1 is not the number 1, so it is unpacked
        // for the tests that compare with 1. A command that did not end by exiting gives -1, which
        // matches none of the expected codes.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    std::string Path(const std::string& name) const { return (folder.GetPath() / name).string(); }

    // qpdf ends with 0 only when it finds neither errors nor warnings, so a PDF that merely draws
    // a warning fails too, as does a missing file.
    bool IsValidPdf(const std::string& name) const {
        return std::system(("qpdf --check '" + Path(name) + "' >/dev/null 2>&1").c_str()) == 0;
    }

    // Open to the tests, so that they can put in documents of their own or an older PDF before a
    // run.
    TemporaryFolder folder;
    std::string standardError;
};

// Each test of a document starts from a fresh conversion, as gtest builds a new fixture every
// time. The tests can thus run alone or in any order.
class DocumentConversionTest : public ::testing::TestWithParam<DocumentCase> {
protected:
    void SetUp() override {
        const DocumentCase& document = GetParam();
        // A failed assertion in SetUp keeps the test's body from running, so the tests can count
        // on a finished conversion and a valid PDF without checking again.
        ASSERT_EQ(0, conversion.Convert(std::string(document.name) + ".txt", document.policyFile))
            << conversion.standardError;
        pdf = conversion.Path(std::string(document.name) + ".pdf");
        ASSERT_TRUE(conversion.IsValidPdf(std::string(document.name) + ".pdf"));
    }

    DocumentConversion conversion;
    // The path of the PDF, not its contents. It points into the folder that conversion owns.
    std::string pdf;
};

// How often each word stands in a text.
std::map<std::string, int> CountWords(const std::string& text) {
    std::map<std::string, int> counts;
    for (const std::string& word : WordsOf(text)) {
        // A word met for the first time starts at zero, so no separate insertion is needed.
        ++counts[word];
    }
    return counts;
}

// Every word of the text reaches the PDF, as often as it stands in the text
// (headers and footers may add more); the words shown, for further checks.
std::map<std::string, int> ExpectEveryWordShown(const std::string& text, const std::string& pdf) {
    std::map<std::string, int> shown = CountWords(PdfText(pdf, false));
    int missing = 0;
    for (const auto& [word, count] : CountWords(text)) {
        // A word absent from the PDF is looked up as 0. The count goes on past the twentieth short
        // word while the reports stop: 25 short words give 20 reports and a final count of 25.
        if (shown[word] < count && ++missing <= 20) {
            ADD_FAILURE() << "word \"" << word << "\" " << count << " times in the text, "
                          << shown[word] << " in the PDF";
        }
    }
    EXPECT_EQ(missing, 0);
    return shown;
}

// Every word of the text that no directive hides reaches the PDF.
TEST_P(DocumentConversionTest, EveryVisibleWordReachesThePdf) {
    const DocumentCase& document = GetParam();
    // The file may be UTF-16 or Windows-1252, so its bytes are first turned into text, and only
    // then are the words split and compared.
    const std::string input =
        InputTextOf(ReadFile(DocumentPath(std::string(document.name) + ".txt")));
    // The words that directives hide are taken out first, or they would be reported as missing.
    // The map is not const, because the lookups below add a zero for an absent word.
    std::map<std::string, int> shown =
        ExpectEveryWordShown(VisibleText(input, document.directivePrefix), pdf);
    for (const std::string& word : document.hiddenWords) {
        EXPECT_EQ(shown[word], 0) << "hidden word \"" << word << "\"";
    }
    // The word counts say nothing about order. The phrases check that words stand next to each
    // other as written, and that addresses, quotes and signs within them survive.
    const std::string text = PdfText(pdf, false);
    for (const std::string& phrase : document.shownPhrases) {
        EXPECT_NE(text.find(phrase), std::string::npos) << "phrase \"" << phrase << "\"";
    }
}

TEST_P(DocumentConversionTest, OutlineHoldsTheHeadings) {
    // The indentation is part of each string, so a heading placed at the wrong level fails even
    // when its title is right.
    EXPECT_EQ(PdfOutline(pdf), GetParam().outline);
}

TEST_P(DocumentConversionTest, ListingShowsTheLineTypes) {
    const DocumentCase& document = GetParam();
    const std::vector<ListedLine> listed =
        ReadListing(conversion.Path(document.name + std::string(".lis")));
    // Without a listing, each expected line would be reported as not found; this gives the cause
    // once.
    ASSERT_FALSE(listed.empty());
    for (const ListedType& expected : document.listing) {
        const std::string text(expected.text);
        // The count starts again for each expected line, so the rows of the table need not follow
        // the order of the document.
        int seen = 0;
        const ListedLine* found = nullptr;
        for (const ListedLine& line : listed) {
            // Only the shorter of the two lengths is compared. "1 Getting started" therefore
            // matches a contents line that goes on with dots, and a listed line shorter than the
            // expected text matches on what it has. Leading blanks count: "1. Introduction" passes
            // over the indented contents line of "rfc" and finds the heading as its first
            // occurrence. Empty lines are left out, as they would match anything.
            const std::size_t length = std::min(text.size(), line.text.size());
            if (length > 0 && line.text.compare(0, length, text, 0, length) == 0 &&
                ++seen == expected.occurrence) {
                found = &line;
                break;
            }
        }
        // This has to stop the test, since the lines below read through the pointer.
        ASSERT_NE(found, nullptr) << "no line \"" << text << "\" #" << expected.occurrence;
        EXPECT_EQ(found->type, expected.type) << "\"" << text << "\" #" << expected.occurrence;
        if (expected.mark != 0) {
            EXPECT_EQ(found->mark, expected.mark) << "\"" << text << "\" #" << expected.occurrence;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Documents, DocumentConversionTest, ::testing::ValuesIn(Documents()),
                         [](const ::testing::TestParamInfo<DocumentCase>& info) {
                             // gtest puts this name behind the test's own, so a failure names the
                             // document rather than its position in the table.
                             return std::string(info.param.name);
                         });

// A code region is set as fixed-pitch lines: each line of the code stays a
// line of its own.
TEST(DocumentRegionsTest, CodeKeepsItsLines) {
    DocumentConversion conversion;
    ASSERT_EQ(0, conversion.Convert("directives.txt", "directives.pol"));
    const std::string text = PdfText(conversion.Path("directives.pdf"), true);
    // The line feeds at both ends make this a whole line: the three statements must stay together,
    // with eight blanks before them and nothing behind.
    EXPECT_NE(text.find("\n        open_shutter(); wait(*period* / 2); close_shutter();\n"),
              std::string::npos)
        << text;
}

TEST(DocumentRegionsTest, DocumentInformationComesFromTheDirectives) {
    DocumentConversion conversion;
    ASSERT_EQ(0, conversion.Convert("directives.txt", "directives.pol"));
    // The reading is wrapped in a function called on the spot, so that the result can be const.
    const std::string information = [&] {
        std::string out;
        FILE* pipe = popen(("pdfinfo '" + conversion.Path("directives.pdf") + "'").c_str(), "r");
        char buffer[512];
        // fgets stops at a line end or after 511 characters. A longer line arrives in pieces,
        // which the appending joins again.
        while (pipe != nullptr && std::fgets(buffer, sizeof buffer, pipe) != nullptr) {
            out += buffer;
        }
        if (pipe != nullptr) {
            pclose(pipe);
        }
        return out;
    }();
    // The blanks are those with which pdfinfo lines up its values. The line feed at the end makes
    // sure that nothing follows the title.
    EXPECT_NE(information.find("Title:           The Keeper's Handbook\n"), std::string::npos)
        << information;
    EXPECT_NE(information.find("Keywords:        lantern, harbour, keeper\n"), std::string::npos)
        << information;
}

// Documents built to provoke quadratic work: each converts in bounded time
// to a valid PDF that shows every word.
struct PathologicalCase {
    // Also the name of the text file, which goes into the command without quotes, so it must hold
    // no blanks or characters special to the shell.
    const char* name;
    // A function rather than a finished text, so that a large document is built only when its turn
    // comes.
    std::string (*make)();
};

std::string OneLineOfAMegabyte() {
    std::string text = "The long line";
    // The words take about 1.2 million bytes. Each carries its own number, so a single one lost at
    // a line break of the PDF is noticed and can be named.
    for (int i = 0; i < 120000; ++i) {
        text += " word" + std::to_string(i);
    }
    return text + "\n";
}

std::string ThousandsOfHeadings() {
    std::string text;
    // Each section has a heading and five lines of text, which makes 15000 text lines in all. The
    // numbers run on past the last one that still counts as a chapter, so the document also covers
    // lines that look like headings but are not.
    for (int i = 1; i <= 3000; ++i) {
        const std::string n = std::to_string(i);
        text += n + " Heading number " + n + "\n\nText of section " + n +
                ", first line.\nSecond line.\nThird line.\nFourth line.\nFifth line.\n\n";
    }
    return text;
}

std::string ARegionThatNeverEnds() {
    std::string text = "Title of the table\n\n";
    for (int i = 0; i < 20000; ++i) {
        const std::string n = std::to_string(i);
        // The number has at most five digits, so the count of blanks stays between 5 and 9 and
        // cannot fall below zero. The second column thus starts at the same place in each row:
        // "row7" gets nine blanks and "row19999" five. No blank line breaks the rows, so the table
        // runs to the end of the file.
        text += "   row" + n + std::string(10 - n.size(), ' ') + n + "   " + std::to_string(7 * i) +
                "\n";
    }
    return text;
}

std::string UnclosedEmphasisEverywhere() {
    std::string text = "Unclosed emphasis\n\n";
    for (int i = 0; i < 5000; ++i) {
        // Each line opens two emphases and closes neither, 10000 in all. A search for the closing
        // mark that ran to the end of the text each time would grow with the square of the lines.
        text += "an *opener and _another of line " + std::to_string(i) + " never closed\n";
    }
    return text;
}

TEST(PathologicalDocumentsTest, ConvertInBoundedTimeAndShowEveryWord) {
    const PathologicalCase cases[] = {{"long-line", OneLineOfAMegabyte},
                                      {"headings", ThousandsOfHeadings},
                                      {"endless-region", ARegionThatNeverEnds},
                                      {"unclosed-emphasis", UnclosedEmphasisEverywhere}};
    for (const PathologicalCase& c : cases) {
        // Adds the document's name to failures reported further down, including those from the
        // shared word check.
        SCOPED_TRACE(c.name);
        // A new folder for each document, so no PDF of an earlier one can be taken for the result.
        DocumentConversion conversion;
        const std::string text = c.make();
        conversion.folder.Write(std::string(c.name) + ".txt", text);
        // The steady clock is not moved when the system time is set, so the difference is real
        // elapsed time. It includes the start of the shell and the program.
        const auto begin = std::chrono::steady_clock::now();
        ASSERT_EQ(0, conversion.Run(std::string("/OVERWRITE ") + c.name + ".txt"));
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
        // Generous enough for a sanitizer build; only a blow-up exceeds it.
        EXPECT_LT(seconds, 120.0);
        const std::string pdf = conversion.Path(std::string(c.name) + ".pdf");
        ASSERT_TRUE(conversion.IsValidPdf(std::string(c.name) + ".pdf"));
        // The text is compared as it was made, since these documents hold no directives that could
        // hide words.
        ExpectEveryWordShown(text, pdf);
    }
}

// Numbered headings up to the largest chapter number that still counts as
// one each make an outline entry.
TEST(PathologicalDocumentsTest, ThousandsOfHeadingsFillTheOutline) {
    DocumentConversion conversion;
    conversion.folder.Write("headings.txt", ThousandsOfHeadings());
    ASSERT_EQ(0, conversion.Run("/OVERWRITE headings.txt"));
    const std::vector<std::string> outline = PdfOutline(conversion.Path("headings.pdf"));
    // Of the 3000 headings written, those from 1701 on are not taken as chapters and make no
    // entry. Together with the first and last titles below, the count also catches a gap or a
    // doubled entry that shifts the end.
    ASSERT_EQ(outline.size(), 1700u);
    EXPECT_EQ(outline.front(), "1 Heading number 1");
    EXPECT_EQ(outline.back(), "1700 Heading number 1700");
}

// An empty file is refused with a clear message and leaves no PDF.
TEST(BadInputTest, AnEmptyFileIsRefused) {
    DocumentConversion conversion;
    // A refusal ends with exit code 1, so a crash or a shell that cannot find the program does not
    // pass for one.
    EXPECT_EQ(1, conversion.Convert("empty.txt", nullptr));
    EXPECT_NE(conversion.standardError.find("ERROR: Files are all empty"), std::string::npos)
        << conversion.standardError;
    EXPECT_FALSE(std::filesystem::exists(conversion.Path("empty.pdf")));
}

// Bytes that are no text still end in a valid PDF with a warning that says
// so, or a clear refusal.
TEST(BadInputTest, ABinaryFileGivesAValidPdfOrARefusal) {
    DocumentConversion conversion;
    const int status = conversion.Convert("binary.txt", nullptr);
    // Either outcome is allowed, but each has its own duties: a conversion must give a valid PDF,
    // the warning and a listing, while a refusal must give an error and no PDF.
    if (status == 0) {
        EXPECT_TRUE(conversion.IsValidPdf("binary.pdf"));
        EXPECT_NE(conversion.standardError.find("WARNING: File holds NUL bytes"), std::string::npos)
            << conversion.standardError;
        EXPECT_FALSE(ReadListing(conversion.Path("binary.lis")).empty());
    } else {
        EXPECT_EQ(status, 1);
        EXPECT_NE(conversion.standardError.find("ERROR"), std::string::npos);
        EXPECT_FALSE(std::filesystem::exists(conversion.Path("binary.pdf")));
    }
}

// A conversion that fails, or is not allowed to replace the output, leaves
// an existing PDF as it was.
TEST(BadInputTest, AnExistingPdfIsNeverLost) {
    // The first case may overwrite but fails because the input is empty. The second could be
    // converted but lacks the permission. Together they cover both reasons for leaving the old
    // file alone.
    const struct {
        const char* file;
        const char* qualifiers;
    } cases[] = {{"empty.txt", "/OVERWRITE"}, {"manual.txt", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        DocumentConversion conversion;
        // Gives the name the program would choose for its output, as "manual.pdf" for
        // "manual.txt", so that the older file really stands in its way.
        const std::string pdfName = std::filesystem::path(c.file).replace_extension(".pdf");
        // This has to be in place before the run. It need not be a real PDF, as only its unchanged
        // contents are compared afterwards.
        conversion.folder.Write(pdfName, "an older document");
        EXPECT_EQ(1, conversion.Convert(c.file, nullptr, c.qualifiers));
        EXPECT_EQ(ReadFile(conversion.Path(pdfName)), "an older document");
    }
}

} // namespace
} // namespace vpg
