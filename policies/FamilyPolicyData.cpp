/*
 * Holds constant tables that describe a family of policies and the sections they are grouped
 * under. Nothing here runs; the arrays are plain data laid out by the types in the header. The
 * tables are joined by number: the first value of a policy row names its section, so the row
 * starting {13, 140 belongs to "[Text tables]". Both tables take the sections in the same order,
 * and the policies of one section stand together. A new section therefore needs a row in the first
 * table, its policies as a block at the same place in the second, and both counts adjusted.
 */
#include "policies/FamilyPolicyData.h"

namespace vpg {
namespace {

// Text of policy 212 in section 7. kHelpCitation opens with the same sentence but is a literal of
// its own, so a change of wording here does not carry over and has to be made in both places.
// String literals last for the whole run, so the table can hold the bare pointer and nothing has
// to free it.
constexpr const char* kHelpCopyrightNotice =
    "Copyright (C) the makers of Velupage. All rights reserved.";
// Text of policy 213 in section 7. Adjacent literals are joined into one string with nothing put
// between them, so every piece except the last must end in its own space. Here "help file for "
// and "your own" give "help file for your own"; without the trailing space they would run together
// as "foryour". The joined text holds no line breaks, whatever the layout in the source suggests.
constexpr const char* kHelpCitation =
    "Copyright (C) the makers of Velupage. All rights reserved. You may use this help file for "
    "your own personal use, but none of its texts or images may be used for commercial purposes "
    "without written permission.";

} // namespace

// The rows are not in number order: 5 follows 3, and 4 comes only after 13. Position and number
// therefore differ, as index 3 holds section 5 and index 9 holds section 4, so a section has to be
// found by comparing numbers, not by indexing. Each number from 1 to 15 occurs once, which keeps
// such a search unambiguous. The square brackets are part of the stored heading, so a comparison
// has to include them. More rows than the count fail to compile, but fewer leave empty rows at the
// end without any error.
const FamilySectionData kFamilySections[kFamilySectionCount] = {
    {1, "[Control]"},
    {2, "[Skimm]"},
    {3, "[Skimm tables]"},
    {5, "[Tag Manipulation]"},
    {6, "[Mail Tidy]"},
    {10, "[Text formatting]"},
    {11, "[Text headers/footers]"},
    {12, "[Text hyperlinks]"},
    {13, "[Text tables]"},
    {4, "[Data extraction]"},
    {7, "[RTF Help files]"},
    {8, "[PDF headers and footers]"},
    {9, "[PDF typesetting]"},
    {14, "[Text conversion]"},
    {15, "[Conversion characteristics]"},
};

// The kind tells which value counts. Bool and int rows carry a number and a null text pointer, so
// the kind must be checked before the text is read; text and colour rows carry a string and 0.
// Policy 106 thus gives 76, and policy 168 gives "+-|". Int values can be negative, as the -1 of
// 186 and 187. Colours appear both as a name, "Silver", and as bare hex digits, "FFFFE0". Policy
// numbers rise within a section but not over the whole table: 43 is followed by 27, so a binary
// search on them would fail.
const FamilyPolicyData kFamilyPolicies[kFamilyPolicyCount] = {
    // [Control]
    {1, 5, kIntKind, 4, 7, nullptr, "Conversion Mode"},
    // [Skimm]
    {2, 10, kBoolKind, 4, 0, nullptr, "Remove all tags"},
    {2, 11, kBoolKind, 4, 0, nullptr, "Remove all HTML tags"},
    {2, 12, kBoolKind, 4, 0, nullptr, "Remove DOCTYPE tags"},
    {2, 13, kBoolKind, 4, 0, nullptr, "Remove HTML <HEAD> section"},
    {2, 14, kBoolKind, 4, 0, nullptr, "Remove HTML-style comments"},
    {2, 15, kBoolKind, 4, 0, nullptr, "Remove HTML <SCRIPT> section"},
    {2, 16, kBoolKind, 4, 0, nullptr, "Remove HTML <OBJECT> section"},
    {2, 17, kBoolKind, 4, 0, nullptr, "Remove HTML <FONT> tags"},
    {2, 18, kBoolKind, 4, 0, nullptr, "Remove HTML <FORM>..</FORM> tags"},
    {2, 19, kBoolKind, 4, 0, nullptr, "Remove HTML <DIV> tags"},
    {2, 20, kBoolKind, 4, 0, nullptr, "Remove HTML <SPAN> section"},
    {2, 21, kBoolKind, 4, 0, nullptr, "Remove emphasis tags"},
    {2, 22, kBoolKind, 4, 0, nullptr, "Replace hyperlinks by the display value"},
    {2, 23, kBoolKind, 4, 1, nullptr, "Remove non-standard tags"},
    {2, 24, kBoolKind, 4, 1, nullptr, "Keep deprecated tags"},
    {2, 25, kBoolKind, 4, 1, nullptr, "Remove non-standard tag attributes"},
    {2, 26, kBoolKind, 4, 1, nullptr, "Keep deprecated tag attributes"},
    {2, 32, kBoolKind, 4, 1, nullptr, "Remove all non-HTML tags"},
    {2, 33, kBoolKind, 4, 1, nullptr, "Remove all x-tags used in mail messages"},
    {2, 34, kBoolKind, 4, 1, nullptr, "Remove Microsoft Office tags"},
    {2, 40, kBoolKind, 4, 0, nullptr, "Remove style sheet"},
    {2, 41, kBoolKind, 4, 0, nullptr, "Remove HTML <IMG> tags"},
    {2, 42, kBoolKind, 4, 0, nullptr, "Remove line feeds from output"},
    {2, 43, kBoolKind, 4, 0, nullptr, "Remove unnecessary white space"},
    // [Skimm tables]
    {3, 27, kBoolKind, 4, 0, nullptr, "Remove HTML table tags"},
    {3, 28, kBoolKind, 4, 0, nullptr, "Remove HTML <P> tags from tables"},
    {3, 29, kBoolKind, 4, 0, nullptr, "Remove HTML alignment attributes from tables"},
    {3, 30, kBoolKind, 4, 0, nullptr, "Remove HTML color attributes from tables"},
    {3, 31, kBoolKind, 4, 0, nullptr, "Remove HTML size attributes from tables"},
    // [Tag Manipulation]
    {5, 50, kBoolKind, 4, 0, nullptr, "Convert tags to upper case"},
    {5, 51, kBoolKind, 4, 0, nullptr, "Convert tags to lower case"},
    {5, 52, kBoolKind, 4, 0, nullptr, "Replace entities by text"},
    {5, 53, kBoolKind, 4, 1, nullptr, "Allow 8-bit ANSI values in output"},
    {5, 54, kBoolKind, 4, 1, nullptr, "Allow ANSI alternatives (e.g. space for &nbsp;)"},
    {5, 55, kBoolKind, 4, 0, nullptr, "Convert tags to be XHTML compatible"},
    // [Mail Tidy]
    {6, 200, kBoolKind, 4, 0, nullptr, "Insert separator between email messages"},
    {6, 201, kBoolKind, 4, 0, nullptr, "Add notes when email converted from HTML"},
    {6, 202, kBoolKind, 4, 0, nullptr, "Add notes when components are discarded"},
    {6, 203, kBoolKind, 4, 0, nullptr, "Simplify the mail headers"},
    {6, 204, kIntKind, 4, 0, nullptr, "Level of header details wanted (0-10)"},
    {6, 205, kBoolKind, 4, 0, nullptr, "Discard any non-ANSI messages (e.g. Chinese)"},
    // [Text formatting]
    {10, 56, kBoolKind, 4, 0, nullptr, "Suppress Unicode in output"},
    {10, 57, kTextKind, 4, 0, "#", "Text to replace Unicode characters by in output"},
    {10, 58, kBoolKind, 4, 0, nullptr, "Suppress Unicode BOM"},
    {10, 59, kTextKind, 4, 0, "none,none,none,none,none,none", "Heading styles"},
    {10, 60, kTextKind, 4, 0, "auto,auto,auto,auto,auto,auto", "Heading alignments"},
    {10, 100, kBoolKind, 4, 0, nullptr, "Preserve all white space from the original source"},
    {10, 105, kBoolKind, 4, 1, nullptr, "Impose a page width on the output"},
    {10, 106, kIntKind, 4, 76, nullptr, "Target Page width"},
    {10, 107, kBoolKind, 4, 1, nullptr, "Right justify the output text"},
    {10, 108, kTextKind, 4, 0, "0,4,8,12,16,20,24,28", "Output indentation positions"},
    {10, 110, kBoolKind, 4, 0, nullptr, "Output each paragraph on a single line"},
    {10, 111, kBoolKind, 4, 1, nullptr, "Preserve short lines"},
    {10, 112, kBoolKind, 4, 1, nullptr, "Treat short lines as paragraph endings"},
    {10, 113, kIntKind, 4, 0, nullptr, "First line indent for paragraphs"},
    {10, 114, kBoolKind, 4, 0, nullptr, "Insert gap between sentences"},
    {10, 120, kBoolKind, 4, 0, nullptr, "Look for dialogue lines"},
    {10, 121, kBoolKind, 4, 0, nullptr, "Apply extra dialogue checks"},
    {10, 122, kBoolKind, 4, 0, nullptr, "Break lines where dialogue starts in the middle"},
    {10, 123, kBoolKind, 4, 1, nullptr, "Remove <NOSCRIPT> sections from output"},
    {10, 125, kBoolKind, 4, 0, nullptr, "Remove all horizontal rules and lines"},
    {10, 126, kBoolKind, 4, 1, nullptr, "Highlight bold and italic text"},
    {10, 127, kBoolKind, 4, 1, nullptr, "May add Unicode marker to output file"},
    {10, 128, kTextKind, 4, 0, "*,=,-,~,.,,", "Heading underline characters"},
    {10, 129, kTextKind, 4, 0, "middot,middot,middot,middot,middot,middot",
     "Text bullet characters"},
    {10, 130, kBoolKind, 4, 1, nullptr, "Highlight *bold* and _italic_ text"},
    {10, 151, kTextKind, 4, 0, "", "Start list marker"},
    {10, 152, kTextKind, 4, 0, "", "End list marker"},
    {10, 155, kTextKind, 4, 0, "x),x),x),x),x),x)", "List item templates"},
    {10, 156, kTextKind, 4, 0, "* *", "Bold markers"},
    {10, 157, kTextKind, 4, 0, "_ _", "Italic markers"},
    {10, 163, kBoolKind, 4, 1, nullptr, "Format the output text"},
    {10, 164, kBoolKind, 4, 0, nullptr, "Remove all 8-bit characters"},
    // [Text headers/footers]
    {11, 175, kBoolKind, 4, 0, nullptr, "Allow by-line to be used for Author field"},
    // [Text hyperlinks]
    {12, 130, kBoolKind, 4, 0, nullptr, "Omit email hyperlinks from the output"},
    {12, 131, kBoolKind, 4, 0, nullptr, "Omit local hyperlinks from the output"},
    {12, 132, kTextKind, 4, 0, "[removed link]", "Text to replace removed links by"},
    {12, 133, kBoolKind, 4, 0, nullptr, "Preserve hyperlinks in text output"},
    {12, 134, kBoolKind, 4, 1, nullptr, "Add URL references at end of file"},
    {12, 135, kBoolKind, 4, 0, nullptr, "Display link URLs"},
    {12, 136, kBoolKind, 4, 0, nullptr, "Replace <IMG> tags by a text marker"},
    {12, 137, kBoolKind, 4, 0, nullptr, "Use the ALT attribute to replace <IMG> tags"},
    {12, 158, kTextKind, 4, 0, "<display_text> (<url>)", "in-line URL template"},
    {12, 159, kTextKind, 4, 0, "<display_text> [<n>]", "Reference table Link template"},
    {12, 160, kTextKind, 4, 0, "<n>: <url>", "Reference table URL template"},
    {12, 161, kBoolKind, 4, 1, nullptr, "Ignore local (relative) links"},
    {12, 162, kTextKind, 4, 0, "[<alt>]", "In-line IMG tag template"},
    // [Text tables]
    {13, 140, kBoolKind, 4, 1, nullptr, "Attempt to parse tables"},
    {13, 141, kBoolKind, 4, 0, nullptr, "Allow blank row separator lines"},
    {13, 142, kBoolKind, 4, 0, nullptr, "Add border to all tables"},
    {13, 143, kBoolKind, 4, 0, nullptr, "Suppress borders on nested tables"},
    {13, 144, kBoolKind, 4, 1, nullptr, "Adjust table to page width"},
    {13, 145, kIntKind, 4, 0, nullptr, "Target table width"},
    {13, 146, kBoolKind, 4, 0, nullptr, "Ignore table WIDTH attributes"},
    {13, 147, kBoolKind, 4, 0, nullptr, "May break words to fit target width"},
    {13, 148, kIntKind, 4, 75, nullptr, "Nested table scaling factor (percent)"},
    {13, 149, kTextKind, 4, 0, "", "Start table marker"},
    {13, 150, kTextKind, 4, 0, "", "End table marker"},
    {13, 153, kBoolKind, 4, 1, nullptr, "Allow headings inside tables"},
    {13, 154, kIntKind, 4, 0, nullptr, "Default table indentation"},
    {13, 165, kBoolKind, 4, 1, nullptr, "Discard empty tables and table rows from output"},
    {13, 166, kBoolKind, 4, 0, nullptr, "Force table rows to be output on a single line of text"},
    {13, 167, kBoolKind, 4, 0, nullptr, "Suppress all table borders"},
    {13, 168, kTextKind, 4, 0, "+-|", "Table border characters"},
    {13, 169, kBoolKind, 4, 0, nullptr, "Parse table STYLE attributes"},
    // [Data extraction]
    {4, 185, kBoolKind, 4, 0, nullptr, "Only show data in tables"},
    {4, 186, kIntKind, 4, -1, nullptr, "Maximum depth table to extract"},
    {4, 187, kIntKind, 4, -1, nullptr, "Minimum depth table to extract"},
    {4, 188, kIntKind, 4, 1, nullptr, "Output table format"},
    {4, 189, kBoolKind, 4, 1, nullptr, "Convert only innermost tables"},
    {4, 190, kBoolKind, 4, 1, nullptr, "Add delimited table markers"},
    {4, 191, kTextKind, 4, 0, "|", "Table delimiter character"},
    {4, 192, kBoolKind, 4, 1, nullptr, "Enclose delimited data in quotes"},
    {4, 193, kBoolKind, 4, 0, nullptr, "Enclose nested tables in extra levels of quotes"},
    // [RTF Help files]
    {7, 210, kBoolKind, 4, 0, nullptr, "Generate WinHelp project file"},
    {7, 211, kTextKind, 4, 0, "", "WinHelp Resource File"},
    {7, 212, kTextKind, 4, 0, kHelpCopyrightNotice, "Help file copyright notice"},
    {7, 213, kTextKind, 4, 0, kHelpCitation, "Help file citation"},
    {7, 214, kColourKind, 4, 0, "Silver", "Help title background colour"},
    {7, 215, kColourKind, 4, 0, "FFFFE0", "Help body background colour"},
    // [PDF headers and footers]
    {8, 230, kTextKind, 4, 0, "", "PDF page header"},
    {8, 231, kTextKind, 4, 0, "- [[page]] -", "PDF page footer"},
    // [PDF typesetting]
    {9, 240, kIntKind, 4, 5, nullptr, "Minimum font size"},
    {9, 241, kIntKind, 4, 0, nullptr, "Additional leading"},
    // [Text conversion]
    {14, 220, kTextKind, 4, 0, "<si>", "XE tag prefix"},
    {14, 221, kTextKind, 4, 0, "<xi>", "XE tag postfix"},
    // [Conversion characteristics]
    {15, 225, kTextKind, 1, 0, "auto", "Input text encoding"},
    {15, 226, kTextKind, 3, 0, "auto", "Output text encoding"},
};

} // namespace vpg
