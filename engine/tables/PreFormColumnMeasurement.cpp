/*
 * Fits the widths and gutters of a tag-built table's columns to the text in its cells. Words are
 * measured first, then the lines of cells with breaks, then the gutter texts and the unbroken data
 * cells, and each pass raises the widest values kept in the ColumnLayout objects. Only after the
 * last pass are these compared with the given width and gutter, which are raised where the text
 * would not fit. The working values are reset at the start, so nothing carries over from an
 * earlier measurement.
 */
#include "engine/context/Context.h"
#include "engine/tables/CellMeasurement.h"
#include "engine/tables/PreForm.h"
#include "engine/tables/TableLayout.h"
#include "policies/FC.h"
#include "policies/FontSpec.h"

namespace vpg {

namespace {

// The layout column of a cell of a tag-built table; null outside the layout.
ColumnLayout* pGetLayoutColumn(PreForm& region, int column) {
    // Column numbers start at 1 and the vector at 0. Without a layout the count is 0, so every
    // number gives null.
    int count = region.layout ? static_cast<int>(region.layout->columns.size()) : 0;
    return column >= 1 && column <= count ? region.layout->columns[column - 1].get() : nullptr;
}

int MeasureWithCellFont(PreForm& region, const TableCell& cell, const String& text) {
    FontSpec font;
    ChooseCellFont(*region.fc, cell.font, font);
    return MeasureCellText(region, text, font, 0, font.IsBold(), font.IsItalic());
}

void RaiseSeen(ColumnLayout& column, int width) {
    // This also records widths that OfferWidestLine turns down, so widestSeen can exceed
    // widestWidth.
    if (width > column.widestSeen) {
        column.widestSeen = width;
    }
}

// A line wider than the column's widest is taken unless it is much wider
// than the column's given width.
void OfferWidestLine(PreForm& region, ColumnLayout& column, int columnNumber, int width,
                     const String& text, int row) {
    RaiseSeen(column, width);
    if (width <= column.widestWidth) {
        return;
    }
    int given = column.GetWidth(region.GetOutputType());
    // A column with no given width gets ratio 1.0 and takes any line. With a given width of 100,
    // column 1 takes a line of 124 but not 125, and later columns take 149 but not 150.
    double ratio = given != 0 ? width / static_cast<double>(given) : 1.0;
    double limit = columnNumber == 1 ? 1.25 : 1.5;
    if (given < 120 && ratio < limit) {
        column.widestWidth = width;
        column.widestText = text;
        column.widestRow = row;
    }
}

void ResetMeasurements(ColumnLayout& column) {
    // -1 lies below any real width, so even a text of width 0 gets recorded.
    column.widestWidth = column.widestSeen = column.widestRow = -1;
    column.widestGutterWidth = column.widestGutterRow = -1;
    column.widestText.Clear();
    column.widestGutterText.Clear();
}

} // namespace

void PreForm::MeasureUserTableColumns(UserRowGroup& group, TableCellList& dataCells) {
    if (group.headerCells.GetCount() == 0 && dataCells.GetCount() == 0) {
        return;
    }
    for (auto& column : layout->columns) {
        ResetMeasurements(*column);
    }
    // Words are taken without a limit, so the longest one sets the floor that the lines offered
    // later must beat.
    for (TableCellList* list : {&group.headerCells, &dataCells}) {
        for (int i = 0; i < list->GetCount(); ++i) {
            MeasureCellWords(*list->pGetCell(i));
        }
    }
    for (TableCellList* list : {&group.headerCells, &dataCells}) {
        for (int i = 0; i < list->GetCount(); ++i) {
            TableCell& cell = *list->pGetCell(i);
            ColumnLayout* column = pGetLayoutColumn(*this, cell.column);
            if (column == nullptr || cell.breakCount <= 0 || cell.columnSpan > 1) {
                continue;
            }
            String line;
            int width = cell.MeasureWidestLine(*this, *fc, line);
            OfferWidestLine(*this, *column, cell.column, width, line, cell.row);
        }
    }
    // Header cells stay out of this pass, so a header without breaks counts only by its words.
    for (int i = 0; i < dataCells.GetCount(); ++i) {
        MeasureCellGutter(*dataCells.pGetCell(i));
        MeasureWholeCell(*dataCells.pGetCell(i));
    }
    int outputType = GetOutputType();
    for (auto& column : layout->columns) {
        int width = column->GetWidth(outputType);
        int indent = column->GetIndent(outputType);
        // With width 60, indent 5 and a widest text of 70, 70 > 55 gives wanted = 80. Output type
        // 0 stores it scaled, 8000 / 134 = 59. A column with no given width keeps none.
        if (width > 0 && column->widestWidth > width - indent) {
            int wanted = column->widestWidth + indent + 5;
            column->width = outputType == 0 ? wanted * 100 / 134 : wanted;
        }
        if (column->widestGutterWidth > column->GetGutter(outputType)) {
            int gutter = column->widestGutterWidth;
            column->gutter = outputType == 0 ? gutter * 100 / 134 : gutter;
        }
        // Added after the width is settled, so the extra 16 does not widen the column itself.
        if (context != nullptr && context->fileState.rtfLike) {
            column->widestWidth += 16;
            column->widestSeen += 16;
        }
    }
}

void PreForm::MeasureCellWords(TableCell& cell) {
    ColumnLayout* column = pGetLayoutColumn(*this, cell.column);
    if (column == nullptr || cell.columnSpan > 1) {
        return;
    }
    String text(cell.outputText);
    if (cell.breakCount > 0) {
        if (context->fileState.htmlLike) {
            text.ReplaceAll("<BR>", " ", 0, 1);
        }
        text.ReplaceAll(context->inlineTags.Complete(InlineTag::BR).GetText(), " ", 0, 1);
    }
    MakePlainCellText(*this, text, kRtfBreaksAsBlanks);
    String word;
    // Blanks in a row give empty fields, which are skipped without ending the loop.
    for (int n = 1; text.GetField(n, ' ', word); ++n) {
        if (word.GetLength() == 0) {
            continue;
        }
        int width = MeasureWithCellFont(*this, cell, word);
        RaiseSeen(*column, width);
        if (width > column->widestWidth) {
            column->widestWidth = width;
            column->widestText = word;
            column->widestRow = cell.row;
        }
    }
}

void PreForm::MeasureCellGutter(TableCell& cell) {
    // The fourth text of a cell is charged to the gutter of the column on its right, so a cell in
    // the last column has nothing to measure.
    ColumnLayout* next = pGetLayoutColumn(*this, cell.column + 1);
    if (pGetLayoutColumn(*this, cell.column) == nullptr || next == nullptr ||
        cell.fourthText.GetLength() == 0) {
        return;
    }
    String text(cell.fourthText);
    if (cell.breakCount > 0) {
        // GetField splits at a single character, so each break tag is first turned into one.
        text.ReplaceAll("<BR>", "\xBF", 0, 1);
    }
    String part;
    for (int n = 1; n <= cell.breakCount + 1 && text.GetField(n, '\xBF', part); ++n) {
        MakePlainCellText(*this, part, kKeepRtfBreaks);
        int width = MeasureWithCellFont(*this, cell, part);
        if (width > next->widestGutterWidth) {
            next->widestGutterWidth = width;
            next->widestGutterText = part;
            next->widestGutterRow = cell.row;
        }
    }
}

void PreForm::MeasureWholeCell(TableCell& cell) {
    ColumnLayout* column = pGetLayoutColumn(*this, cell.column);
    // Cells with breaks were already measured line by line; here the whole text counts as one
    // line.
    if (column == nullptr || cell.breakCount != 0 || cell.rowSpan != 1) {
        return;
    }
    String text(cell.outputText);
    MakePlainCellText(*this, text, kRtfBreaksAsBlanks);
    int width = MeasureWithCellFont(*this, cell, text);
    OfferWidestLine(*this, *column, cell.column, width, text, cell.row);
}

} // namespace vpg
