/*
 * Lists the values that the rule sets force, as constant tables with a row count each. A row says
 * where its policy lives, names it and gives the value. One table is common to both rule sets, and
 * one more belongs to each. No name of the common table recurs in the other two, so the common
 * rows and those of a rule set never compete for a policy.
 */
#include "policies/RuleSetData.h"

namespace vpg {

// Works only on a true array whose size is known at this point; on a pointer it would divide the
// wrong sizes. The header declares the tables without a size, so other files cannot count the rows
// themselves and need the counts defined here.
#define VPG_COUNT(table) static_cast<int>(sizeof(table) / sizeof(table[0]))

// Rows find their policy by name, not by id, so a policy renamed in its own table must be renamed
// here too. The target cannot be told from the name: "Attempt TABLE generation" is a member
// policy, while "Add TABLE WIDTH markup" belongs to the default table group. The value holds a
// number first and a text second, which is why the two tag delimiters carry a 0 before their text.
// Keep each name to one row: an applier called with force 0 refuses a second rule-set value, so
// the earlier row would win.
const ForcedPolicyValue kCommonRuleSetValues[] = {
    {kMemberPolicyTarget, "Page Width", {80}},
    {kMemberPolicyTarget, "Text justification", {4}},
    {kMemberPolicyTarget, "First line indentation (in blocks)", {0}},
    {kMemberPolicyTarget, "Keep it simple", {0}},
    {kMemberPolicyTarget, "Expect Numbered Headings", {0}},
    {kMemberPolicyTarget, "Expect Underlined Headings", {0}},
    {kMemberPolicyTarget, "Expect Capitalised Headings", {0}},
    {kMemberPolicyTarget, "Expect Embedded Headings", {0}},
    {kMemberPolicyTarget, "Center first heading", {0}},
    {kMemberPolicyTarget, "Use numbered sequence in file names", {0}},
    {kMemberPolicyTarget, "Expect Numbered bullets", {0}},
    {kMemberPolicyTarget, "Expect alphabetic bullets", {0}},
    {kMemberPolicyTarget, "Expect Roman Numeral bullets", {0}},
    {kMemberPolicyTarget, "Expect code samples", {0}},
    {kMemberPolicyTarget, "Look for white space", {0}},
    {kMemberPolicyTarget, "Look for MAIL and USENET headers", {0}},
    {kMemberPolicyTarget, "Look for preformatted text", {0}},
    {kMemberPolicyTarget, "Look for diagrams", {0}},
    {kMemberPolicyTarget, "Look for character encodings", {0}},
    {kMemberPolicyTarget, "Look for indentation", {0}},
    {kMemberPolicyTarget, "Look for *this* and _that_ emphasis", {0}},
    {kMemberPolicyTarget, "Look for short lines", {0}},
    {kMemberPolicyTarget, "Look for bullets", {0}},
    {kMemberPolicyTarget, "Look for quoted text", {0}},
    {kMemberPolicyTarget, "Look for underlined text", {0}},
    {kMemberPolicyTarget, "Look for horizontal rulers", {0}},
    {kMemberPolicyTarget, "Look for hanging paragraphs", {0}},
    {kMemberPolicyTarget, "Search for definitions", {0}},
    {kMemberPolicyTarget, "Attempt TABLE generation", {0}},
    {kMemberPolicyTarget, "Ignore multiple blank lines", {1}},
    {kTablePolicyTarget, "Add TABLE WIDTH markup", {1}},
    {kTablePolicyTarget, "Use percentage widths in tables", {1}},
    {kMemberPolicyTarget, "Minimise HTML file size", {1}},
    {kMemberPolicyTarget, "Break up long HTML lines", {0}},
    {kMemberPolicyTarget, "Expect Contents List", {0}},
    {kMemberPolicyTarget, "Monitor tag generation", {0}},
    {kMemberPolicyTarget, "Remove redundant tags", {1}},
    {kMemberPolicyTarget, "Start tag delimiter", {0, "[_["}},
    {kMemberPolicyTarget, "End tag delimiter", {0, "]_]"}},
    {kMemberPolicyTarget, "Create NEWS links", {0}},
    {kMemberPolicyTarget, "Create Gopher links", {0}},
    {kMemberPolicyTarget, "Create Telnet links", {0}},
    {kMemberPolicyTarget, "Create FTP links", {0}},
    {kMemberPolicyTarget, "Cross-refs at level", {0}},
    {kMemberPolicyTarget, "Add contents list", {1}},
    {kMemberPolicyTarget, "Contents style code", {1}},
    {kMemberPolicyTarget, "Use <EM> and <STRONG> markup", {0}},
    {kMemberPolicyTarget, "<P> inside list usage code", {1}},
    {kMemberPolicyTarget, "Suppress URL messages", {1}},
    {kMemberPolicyTarget, "Suppress INFO messages", {0}},
    {kMemberPolicyTarget, "Suppress WARNING messages", {0}},
    {kMemberPolicyTarget, "Suppress TAG ERROR messages", {0}},
    {kMemberPolicyTarget, "Suppress program ERROR messages", {0}},
    {kMemberPolicyTarget, "Base FONT Size in pts", {10}},
    {kMemberPolicyTarget, "Delta FONT size in pts", {0}},
    {kMemberPolicyTarget, "Font stretch factor (in percent)", {0}},
    {kMemberPolicyTarget, "Add FONT markup", {1}},
    {kMemberPolicyTarget, "Add FONT size markup", {1}},
    {kMemberPolicyTarget, "Apply FONT to empty table cells", {1}},
    {kMemberPolicyTarget, "Label style classes", {1}},
    {kMemberPolicyTarget, "Add FONT style markup", {1}},
    {kFolioTablePolicyTarget, "Colour tables with DOT_LEADERS", {0}},
    {kTablePolicyTarget, "Default TABLE cell spacing", {0}},
    {kTablePolicyTarget, "Default TABLE cell padding", {0}},
};
// Follows the table by itself when rows are added or removed. A const at namespace scope is
// private to its file by default; the extern declarations in the included header are what let
// other files link to the tables and counts.
const int kCommonRuleSetValueCount = VPG_COUNT(kCommonRuleSetValues);

// Each of these seven names also stands in the table of the other rule set. Five get a different
// value there; "List markup code" (1) and "Use of Microsoft entities code" (-1) are the same in
// both.
const ForcedPolicyValue kQuistelRuleSetValues[] = {
    {kMemberPolicyTarget, "HTML version to be targeted", {2}},
    {kMemberPolicyTarget, "List markup code", {1}},
    {kMemberPolicyTarget, "Indentation markup code", {2}},
    {kMemberPolicyTarget, "Use incremental indentation markup", {1}},
    {kMemberPolicyTarget, "Use of Microsoft entities code", {-1}},
    {kMemberPolicyTarget, "Use of HTML 4.0 entities code", {1}},
    {kMemberPolicyTarget, "Create embedded style sheet", {1}},
};
const int kQuistelRuleSetValueCount = VPG_COUNT(kQuistelRuleSetValues);

// Covers the seven names of the table above and adds three: "Avoid Tag breaks", "Create mailto
// links" and "Create hyperlinks". Forcing this set over the other therefore replaces all seven
// values, while the reverse leaves these three as they were set here.
const ForcedPolicyValue kZuzRuleSetValues[] = {
    {kMemberPolicyTarget, "Avoid Tag breaks", {1}},
    {kMemberPolicyTarget, "Create mailto links", {0}},
    {kMemberPolicyTarget, "Create hyperlinks", {0}},
    {kMemberPolicyTarget, "HTML version to be targeted", {1}},
    {kMemberPolicyTarget, "List markup code", {1}},
    {kMemberPolicyTarget, "Indentation markup code", {-1}},
    {kMemberPolicyTarget, "Use of Microsoft entities code", {-1}},
    {kMemberPolicyTarget, "Use of HTML 4.0 entities code", {0}},
    {kMemberPolicyTarget, "Use incremental indentation markup", {0}},
    {kMemberPolicyTarget, "Create embedded style sheet", {0}},
};
// Gives 10 for the rows above.
const int kZuzRuleSetValueCount = VPG_COUNT(kZuzRuleSetValues);

#undef VPG_COUNT

} // namespace vpg
