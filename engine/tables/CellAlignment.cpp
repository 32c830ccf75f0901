/*
 * Chooses a cell's alignment: 1 left, 2 centre, 3 right. The table definition decides first, then
 * the column, unless the caller forces a look at the text or the cell spans several columns.
 * Failing these, the blanks around the text and its numeric look decide.
 */
#include "engine/directives/TagScanning.h"
#include "engine/tables/PreForm.h"
#include "engine/tables/TableCell.h"
#include "engine/tables/TableDefinition.h"
#include "foundation/String.h"

#include <cstdlib>

namespace vpg {

namespace {

int IsNumericCharacter(unsigned char c, int ruleSetOn) {
    if (IsAsciiDigit(c) || c == '%' || c == ':' || c == ',' || c == '*' || c == '.') {
        return 1;
    }
    return ruleSetOn && (c == '$' || c == 0xA3 || c == '(' || c == ')' || c == '-' || c == '+');
}

// Digits and number punctuation only, at least one character, at most one '.'.
int IsNumericText(const char* text, int from, int to, int ruleSetOn) {
    int dots = 0;
    for (int i = from; i < to; ++i) {
        // Unsigned, because a negative char would never equal 0xA3.
        unsigned char c = static_cast<unsigned char>(text[i]);
        if (!IsNumericCharacter(c, ruleSetOn)) {
            return 0;
        }
        dots += c == '.';
    }
    // "1,234.5" passes, while "1.2.3" has two dots and is treated as text.
    return to > from && dots < 2;
}

int IsBlankOrTab(char c) {
    return c == ' ' || c == '\t';
}

} // namespace

int DetectCellAlignment(TableCell& cell, PreForm& region, int columnIndex, int width,
                        const String& text, int force) {
    if (region.definition && region.definition->cellAlignment.GetValue() != 0) {
        return region.definition->cellAlignment.GetValue();
    }
    String untagged;
    ScanLineForTags(*region.fc, region.context, "[[", "]]", nullptr, nullptr, text, untagged);
    if (width > 0 && width < untagged.GetLength()) {
        width = untagged.GetLength();
    }
    if (!force && cell.columnSpan == 1) {
        RegionColumn* column = region.pGetColumn(columnIndex);
        if (column != nullptr) {
            return column->alignment;
        }
    }
    int length = text.GetLength();
    if (length <= 0) {
        return 1;
    }
    const char* p = text.GetText();
    int leading = 0;
    while (leading < length && IsBlankOrTab(p[leading])) {
        ++leading;
    }
    int trailing = 0;
    // Stopping at the leading blanks keeps an all-blank text from being counted twice.
    while (trailing < length - leading && IsBlankOrTab(p[length - 1 - trailing])) {
        ++trailing;
    }
    int numeric = IsNumericText(p, leading, length - trailing, region.IsRuleSetOn());
    // The missing part of the column counts as trailing blanks: 6 characters in a width of 10 add
    // 4.
    if (length < width) {
        trailing += width - length;
    }
    int blank = !region.IsDelimited() && width > 0 ? leading + trailing >= width : length <= 0;
    if (blank) {
        return 1;
    }
    if (numeric) {
        return 3;
    }
    if (leading == 0) {
        return 1;
    }
    if (leading > 1 && trailing == 0) {
        return 3;
    }
    // The blanks, padding included, are compared with the unpadded length. "    ab" in a width of
    // 10 has 4 on each side, and 8 >= 6 makes it left before the centre test is reached.
    if (leading + trailing >= length) {
        return 1;
    }
    // "  Total   " has 2 and 3 blanks and is centred; a single leading blank never centres or
    // right-aligns a text that is not numeric.
    if (std::abs(leading - trailing) < 2 && leading > 1) {
        return 2;
    }
    if (leading > trailing && leading > 1) {
        return 3;
    }
    return 1;
}

} // namespace vpg
