#pragma once

#include "foundation/LinePosition.h"
#include "foundation/String.h"

namespace vpg {

class FC;
class FontSpec;
class PreForm;

// One cell of a table: its text as read and as converted for output, its
// place and spans in the grid, its alignment, its font, and the work flags
// that the table code sets while it parses and writes the table. The cell
// owns its texts; its font belongs to the file state, a table layout or the
// caller.
class TableCell {
public:
    // Texts, Clear and the position (0, 1); no owner and no font.
    TableCell();
    // Cleared; the font given or, without one, the default cell font of the
    // policy set's context.
    TableCell(FC& fc, PreForm* owner, const LinePosition& where, FontSpec* cellFont);
    TableCell(const TableCell&) = delete;
    TableCell& operator=(const TableCell&) = delete;

    // The five texts emptied and every field back to its start value; owner
    // and font stay.
    void Clear();
    // The other cell's texts and fields, except the owner, the font, the
    // made-by-tag and header flags and the header vertical alignment, which
    // keep their values; the TOC-link setting becomes 0.
    void CopyFrom(const TableCell& other);
    // Removes the CSV quotes around the output text; a text that is not
    // wholly quoted stays.
    void UnquoteText();
    // The break count from the raw text: BR and QUAD tags followed by text.
    void CountLineBreaks(PreForm& region);
    // The width in points of the widest line of the output text; out takes
    // that line.
    int MeasureWidestLine(PreForm& region, FC& fc, String& out) const;
    // The number of output lines the cell needs at a column width in points
    // (0 or less: unknown); a positive fontSize replaces the block font size.
    int EstimateLineCount(PreForm& region, int width, int useBreaks, int fontSize) const;
    // Joins the other cell's lines onto this cell's lines, pairwise; the
    // other cell's output text is emptied. Null does nothing.
    void MergeLinesFrom(FC& fc, PreForm& region, TableCell* other);

    PreForm* owner = nullptr;
    String rawText;    // as read; later words joined with one blank
    String outputText; // converted for output; what is measured and written
    String thirdText;  // work text of the region output
    String fourthText; // text measured as lying in the gutter before the next column
    int columnSpan = 1;
    int lineCount = 0; // source lines that contributed text
    int alignment = 1; // 1 left, 2 centre, 3 right
    int requestedAlignment = 0;
    int columnVerticalAlignment = 0;
    int requestedVerticalAlignment = 0;
    String fifthText;       // work text of the region output
    int tocLinkSetting = 0; // 0 none, 1 yes, 2 no
    FontSpec* font = nullptr;
    LinePosition position;
    int textual = 1;
    int symbolic = 0;
    int numberClass = 0;
    int madeByTag = 1;
    int headerCell = 0;
    int baseline = 0;
    int keepLeft = 0;
    int trailingBreakRemoved = 0;
    int written = 0;
    int hasBreakTags = 0;
    int nullCharacter = 0;
    int rowSpan = 1;
    int row = -1;    // 1-based grid row
    int column = -1; // 1-based grid column
    int breakCount = 0;
    int tuSetting = 0; // 1 TU, 2 TU2
    int headerVerticalAlignment = 0;
    int stubIndent = 0;
};

// The alignment (1 left, 2 centre, 3 right) that the blanks around a cell
// text and its digits suggest, within a column width in characters (0 or
// less: none). Without force, a cell of one column takes its column's
// alignment.
int DetectCellAlignment(TableCell& cell, PreForm& region, int columnIndex, int width,
                        const String& text, int force);

} // namespace vpg
