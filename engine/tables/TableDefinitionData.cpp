/*
 * Supplies the constant tables that drive the policies of a table definition: their declarations,
 * the order in which they are offered a line, and their alternative names. The tables are tied
 * together by 1-based row numbers, so inserting or moving a declaration means renumbering the read
 * order and the synonyms, and reordering the pointer list in the TableDefinition constructor.
 */
#include "engine/tables/TableDefinitionData.h"

#include <iterator>

namespace vpg {

// Each row gives the kind, a number, the start value and the policy name. The trailing comments
// carry the row numbers used elsewhere. There must be kTableDefinitionPolicyCount rows, because
// DefinePolicies walks that many.
const PolicyRow kTableDefinitionRows[] = {
    {kBoolKind, 4, {0}, "Colour data rows"},                    // 1
    {kColourKind, 4, {0, "F0F0F0"}, "Odd row colour"},          // 2
    {kColourKind, 4, {0, "E0F0E0"}, "Even row colour"},         // 3
    {kColourKind, 4, {0, ""}, "Table colour"},                  // 4
    {kColourKind, 4, {0, ""}, "Border colour"},                 // 5
    {kBoolKind, 4, {0}, "Colour tables with DOT_LEADERS"},      // 6
    {kAlignmentKind, 4, {0}, "Cell alignment"},                 // 7
    {kAlignmentKind, 4, {0}, "Alignment"},                      // 8
    {kIntKind, 4, {0}, "Border size"},                          // 9
    {kIntKind, 4, {2}, "Cell spacing"},                         // 10
    {kIntKind, 4, {2}, "Cell padding"},                         // 11
    {kTextKind, 4, {0, ""}, "Caption"},                         // 12
    {kTextKind, 4, {0, ""}, "Width"},                           // 13
    {kTextKind, 4, {0, ""}, "HTML attributes"},                 // 14
    {kTextKind, 4, {0, ""}, "HTML cell attributes"},            // 15
    {kBoolKind, 4, {0}, "Use <CODE>..</CODE> markup"},          // 16
    {kBoolKind, 4, {0}, "Convert TABLE X-refs to links"},       // 17
    {kBoolKind, 4, {0}, "Add TABLE WIDTH markup"},              // 18
    {kBoolKind, 4, {0}, "Use percentage widths in tables"},     // 19
    {kBoolKind, 4, {1}, "Keep original table lines in output"}, // 20
    {kBoolKind, 4, {1}, "Output table data as separate rows"},  // 21
    {kTextKind, 4, {0, ""}, "Table CSS ID"},                    // 22
    {kTextKind, 4, {0, ""}, "column names"},                    // 23
    {kTextKind, 4, {0, ""}, "column headers"},                  // 24
    {kTextKind, 4, {0, ""}, "show columns"},                    // 25
    {kTextKind, 4, {0, ""}, "column widths"},                   // 26
    {kTextKind, 4, {0, ""}, "column alignments"},               // 27
    {kTextKind, 4, {0, ""}, "HTML fragments"},                  // 28
};

// Entries are row numbers, not indexes: the leading 16 stands for "Use <CODE>..</CODE> markup".
// Each of the 28 rows occurs once; a row left out would not be offered lines under its own name.
const int kTableDefinitionReadOrder[] = {16, 9, 10, 11, 7, 8,  18, 19, 12, 13, 14, 15, 17, 1,
                                         4,  5, 2,  3,  6, 20, 21, 22, 23, 28, 24, 25, 26, 27};
// Counted here because the header declares the array without a size, so other sources cannot apply
// std::size to it.
const int kTableDefinitionReadCount = static_cast<int>(std::size(kTableDefinitionReadOrder));

// The number is the row that the other name stands for: "Odd row color" leads to row 2, "Odd row
// colour". Several names may share a row.
const TablePolicySynonym kTableDefinitionSynonyms[] = {
    {"Color data rows", 1},
    {"Default TABLE color", 4},
    {"Default TABLE colour", 4},
    {"Table colour", 4},
    {"Default TABLE border color", 5},
    {"Default TABLE border colour", 5},
    {"Border color", 5},
    {"Default TABLE odd row color", 2},
    {"Default TABLE odd row colour", 2},
    {"Odd row color", 2},
    {"Default TABLE even row color", 3},
    {"Default TABLE even row colour", 3},
    {"Even row color", 3},
    {"Default TABLE caption", 12},
    {"Default TABLE cell alignment", 7},
    {"Default TABLE cell padding", 11},
    {"Default TABLE cell spacing", 10},
    {"Default TABLE alignment", 8},
    {"Default TABLE width", 13},
    {"Default TABLE HTML attributes", 14},
    {"Default TABLE HTML cell attributes", 15},
    {"Default TABLE border size", 9},
};
const int kTableDefinitionSynonymCount = static_cast<int>(std::size(kTableDefinitionSynonyms));

} // namespace vpg
