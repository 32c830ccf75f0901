/*
 * Holds the constant tables that describe the policies of a table structure. The read order and
 * the synonyms refer to policies by 1-based row number, so moving a row in the first table means
 * renumbering both others.
 */
#include "engine/tables/TableLayoutData.h"

#include <iterator>

namespace vpg {

const PolicyRow kTableLayoutRows[] = {
    {kIntKind, 2, {0}, "header rows"},                          // 1
    {kIntKind, 2, {0}, "header cols"},                          // 2
    {kTextKind, 4, {0, ""}, "delimiter character"},             // 3
    {kBoolKind, 2, {0}, "Expect sparse tables"},                // 4
    {kIntKind, 2, {1}, "Minimum TABLE column separation"},      // 5
    {kIntKind, 2, {5}, "Table extending factor"},               // 6
    {kIntKind, 2, {5}, "Column merging factor"},                // 7
    {kBoolKind, 2, {1}, "Could be blank line separated"},       // 8
    {kBoolKind, 2, {0}, "Ignore table header during analysis"}, // 9
    {kTextKind, 2, {0, ""}, "layout"},                          // 10
    {kBoolKind, 2, {0}, "Column boundaries have zero width"},   // 11
    {kBoolKind, 2, {0}, "Expect mutiple COLSPAN values"},       // 12
};

// Names each of the 12 rows exactly once; the first entry, 8, stands for the blank line row.
const int kTableLayoutReadOrder[] = {8, 3, 5, 4, 6, 7, 9, 1, 2, 10, 11, 12};
// Counted here because the header declares the array without a bound.
const int kTableLayoutReadCount = static_cast<int>(std::size(kTableLayoutReadOrder));

// "Default TABLE layout" leads to row 10, whose own name is just "layout".
const TablePolicySynonym kTableLayoutSynonyms[] = {
    {"Default TABLE header cols", 2},
    {"Default TABLE header rows", 1},
    {"Default TABLE layout", 10},
    {"Default TABLE delimiter character", 3},
};
const int kTableLayoutSynonymCount = static_cast<int>(std::size(kTableLayoutSynonyms));

} // namespace vpg
