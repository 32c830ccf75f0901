#pragma once

#include <string>
#include <vector>

namespace vpg {

// Reads what a converted document shows, with the tools a reader would use
// (qpdf, pdftotext), and what the listing file says about each line.

// The runs of ASCII letters and digits of a text, in order; every other
// byte separates words.
std::vector<std::string> WordsOf(const std::string& text);

// The text of an input file as UTF-8 (a UTF-16 file with its byte-order
// mark is converted; a UTF-8 mark is dropped; anything else is kept).
std::string InputTextOf(const std::string& bytes);

// The lines of a text that the document shows: directive lines (beginning
// with the prefix) and the lines of ignored sections are left out.
std::string VisibleText(const std::string& text, const std::string& directivePrefix);

// The text that pdftotext finds in the file (UTF-8, in reading order).
std::string PdfText(const std::string& pdfPath, bool layout);

// The outline of the file as one entry per item in document order, each
// title preceded by two blanks for every level below the top; empty when
// the file has no outline. Read from qpdf's JSON form.
std::vector<std::string> PdfOutline(const std::string& pdfPath);

// One line of the analysis listing: its kind mark (column 1, ' ' when none),
// its line type (0 when the column is empty) and its text as listed.
struct ListedLine {
    char mark = ' ';
    int type = 0;
    std::string text;
};

// The lines of the listing file's body (between its start line and the
// legend).
std::vector<ListedLine> ReadListing(const std::string& listingPath);

std::string ReadFile(const std::string& path);

// Runs a shell command and gives what it printed on its standard output.
std::string Capture(const std::string& command);

// A file's base name as the name of a parametrised test, which takes no '-'.
std::string AsTestName(std::string name);

} // namespace vpg
