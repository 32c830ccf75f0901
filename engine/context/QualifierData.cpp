/*
 * Holds the fixed data of the command-line qualifiers: one table of rows and two lists that walk
 * it in different orders. A QualifierId is the index of a row, so both lists store ids and reach
 * name, minimum length, enabled flag and usage text through kQualifierRows[id]. Changing an order
 * therefore never touches the rows, while moving a row means moving its enumerator too. Nothing
 * here is written at run time.
 */
#include "engine/context/QualifierData.h"

namespace vpg {

// Rows must follow the enumerators of QualifierId one for one. A surplus row does not compile, but
// a forgotten one does: the last row is then zero-filled with a null name, and the rows after the
// gap answer to the wrong id. The minimums keep shortened names apart: CONCAT, CONSOLE and
// CONTENTS share "CON", so each needs 4 characters. The blanks in the usage text put the
// description 20 characters after the start of the name, as in COMMA (5 + 15); SAMPLE_POLICY is
// too long for that.
const QualifierRow kQualifierRows[kQualifierCount] = {
    {"COMMA", 3, 0, "               Input file is a comma-delimited table"},
    {"CONCAT", 4, 0, "              Concatenate the results into one file"},
    {"CONSOLE", 4, 1, "             Write output direct to console"},
    {"CONTENTS", 4, 0, "            Generate contents list (if possible)"},
    {"CTX_IN", 5, 0, "=filename     The name of a context file to be loaded"},
    {"CTX_OUT", 5, 0, "[=filespec]  Filespec for output .ctx file(s)"},
    {"CU", 2, 0, "                  The file is a composition unit"},
    {"DEBUG", 3, 0, "               Generate .lis and .stats file"},
    {"SKIMM", 3, 0, "               Selectively remove HTML markup"},
    {"DOS", 2, 1, "                 Generate DOS compatible 8.3 names"},
    {"FRAMES", 1, 0, "              Generate HTML output in FRAMES"},
    {"HELP", 2, 1, "                Display this useful list of commands (\"/?\" also works)"},
    {"HTML", 2, 0, "                Source file is HTML (as opposed to text)"},
    {"INDEX", 1, 0, "[=filename]    Generate a directory index of all files converted"},
    {"LINKS", 3, 0, "[=filename]    Output all URLs and email addresses to file"},
    {"LIST", 3, 1, "[=filename]     Generate .lis and .lis1 diagnostic files"},
    {"LOG", 2, 1, "[=filename]      Generate a .log file"},
    {"OUTPUT", 2, 1, "[=filespec]   Filespec for output file(s)"},
    // Accepted, so that a user can allow existing output files to be replaced.
    {"OVERWRITE", 2, 1, "           May overwrite existing output files"},
    {"RTF", 2, 0, "                 Generate RTF (instead of HTML)"},
    {"RULESET", 2, 0, "=\"name\"      Rule set to be used (requires special code)"},
    {"SAMPLE_POLICY", 3, 1, "[=filename]   Output policies used to a sample .pol file"},
    {"SILENT", 3, 1, "              Suppress all output messages (except these :-)"},
    {"SIMPLE", 3, 1, "              Treat file as structure-free \"simple\" file"},
    {"SUBFOLDERS", 3, 1, "          Search sub-folders for files as well"},
    {"?", 1, 1, nullptr},
    {"TABBED", 4, 0, "              Input file is tab-delimited table"},
    {"TABLE", 4, 0, "               Input file is plain text table"},
    {"TAGS", 3, 1, "                Generate debug tags in output"},
    {"TOC_OUT", 2, 0, "[=filespec]  Filespec for output .toc file(s)"},
    {"TREE", 3, 1, "                Output directory tree should match input tree"},
};

// Holds 28 of the 31 ids, as "?", HELP and HTML are tried before it. A new qualifier must be added
// here as well as to the rows, since no check compares the two.
const QualifierId kParseOrder[] = {
    kLogQualifier,       kOutputQualifier,       kTocOutQualifier, kConcatQualifier,
    kContentsQualifier,  kConsoleQualifier,      kCuQualifier,     kCtxInQualifier,
    kCtxOutQualifier,    kDebugQualifier,        kSkimmQualifier,  kDosQualifier,
    kFramesQualifier,    kIndexQualifier,        kListQualifier,   kLinksQualifier,
    kOverwriteQualifier, kSamplePolicyQualifier, kRtfQualifier,    kRulesetQualifier,
    kSimpleQualifier,    kSubfoldersQualifier,   kSilentQualifier, kCommaQualifier,
    kTabbedQualifier,    kTableQualifier,        kTagsQualifier,   kTreeQualifier,
};
// Taken from the array itself, so the count follows when an id is added or removed.
const int kParseOrderCount = static_cast<int>(sizeof(kParseOrder) / sizeof(kParseOrder[0]));

// Lists 30 ids: kQuestionQualifier is left out because its usage text is null, and the HELP line
// mentions "/?" instead.
const QualifierId kUsageOrder[] = {
    kCommaQualifier,      kConcatQualifier,  kConsoleQualifier,   kContentsQualifier,
    kCuQualifier,         kCtxInQualifier,   kCtxOutQualifier,    kDebugQualifier,
    kSkimmQualifier,      kDosQualifier,     kFramesQualifier,    kHelpQualifier,
    kHtmlQualifier,       kIndexQualifier,   kLogQualifier,       kListQualifier,
    kLinksQualifier,      kOutputQualifier,  kOverwriteQualifier, kSamplePolicyQualifier,
    kRtfQualifier,        kRulesetQualifier, kSilentQualifier,    kSimpleQualifier,
    kSubfoldersQualifier, kTagsQualifier,    kTableQualifier,     kTabbedQualifier,
    kTocOutQualifier,     kTreeQualifier,
};
const int kUsageOrderCount = static_cast<int>(sizeof(kUsageOrder) / sizeof(kUsageOrder[0]));

} // namespace vpg
