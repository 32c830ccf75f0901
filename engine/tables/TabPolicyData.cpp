/*
 * Holds the constant tables that describe a table-policy group: what each policy is, where its
 * line stands when written, when it is tried on reading, its other names, and which policy of a
 * table it completes. The tables refer to a policy by its 1-based row in kTablePolicyRows, so that
 * array fixes the numbering for the rest. The header must be included here, since a const array at
 * namespace scope is private to its file unless an extern declaration comes first.
 */
#include "engine/tables/TabPolicyData.h"

namespace vpg {

// Row n is entry n - 1, the same rule as TabPolicy::GetPolicy. Inserting or moving a row renumbers
// the ones after it, and then the orders, synonyms and completions below, as well as
// kTableDelimiterRow (12) and kDotLeadersRow (31), have to follow. The length must also agree with
// kTablePolicyCount, which is a separate constant.
const PolicyRow kTablePolicyRows[] = {
    {kAlignmentKind, 4, {0}, "Default TABLE cell alignment"},         // 1
    {kAlignmentKind, 4, {0}, "Default TABLE alignment"},              // 2
    {kIntKind, 4, {0}, "Default TABLE border size"},                  // 3
    {kIntKind, 2, {0}, "Default TABLE header rows"},                  // 4
    {kIntKind, 2, {0}, "Default TABLE header cols"},                  // 5
    {kIntKind, 4, {2}, "Default TABLE cell spacing"},                 // 6
    {kIntKind, 4, {2}, "Default TABLE cell padding"},                 // 7
    {kTextKind, 4, {0, ""}, "Default TABLE caption"},                 // 8
    {kTextKind, 4, {0, ""}, "Default TABLE width"},                   // 9
    {kTextKind, 4, {0, ""}, "Default TABLE HTML attributes"},         // 10
    {kTextKind, 4, {0, ""}, "Default TABLE HTML cell attributes"},    // 11
    {kTextKind, 4, {0, ""}, "Default TABLE delimiter character"},     // 12
    {kBoolKind, 4, {0}, "Use <CODE>..</CODE> markup"},                // 13
    {kBoolKind, 4, {0}, "Convert TABLE X-refs to links"},             // 14
    {kBoolKind, 2, {0}, "Expect sparse tables"},                      // 15
    {kIntKind, 2, {1}, "Minimum TABLE column separation"},            // 16
    {kIntKind, 2, {5}, "Table extending factor"},                     // 17
    {kIntKind, 2, {5}, "Column merging factor"},                      // 18
    {kBoolKind, 4, {1}, "Could be blank line separated"},             // 19
    {kBoolKind, 3, {0}, "Add TABLE WIDTH markup"},                    // 20
    {kBoolKind, 3, {0}, "Use percentage widths in tables"},           // 21
    {kBoolKind, 2, {0}, "Ignore table header during analysis"},       // 22
    {kTextKind, 2, {0, ""}, "Default table layout"},                  // 23
    {kBoolKind, 2, {0}, "Column boundaries have zero width"},         // 24
    {kBoolKind, 2, {0}, "Expect multiple COLSPAN values"},            // 25
    {kBoolKind, 4, {0}, "Colour data rows"},                          // 26
    {kColourKind, 4, {0, "F0F0F0"}, "Default TABLE odd row colour"},  // 27
    {kColourKind, 4, {0, "E0F0E0"}, "Default TABLE even row colour"}, // 28
    {kColourKind, 4, {0, ""}, "Default TABLE colour"},                // 29
    {kColourKind, 4, {0, ""}, "Default TABLE border colour"},         // 30
    {kBoolKind, 3, {0}, "Colour tables with DOT_LEADERS"},            // 31
    {kBoolKind, 4, {1}, "Keep original table lines in output"},       // 32
    {kBoolKind, 4, {1}, "Output table data as separate rows"},        // 33
    {kTextKind, 4, {0, ""}, "Table CSS ID"},                          // 34
    {kTextKind, 4, {0, ""}, "column names"},                          // 35
    {kTextKind, 4, {0, ""}, "column headers"},                        // 36
    {kTextKind, 4, {0, ""}, "show columns"},                          // 37
    {kTextKind, 4, {0, ""}, "column widths"},                         // 38
    {kTextKind, 4, {0, ""}, "column alignments"},                     // 39
    {kTextKind, 4, {0, ""}, "HTML fragments"},                        // 40
};

// Each of the 40 rows appears once. Rows 3, 4, 5, 6, 7 and 16 use the form that can say "(none)",
// while 17 and 18, though integers too, use the plain writer of their kind. Only row 12 has the
// delimiter form, so that a tab is written as the word TAB.
const TablePolicyLine kTablePolicyWriteOrder[] = {
    {13, kKindLineForm},     {3, kIntOrNoneLineForm}, {6, kIntOrNoneLineForm},
    {7, kIntOrNoneLineForm}, {1, kKindLineForm},      {2, kKindLineForm},
    {20, kKindLineForm},     {21, kKindLineForm},     {8, kKindLineForm},
    {9, kKindLineForm},      {10, kKindLineForm},     {11, kKindLineForm},
    {14, kKindLineForm},     {29, kKindLineForm},     {30, kKindLineForm},
    {26, kKindLineForm},     {27, kKindLineForm},     {28, kKindLineForm},
    {31, kKindLineForm},     {19, kKindLineForm},     {12, kDelimiterLineForm},
    {4, kIntOrNoneLineForm}, {5, kIntOrNoneLineForm}, {16, kIntOrNoneLineForm},
    {15, kKindLineForm},     {17, kKindLineForm},     {18, kKindLineForm},
    {22, kKindLineForm},     {23, kKindLineForm},     {24, kKindLineForm},
    {25, kKindLineForm},     {32, kWhenSetLineForm},  {33, kWhenSetLineForm},
    {34, kWhenSetLineForm},  {35, kWhenSetLineForm},  {36, kWhenSetLineForm},
    {37, kWhenSetLineForm},  {38, kWhenSetLineForm},  {39, kWhenSetLineForm},
    {40, kWhenSetLineForm},
};
// The count has to be computed here: the header declares the array without a bound, so sizeof
// works only where the initialiser is visible. It follows when an entry is added.
const int kTablePolicyWriteCount =
    sizeof(kTablePolicyWriteOrder) / sizeof(kTablePolicyWriteOrder[0]);

// Holds 39 entries, each row but 12, whose apostrophes and TAB word need the delimiter's own
// reader. The order differs from the write order: rows 32 to 40, written last, are offered here
// between 8 and 19.
const int kTablePolicyReadOrder[] = {13, 3,  6,  7,  1,  2,  20, 21, 29, 30, 26, 27, 28,
                                     31, 8,  32, 33, 34, 35, 36, 37, 38, 39, 40, 19, 9,
                                     10, 11, 14, 4,  5,  16, 15, 17, 18, 22, 23, 24, 25};
// Comes to 39, one less than the write count, because of the delimiter.
const int kTablePolicyReadCount = sizeof(kTablePolicyReadOrder) / sizeof(kTablePolicyReadOrder[0]);

// Several names may lead to one row: "Default TABLE color", "table color" and "table colour" all
// mean row 29. Many of the short names are the full name without "Default TABLE", as "border size"
// is for row 3. The other name of row 31 is not listed, since it holds only under one product code
// and has its own constant.
const TablePolicySynonym kTablePolicySynonyms[] = {
    {"Default TABLE color", 29},
    {"table color", 29},
    {"table colour", 29},
    {"Default TABLE border color", 30},
    {"border color", 30},
    {"border colour", 30},
    {"Color data rows", 26},
    {"Default TABLE odd row color", 27},
    {"odd row color", 27},
    {"odd row colour", 27},
    {"Default TABLE even row color", 28},
    {"even row color", 28},
    {"even row colour", 28},
    {"header cols", 5},
    {"header rows", 4},
    {"layout", 23},
    {"border size", 3},
    {"delimiter character", 12},
    {"caption", 8},
    {"cell alignment", 1},
    {"cell padding", 7},
    {"cell spacing", 6},
    {"alignment", 2},
    {"width", 9},
    {"HTML attributes", 10},
    {"HTML cell attributes", 11},
};
// There are 26 names, fewer than the policies, as many rows have no other name.
const int kTablePolicySynonymCount = sizeof(kTablePolicySynonyms) / sizeof(kTablePolicySynonyms[0]);

// "header rows", "header cols", "delimiter character", "Expect sparse tables",
// "Minimum TABLE column separation", "Table extending factor", "Column
// merging factor", "Could be blank line separated", "Ignore table header
// during analysis", "layout", "Column boundaries have zero width", "Expect
// mutiple COLSPAN values".
const TablePolicyCompletion kTableLayoutCompletions[] = {
    {4, 1},  {5, 2},  {12, 3}, {15, 4},  {16, 5},  {17, 6},
    {18, 7}, {19, 8}, {22, 9}, {23, 10}, {24, 11}, {25, 12},
};
// Gives 12 pairs; {12, 3}, for example, sends the delimiter to the layout's third policy.
// CompleteLayout joins the same policies by member name and in the same order, so a change to one
// calls for the same change to the other.
const int kTableLayoutCompletionCount =
    sizeof(kTableLayoutCompletions) / sizeof(kTableLayoutCompletions[0]);

// "Cell alignment", "Alignment", "Border size", "Cell spacing", "Cell
// padding", "Caption", "Width", "HTML attributes", "HTML cell attributes",
// "Use <CODE>..</CODE> markup", "Convert TABLE X-refs to links", "Add TABLE
// WIDTH markup", "Use percentage widths in tables", "Colour data rows", the
// four colours, "Colour tables with DOT_LEADERS" and the definition's own
// policies from "Keep original table lines in output" on.
const TablePolicyCompletion kTableDefinitionCompletions[] = {
    {1, 7},   {2, 8},   {3, 9},   {6, 10},  {7, 11},  {8, 12},  {9, 13},
    {10, 14}, {11, 15}, {13, 16}, {14, 17}, {20, 18}, {21, 19}, {26, 1},
    {27, 2},  {28, 3},  {29, 4},  {30, 5},  {31, 6},  {32, 20}, {33, 21},
    {34, 22}, {35, 23}, {36, 24}, {37, 25}, {38, 26}, {39, 27}, {40, 28},
};
// Gives 28 pairs, matching CompleteDefinition. The target rows do not rise with the group rows: 26
// to 31 go to targets 1 to 6, while row 1 goes to target 7. Each target from 1 to 28 is used once.
const int kTableDefinitionCompletionCount =
    sizeof(kTableDefinitionCompletions) / sizeof(kTableDefinitionCompletions[0]);

} // namespace vpg
