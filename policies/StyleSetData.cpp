/*
 * Holds the two constant tables behind the style set, one with the record values of each style and
 * one with its name in styles files; both have 25 entries in OutputStyleIndex order, so one index
 * reads either.
 */
#include "policies/StyleSetData.h"

namespace vpg {

// Parents are given by style id, not by row position: Heading 1 has parent 6, the id of All
// Headings, whose row index is 11. A parent of -1 stands for none.
const OutputStyleRow kOutputStyleRows[] = {
    {0, -1, "Normal", 1, 1, 0, 0, 60, 60, 1},
    {1, -1, "Body", 1, 1, 0, 0, 60, 60, 1},
    {11, 1, "Short line", 1, 1, 0, 0, 0, 0, 9},
    {12, 1, "Bullet", 1, 1, 0, 0, 30, 0, 9},
    {13, 1, "Quotes", 0, 1, 0, 0, 0, 0, 5},
    {14, 1, "Hanging list", 1, 1, 0, 0, 60, 60, 9},
    {15, 1, "Definition", 1, 1, 0, 0, 120, 120, 9},
    {2, -1, "Table", 0, 0, 1, 1, 0, 0, 11},
    {3, -1, "Preformatted", 0, 1, 0, 1, 0, 0, 6},
    {4, -1, "Diagram", 0, 1, 0, 1, 0, 0, 6},
    {5, -1, "Code", 0, 1, 0, 1, 0, 0, 6},
    {6, -1, "All Headings", 0, 1, 0, 1, 240, 120, 14},
    {61, 6, "Heading 1", 0, 1, 0, 1, 240, 120, 14},
    {62, 6, "Heading 2", 0, 1, 0, 1, 180, 120, 14},
    {63, 6, "Heading 3", 0, 1, 0, 1, 180, 120, 14},
    {64, 6, "Heading 4", 0, 1, 0, 1, 180, 60, 14},
    {65, 6, "Heading 5", 0, 1, 0, 1, 180, 60, 14},
    {66, 6, "Heading 6", 0, 1, 0, 1, 180, 60, 14},
    {7, -1, "All TOC", 0, 1, 0, 1, 0, 0, 14},
    {71, 7, "TOC 1", 0, 1, 0, 1, 60, 0, 14},
    {72, 7, "TOC 2", 0, 1, 0, 1, 30, 0, 14},
    {73, 7, "TOC 3", 0, 1, 0, 1, 0, 0, 14},
    {74, 7, "TOC 4", 0, 1, 0, 1, 0, 0, 14},
    {75, 7, "TOC 5", 0, 1, 0, 1, 0, 0, 14},
    {76, 7, "TOC 6", 0, 1, 0, 1, 0, 0, 14},
};

// Some spellings differ from the record names, as Quoted for Quotes and Preform for Preformatted.
const char* const kStylesFileNames[] = {
    "Normal",   "Body",     "ShortLine", "Bullet",   "Quoted",  "Hanging",  "Definition",
    "Table",    "Preform",  "Diagram",   "Code",     "Heading", "Heading1", "Heading2",
    "Heading3", "Heading4", "Heading5",  "Heading6", "TOC",     "TOC1",     "TOC2",
    "TOC3",     "TOC4",     "TOC5",      "TOC6",
};

} // namespace vpg
