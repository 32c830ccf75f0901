/*
 * Bounds the numbers that policy lines may give to integer policies, with one row per policy and a
 * lookup by name. The lookup walks the table from the top and returns a pointer into it, so the
 * caller owns nothing and the result stays valid for the whole run. The policy name is the only
 * link between a row and its policy: a policy renamed elsewhere must be renamed here too, or its
 * range is no longer found.
 */
#include "policies/IntPolicyRangeData.h"

#include "foundation/String.h"
#include "policies/FontSpecification.h"

namespace vpg {
namespace {

// -1 stands for "none" (or "calculate it") in most integer policies.
constexpr int kNone = -1;
// Counts of lines, characters, files or table cells, levels and codes: far
// beyond any use, and far from the int limits.
constexpr int kLargestCount = 1000000;
// Font sizes and leading in points.
constexpr int kLargestPoints = kLargestPointSize;
// Scaling factors in per cent.
constexpr int kLargestPercent = 1000;

} // namespace

// A row that starts at kNone lets -1 through beside the ordinary numbers. Rows that start at 0 or
// higher shut it out, so "Page Width" takes 80 but not -1. The two rows that start at
// -kLargestPoints take negative amounts as well as positive ones. A default should lie inside its
// range: "TAB size" starts at 8, within 2 to 80.
const IntPolicyRange kIntPolicyRanges[] = {
    // Member policies, in declaration order.
    {"Page marker size (in lines)", kNone, kLargestCount},
    {"Comment generation code", kNone, kLargestCount},
    {"Use of Microsoft entities code", kNone, kLargestCount},
    {"Use of HTML 4.0 entities code", kNone, kLargestCount},
    {"Indentation markup code", kNone, kLargestCount},
    {"<P> inside list usage code", kNone, kLargestCount},
    {"List markup code", 0, 2},
    {"Min chapter size", kNone, kLargestCount},
    {"Short line length", kNone, kLargestCount},
    {"Minimum ruler length", kNone, kLargestCount},
    {"Page Width", 40, 256},
    {"TAB size", 2, 80},
    {"New Paragraph Offset", kNone, kLargestCount},
    {"First Section Number", kNone, kLargestCount},
    {"Number of words to include in filename", kNone, kLargestCount},
    {"First line indentation (in blocks)", kNone, kLargestCount},
    {"Use of RTF Styles", kNone, kLargestCount},
    {"Number of levels in contents frame", kNone, kLargestCount},
    {"First frame page number", kNone, kLargestCount},
    {"Max length of heading links", kNone, kLargestCount},
    {"Split level", kNone, kLargestCount},
    {"Min HTML file size", kNone, kLargestCount},
    {"Cross-refs at level", kNone, kLargestCount},
    {"Lines to ignore at start of file", kNone, kLargestCount},
    {"Lines to ignore at end of file", kNone, kLargestCount},
    {"Error reporting level", 0, 10},
    {"Max length of candidate table lines", kNone, kLargestCount},
    {"Automatic centring tolerance", kNone, kLargestCount},
    {"Minimum automatic <PRE> size", kNone, kLargestCount},
    {"Smallest allowed <Hn> tag", kNone, kLargestCount},
    {"Largest allowed <Hn> tag", kNone, kLargestCount},
    {"Base FONT Size in pts", kNone, kLargestPoints},
    {"Delta FONT size in pts", -kLargestPoints, kLargestPoints},
    {"Font stretch factor (in percent)", kNone, kLargestPercent},
    {"Scope for font tags", kNone, kLargestCount},
    {"Maximum level to show in contents", kNone, kLargestCount},
    {"Contents style code", kNone, kLargestCount},
    {"Contents anchors level", kNone, kLargestCount},
    {"Maximum number of files per index page", kNone, kLargestCount},
    // Family policies, by section.
    {"Conversion Mode", kNone, kLargestCount},
    {"Level of header details wanted (0-10)", 0, 10},
    {"Target Page width", kNone, kLargestCount},
    {"First line indent for paragraphs", kNone, kLargestCount},
    {"Target table width", kNone, kLargestCount},
    {"Nested table scaling factor (percent)", kNone, kLargestPercent},
    {"Default table indentation", kNone, kLargestCount},
    {"Maximum depth table to extract", kNone, kLargestCount},
    {"Minimum depth table to extract", kNone, kLargestCount},
    {"Output table format", kNone, kLargestCount},
    {"Minimum font size", 1, 42},
    {"Additional leading", -kLargestPoints, kLargestPoints},
    // Table policies.
    {"Default TABLE border size", kNone, kLargestCount},
    {"Default TABLE header rows", kNone, kLargestCount},
    {"Default TABLE header cols", kNone, kLargestCount},
    {"Default TABLE cell spacing", kNone, kLargestCount},
    {"Default TABLE cell padding", kNone, kLargestCount},
    {"Minimum TABLE column separation", kNone, kLargestCount},
    {"Table extending factor", 0, 10},
    {"Column merging factor", 0, 10},
};

// The header declares the array without a bound, so sizeof works only here, where the rows are
// visible; code elsewhere needs this count to walk the table. It follows the rows by itself when
// one is added.
const int kIntPolicyRangeCount =
    static_cast<int>(sizeof kIntPolicyRanges / sizeof *kIntPolicyRanges);

// The first row that matches wins, so a second row with the same name, even in other case, would
// never be reached.
const IntPolicyRange* FindIntPolicyRange(const String& name) {
    for (const IntPolicyRange& range : kIntPolicyRanges) {
        if (name.Equals(range.name, 0, 0)) {
            return &range;
        }
    }
    // Callers must test for null: a list policy such as "Paper size" keeps an int too, but has no
    // row here.
    return nullptr;
}

} // namespace vpg
