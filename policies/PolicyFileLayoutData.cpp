/*
 * Constant tables that lay out the member sections of a policy file: which policies have a line,
 * in what order, in what form and in which group. An array of rows holds the lines of a section,
 * Section() joins it with a header, spacing and write conditions, and the constants at the end
 * make the result available to other code. A row identifies its policy by name alone, so the
 * spelling, capitals and units in a name are part of the data. Row order is the order of the
 * lines, and it also decides group membership and which rows count towards the header.
 */
#include "policies/PolicyFileLayoutData.h"

namespace vpg {
namespace {

// The level is the one row here that can be written as "(none)"; the five switches use the writer
// of their kind. With kSameGroup throughout, no row asks for an empty line inside the section.
constexpr WrittenPolicy kMessagesLines[] = {
    {"Error reporting level", kIntOrNoneLine, kSameGroup},
    {"Suppress URL messages", kKindLine, kSameGroup},
    {"Suppress INFO messages", kKindLine, kSameGroup},
    {"Suppress WARNING messages", kKindLine, kSameGroup},
    {"Suppress program ERROR messages", kKindLine, kSameGroup},
    {"Suppress TAG ERROR messages", kKindLine, kSameGroup},
};

// All thirteen rows count towards the header, including the one that not every product declares.
constexpr WrittenPolicy kQuistelLines[] = {
    {"Add FONT markup", kKindLine, kSameGroup},
    {"Add FONT size markup", kKindLine, kSameGroup},
    {"Add FONT style markup", kKindLine, kSameGroup},
    {"Add FONT face markup", kKindLine, kSameGroup},
    {"Add emphasis and bold markup", kKindLine, kSameGroup},
    {"Use of Microsoft entities code", kKindLine, kSameGroup},
    {"Use of HTML 4.0 entities code", kKindLine, kSameGroup},
    {"Indentation markup code", kKindLine, kSameGroup},
    {"Use incremental indentation markup", kKindLine, kSameGroup},
    // Read with the range 0..2 and "(none)" for -1: written so that a value
    // read as "none" reads back.
    {"List markup code", kIntOrNoneLine, kSameGroup},
    {"Apply FONT to empty table cells", kKindLine, kSameGroup},
    // Declared (named) only by the product with code 10.
    {"Folio block structure", kKindLine, kSameGroup},
    {"Colour REDLINE sections", kKindLine, kSameGroup},
};

// When everything is written, the first eight rows appear whether set or not, while the last still
// needs its policy to be set. That last row counts towards the header like the others.
constexpr WrittenPolicy kTaggingLines[] = {
    {"Avoid Tag breaks", kKindLine, kSameGroup},
    {"Comment generation code", kKindLine, kSameGroup},
    {"Remove redundant tags", kKindLine, kSameGroup},
    {"Start tag delimiter", kKindLine, kSameGroup},
    {"End tag delimiter", kKindLine, kSameGroup},
    {"Directive delimiter", kKindLine, kSameGroup},
    {"Monitor tag generation", kKindLine, kSameGroup},
    {"Suppress <Hn> markup for headings", kKindLine, kSameGroup},
    // Read from policy files and kept when they are set.
    {"Scope COLOUR tags globally", kSetOnlyLine, kSameGroup},
};

// A table of its own because the definition characters, which are not a policy row, stand between
// this line and the rest of the general analysis lines.
constexpr WrittenPolicy kDefinitionSearch[] = {
    {"Search for definitions", kKindLine, kSameGroup},
};

// A row with a group start opens a group that runs to the next such row, which gives groups of 3,
// 3, 9 and 17 lines here. If "TAB size" is the only policy set, the group opened by "Page Width"
// still gets its empty line, although "Page Width" itself is not written. The nine "Input file"
// and page marker rows open without one. Moving a row across a group start therefore changes which
// policies bring out an empty line.
constexpr WrittenPolicy kGeneralAnalysisLines[] = {
    {"Page Width", kKindLine, kGroupWithEmptyLine},
    {"TAB size", kKindLine, kSameGroup},
    {"Text justification", kKindLine, kSameGroup},
    {"Expect blank lines between paras", kKindLine, kGroupWithEmptyLine},
    {"New Paragraph Offset", kIntOrNoneLine, kSameGroup},
    {"Preserve new paragraph offset", kKindLine, kSameGroup},
    {"Input file contains Japanese characters", kKindLine, kGroupWithoutEmptyLine},
    {"Input file contains DOS characters", kKindLine, kSameGroup},
    {"Input file contains PCL codes", kKindLine, kSameGroup},
    {"Input file contains UNICODE characters", kKindLine, kSameGroup},
    {"Input file contains MIME encoding", kKindLine, kSameGroup},
    {"Input file is double spaced", kKindLine, kSameGroup},
    {"Input file has change bars", kKindLine, kSameGroup},
    {"Input file has page markers", kKindLine, kSameGroup},
    {"Page marker size (in lines)", kPageMarkerLine, kSameGroup},
    {"Min chapter size", kIntOrNoneLine, kGroupWithEmptyLine},
    {"Look for indentation", kKindLine, kSameGroup},
    {"Look for *this* and _that_ emphasis", kKindLine, kSameGroup},
    {"Look for short lines", kKindLine, kSameGroup},
    {"Look for bullets", kKindLine, kSameGroup},
    {"Look for white space", kKindLine, kSameGroup},
    {"Look for MAIL and USENET headers", kKindLine, kSameGroup},
    {"Look for quoted text", kKindLine, kSameGroup},
    {"Look for underlined text", kKindLine, kSameGroup},
    {"Look for preformatted text", kKindLine, kSameGroup},
    {"Look for diagrams", kKindLine, kSameGroup},
    {"Look for character encodings", kKindLine, kSameGroup},
    {"Short line length", kIntOrNoneLine, kSameGroup},
    {"Expect code samples", kKindLine, kSameGroup},
    {"Look for horizontal rulers", kKindLine, kSameGroup},
    {"Look for hanging paragraphs", kKindLine, kSameGroup},
    {"Minimum ruler length", kIntOrNoneLine, kSameGroup},
};

// Order matters beyond the layout: the header condition looks at the first three rows, so a row
// inserted among them would push one of the "Expect" policies out of the condition.
constexpr WrittenPolicy kBulletsLines[] = {
    {"Expect Numbered bullets", kKindLine, kSameGroup},
    {"Expect alphabetic bullets", kKindLine, kSameGroup},
    {"Expect Roman Numeral bullets", kKindLine, kSameGroup},
    {"Recognise '-' as a bullet", kKindLine, kSameGroup},
    {"Bullet point characters", kKindLine, kSameGroup},
    {"Recognise 'o' as a bullet", kKindLine, kSameGroup},
};

// The header condition covers these eleven rows. The keyed lines that follow them in the file are
// not rows, so they have no part in it.
constexpr WrittenPolicy kHeadingsLines[] = {
    {"First Section Number", kKindLine, kSameGroup},
    {"Expect Numbered Headings", kKindLine, kSameGroup},
    {"Expect Underlined Headings", kKindLine, kSameGroup},
    {"Expect Capitalised Headings", kKindLine, kSameGroup},
    {"Expect Embedded Headings", kKindLine, kSameGroup},
    {"Center first heading", kKindLine, kSameGroup},
    {"Use numbered sequence in file names", kKindLine, kSameGroup},
    {"Number of words to include in filename", kKindLine, kSameGroup},
    {"Preserve underlining of headings", kKindLine, kSameGroup},
    {"Check indentation for consistency", kKindLine, kSameGroup},
    {"Heading key phrases", kKindLine, kSameGroup},
};

// With a single row, the policy that is written is also the one that decides on the header.
constexpr WrittenPolicy kPreformattedTextLines[] = {
    {"Minimum automatic <PRE> size", kIntOrNoneLine, kSameGroup},
};

// Writing everything gives the first and last line even when they are unset, but the fragments
// file needs its policy to be set. All three count towards the header.
constexpr WrittenPolicy kConfigFilesLines[] = {
    {"Definitions file", kKindLine, kSameGroup},
    {"Fragments file", kSetOnlyLine, kSameGroup},
    {"Text command file", kKindLine, kSameGroup},
};

// The rows say kKindLine, yet an unset one is left out even when everything is written, because
// the section built from this table has setOnly 1. The row form then just selects how the value is
// written.
constexpr WrittenPolicy kAddedHtmlLines[] = {
    {"Document Title", kKindLine, kSameGroup},
    {"Use first heading as Title", kKindLine, kSameGroup},
    {"Use first line as Title", kKindLine, kSameGroup},
    {"Use first line as Heading", kKindLine, kSameGroup},
    {"Document Base URL", kKindLine, kSameGroup},
    {"Document Keywords", kKindLine, kSameGroup},
    {"Document Description", kKindLine, kSameGroup},
    {"HTML Script file", kKindLine, kSameGroup},
    {"Character encoding", kKindLine, kSameGroup},
    {"HTML header file", kKindLine, kSameGroup},
    {"HTML footer file", kKindLine, kSameGroup},
    {"Text Colour", kKindLine, kSameGroup},
    {"Background Colour", kKindLine, kSameGroup},
    {"Background Image", kKindLine, kSameGroup},
    {"Shortcut icon URL", kKindLine, kSameGroup},
    {"Author URL", kKindLine, kSameGroup},
    {"Bookmark URL", kKindLine, kSameGroup},
    {"Copyright URL", kKindLine, kSameGroup},
    {"Unvisited Link Colour", kKindLine, kSameGroup},
    {"Visited Link Colour", kKindLine, kSameGroup},
    {"Active Link Colour", kKindLine, kSameGroup},
    {"Suppress all colour markup", kKindLine, kSameGroup},
    {"Suppress all font markup", kKindLine, kSameGroup},
};

// As with the HTML table, setOnly on the section limits these rows to set policies. The units in
// brackets belong to the names, so "Top margin (in cm)" cannot be shortened without naming a
// different policy.
constexpr WrittenPolicy kAddedRtfLines[] = {
    {"First line indentation (in blocks)", kKindLine, kSameGroup},
    {"Document Subject", kKindLine, kSameGroup},
    {"Document Author", kKindLine, kSameGroup},
    {"Document Manager", kKindLine, kSameGroup},
    {"Document Category", kKindLine, kSameGroup},
    {"Document Comments", kKindLine, kSameGroup},
    {"Document Company name", kKindLine, kSameGroup},
    {"Language (for proofing)", kKindLine, kSameGroup},
    {"Use of RTF Styles", kKindLine, kSameGroup},
    {"Paper size", kKindLine, kSameGroup},
    {"Use Landscape mode", kKindLine, kSameGroup},
    {"Top margin (in cm)", kKindLine, kSameGroup},
    {"Bottom margin (in cm)", kKindLine, kSameGroup},
    {"Left margin (in cm)", kKindLine, kSameGroup},
    {"Right margin (in cm)", kKindLine, kSameGroup},
    {"Mirror margins", kKindLine, kSameGroup},
    {"Make Windows Help source file", kKindLine, kSameGroup},
    {"Characters to use for bullets", kKindLine, kSameGroup},
    {"Use original bullet marker", kKindLine, kSameGroup},
};

// These rows hold the details of a frame layout. The switch "Place document in frames" is absent
// because it belongs to one run, so a saved file can carry frame sizes and colours without
// recording that switch.
constexpr WrittenPolicy kFramesLines[] = {
    {"Output frame name", kKindLine, kSameGroup},
    {"Header frame depth", kKindLine, kSameGroup},
    {"Footer frame depth", kKindLine, kSameGroup},
    {"Contents frame width", kKindLine, kSameGroup},
    {"Use main header in header frame", kKindLine, kSameGroup},
    {"Use main footer in footer frame", kKindLine, kSameGroup},
    {"Add contents frame if possible", kKindLine, kSameGroup},
    {"Add frame border", kKindLine, kSameGroup},
    {"Open frame links in new window", kKindLine, kSameGroup},
    {"New frame link window name", kKindLine, kSameGroup},
    {"Add NOFRAMES links", kKindLine, kSameGroup},
    {"NOFRAMES link URL", kKindLine, kSameGroup},
    {"Only allow pages to be viewed in frames", kKindLine, kSameGroup},
    {"First frame page number", kKindLine, kSameGroup},
    {"Number of levels in contents frame", kKindLine, kSameGroup},
    {"Header frame background colour", kKindLine, kSameGroup},
    {"Header frame text colour", kKindLine, kSameGroup},
    {"Contents frame background colour", kKindLine, kSameGroup},
    {"Contents frame text colour", kKindLine, kSameGroup},
    {"Footer frame background colour", kKindLine, kSameGroup},
    {"Footer frame text colour", kKindLine, kSameGroup},
};

// The last row is the one integer here that may stand for "none"; "Max length of heading links"
// goes through the writer of its kind instead.
constexpr WrittenPolicy kHyperlinksLines[] = {
    {"Create hyperlinks", kKindLine, kSameGroup},
    {"Create mailto links", kKindLine, kSameGroup},
    {"Create FTP links", kKindLine, kSameGroup},
    {"Create NEWS links", kKindLine, kSameGroup},
    {"Create Gopher links", kKindLine, kSameGroup},
    {"Create Telnet links", kKindLine, kSameGroup},
    {"Check domain name syntax", kKindLine, kSameGroup},
    {"Only use known groups", kKindLine, kSameGroup},
    {"Only allow explicit FTP links", kKindLine, kSameGroup},
    {"Allow email beginning with numbers", kKindLine, kSameGroup},
    {"Open links in new browser window", kKindLine, kSameGroup},
    {"New browser window name", kKindLine, kSameGroup},
    {"Add <BR> to lines with URLs", kKindLine, kSameGroup},
    {"Max length of heading links", kKindLine, kSameGroup},
    {"Cross-refs at level", kIntOrNoneLine, kSameGroup},
};

// The group starts divide the rows into groups of 1, 3, 1, 4 and 10. The two directory rows are
// never written but still count among the 19 header conditions: with "Output directory" as the
// only set policy, the header appears with no line from this table below it. They stand in a group
// that opens without an empty line, so setting them does not add one either.
constexpr WrittenPolicy kFileGenerationLines[] = {
    {"HTML version to be targeted", kKindLine, kGroupWithEmptyLine},
    {"Input file type", kKindLine, kGroupWithoutEmptyLine},
    {"Use .HTM extension", kKindLine, kSameGroup},
    {"Output file extension", kKindLine, kSameGroup},
    {"DOS filename root", kKindLine, kGroupWithEmptyLine},
    {"Split level", kIntOrNoneLine, kGroupWithEmptyLine},
    {"Split at page markers", kKindLine, kSameGroup},
    {"Min HTML file size", kIntOrNoneLine, kSameGroup},
    {"Add navigation bar", kKindLine, kSameGroup},
    {"Treat each line as a paragraph", kKindLine, kGroupWithoutEmptyLine},
    {"Preserve line structure", kKindLine, kSameGroup},
    {"Preserve file structure using <PRE>", kKindLine, kSameGroup},
    {"Minimise HTML file size", kKindLine, kSameGroup},
    {"Break up long HTML lines", kKindLine, kSameGroup},
    {"Lines to ignore at start of file", kKindLine, kSameGroup},
    {"Lines to ignore at end of file", kKindLine, kSameGroup},
    {"Omit <HEAD> and <BODY> from output", kKindLine, kSameGroup},
    {"Input directory", kConditionOnlyLine, kSameGroup},
    {"Output directory", kConditionOnlyLine, kSameGroup},
};

// "Maximum level to show in contents" can be written as "(none)", whereas "Contents anchors level"
// uses the writer of its kind, so the two level rows are not interchangeable in form.
constexpr WrittenPolicy kContentsLines[] = {
    {"Expect Contents List", kKindLine, kSameGroup},
    {"Use any existing contents list", kKindLine, kSameGroup},
    {"Generate external contents file", kKindLine, kSameGroup},
    {"External contents list filename", kKindLine, kSameGroup},
    {"Hyperlinks on numbers", kKindLine, kSameGroup},
    {"Maximum level to show in contents", kIntOrNoneLine, kSameGroup},
    {"Contents style code", kKindLine, kSameGroup},
    {"Add anchors to contents list", kKindLine, kSameGroup},
    {"Contents anchors level", kKindLine, kSameGroup},
    {"Add mail headers to contents list", kKindLine, kSameGroup},
};

// Another table for a setOnly section: with none of these eleven policies set, neither header nor
// lines are written, even when everything is written.
constexpr WrittenPolicy kDirectoryPageLines[] = {
    {"Directory filename", kKindLine, kSameGroup},
    {"Show file Titles in Directory", kKindLine, kSameGroup},
    {"Indent headings in Directory", kKindLine, kSameGroup},
    {"Maximum number of files per index page", kKindLine, kSameGroup},
    {"Directory Title", kKindLine, kSameGroup},
    {"Directory Keywords", kKindLine, kSameGroup},
    {"Directory Description", kKindLine, kSameGroup},
    {"Directory return hyperlink text", kKindLine, kSameGroup},
    {"Directory Script file", kKindLine, kSameGroup},
    {"Directory header file", kKindLine, kSameGroup},
    {"Directory footer file", kKindLine, kSameGroup},
};

// A table of one row still goes through Section(), which gives it a count and a condition count of
// 1.
constexpr WrittenPolicy kPreprocessorLines[] = {
    {"Use Preprocessor", kKindLine, kSameGroup},
};

// One group of 25 rows, so no empty line separates the style sheet, centring, font and markup
// settings. The centring tolerance is the one row that can be written as "(none)".
constexpr WrittenPolicy kStyleLines[] = {
    {"Document Style Sheet", kKindLine, kSameGroup},
    {"Label style classes", kKindLine, kSameGroup},
    {"Create embedded style sheet", kKindLine, kSameGroup},
    {"Highlight Definition Text", kKindLine, kSameGroup},
    {"Use <P> markup for paragraphs", kKindLine, kSameGroup},
    {"Use <DL> markup for defn. paras", kKindLine, kSameGroup},
    {"Allow automatic centring", kKindLine, kSameGroup},
    {"Automatic centring tolerance", kIntOrNoneLine, kSameGroup},
    {"Smallest allowed <Hn> tag", kKindLine, kSameGroup},
    {"Largest allowed <Hn> tag", kKindLine, kSameGroup},
    {"Headings Colour", kKindLine, kSameGroup},
    {"Style file", kKindLine, kSameGroup},
    {"Default font", kKindLine, kSameGroup},
    {"Heading font", kKindLine, kSameGroup},
    {"Table of Contents font", kKindLine, kSameGroup},
    {"Table font", kKindLine, kSameGroup},
    {"Fixed font", kKindLine, kSameGroup},
    {"Base FONT Size in pts", kKindLine, kSameGroup},
    {"Delta FONT size in pts", kKindLine, kSameGroup},
    {"Font stretch factor (in percent)", kKindLine, kSameGroup},
    {"Scope for font tags", kKindLine, kSameGroup},
    {"Use CSS to implement fonts", kKindLine, kSameGroup},
    {"Ignore multiple blank lines", kKindLine, kSameGroup},
    {"Use <EM> and <STRONG> markup", kKindLine, kSameGroup},
    {"Allow definitions inside PRE", kKindLine, kSameGroup},
};

// Neither row opens a group, so the only empty lines this section asks for are those before its
// header.
constexpr WrittenPolicy kPageFormattingLines[] = {
    {"CENTER whole document", kKindLine, kSameGroup},
    {"Indent whole document", kKindLine, kSameGroup},
};

// N is deduced from the array, so adding or removing a row updates the count by itself. The
// condition count defaults to N, meaning that any row can bring out the header. A caller that
// passes its own number must keep it between 0 and N, since nothing here checks it and a larger
// one would send a reader past the end of the array.
template <int N>
constexpr WrittenSection Section(const char* header, int emptyLinesBefore, int setOnly,
                                 const WrittenPolicy (&lines)[N], int conditionCount = N) {
    // The section keeps a pointer to the rows rather than a copy. That works because the arrays
    // are at namespace scope and last as long as the program.
    return WrittenSection{header, emptyLinesBefore, setOnly, lines, N, conditionCount};
}

// The three kinds of bullets (and the bullet characters) decide on the
// [Bullets] header; "Bullet point characters" set alone is written without it.
constexpr int kBulletsConditionCount = 3;

} // namespace

// A const object at namespace scope is normally private to its source file; the extern
// declarations in the included header are what make these visible elsewhere. The arguments are
// constants and Section() is constexpr, so the values are in place before any dynamic
// initialization runs.
const WrittenSection kMessagesSection = Section("[Messages]", 1, 0, kMessagesLines);
const WrittenSection kQuistelSection = Section("[Quistel]", 1, 0, kQuistelLines);
const WrittenSection kTaggingSection = Section("[Tagging]", 1, 0, kTaggingLines);
// The null header means this table supplies lines without a header, and there are no empty lines
// before them. Code that handles sections uniformly has to test the header pointer before using it
// as text.
const WrittenSection kDefinitionSearchLines = Section(nullptr, 0, 0, kDefinitionSearch);
// This and the three headed sections before it ask for one empty line before the header; the
// headed sections that follow ask for two.
const WrittenSection kGeneralAnalysisSection =
    Section("[General Analysis]", 1, 0, kGeneralAnalysisLines);
// The one section that passes its own condition count: 3 of its 6 rows decide on the header, while
// all 6 remain lines to write.
const WrittenSection kBulletsSection =
    Section("[Bullets]", 2, 0, kBulletsLines, kBulletsConditionCount);
const WrittenSection kHeadingsSection = Section("[Headings]", 2, 0, kHeadingsLines);
const WrittenSection kPreformattedTextSection =
    Section("[Pre-formatted text]", 2, 0, kPreformattedTextLines);
const WrittenSection kConfigFilesSection = Section("[Config files]", 2, 0, kConfigFilesLines);
// The third argument is setOnly. It is 1 for this section, the RTF and frames sections and the
// directory page, and 0 for the rest.
const WrittenSection kAddedHtmlSection = Section("[Added HTML]", 2, 1, kAddedHtmlLines);
const WrittenSection kAddedRtfSection = Section("[Added RTF]", 2, 1, kAddedRtfLines);
const WrittenSection kFramesSection = Section("[Frames]", 2, 1, kFramesLines);
const WrittenSection kHyperlinksSection = Section("[Hyperlinks]", 2, 0, kHyperlinksLines);
// The default condition count is needed here, since it takes in the two directory rows at the end
// of the table.
const WrittenSection kFileGenerationSection =
    Section("[File generation]", 2, 0, kFileGenerationLines);
const WrittenSection kContentsSection = Section("[Contents]", 2, 0, kContentsLines);
// Here setOnly is 1 again, between neighbours that have 0, so the sections cannot be treated as
// one run with the same setting.
const WrittenSection kDirectoryPageSection = Section("[Directory Page]", 2, 1, kDirectoryPageLines);
const WrittenSection kPreprocessorSection = Section("[Preprocessor]", 2, 0, kPreprocessorLines);
const WrittenSection kStyleSection = Section("[Style]", 2, 0, kStyleLines);
// Both rows count, so either policy alone is enough for the header.
const WrittenSection kPageFormattingSection =
    Section("[Page Formatting]", 2, 0, kPageFormattingLines);

} // namespace vpg
