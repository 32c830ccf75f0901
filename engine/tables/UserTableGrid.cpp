/*
 * Arranges the cells of a tag-built table on a sparse grid and hands it to the row writer. The
 * constructor fixes the bounds and sorts the anchors; placing the cells in that order then fills
 * in the codes, which the overlap check reads as it goes and the writer reads afterwards. The
 * written flag of each cell is cleared before writing and shows at the end which cells were left
 * out.
 */
#include "engine/tables/UserTableGrid.h"

#include "engine/tables/PreForm.h"
#include "engine/tables/TableLayout.h"
#include "engine/tables/UserTableWriter.h"

#include <algorithm>

namespace vpg {

// A cell at column 2 with span 3 reaches column 4.
int GetLastUserColumn(const TableCellList& cells) {
    int last = -1;
    for (int i = 0; i < cells.GetCount(); ++i) {
        const TableCell& cell = *cells.pGetCell(i);
        last = std::max(last, cell.column + cell.columnSpan - 1);
    }
    return last;
}

// The row bounds come first because KeyOf depends on them. An empty list leaves the last row at
// -1, so no place is inside the grid.
UserTableGrid::UserTableGrid(const TableCellList& cells, int columnCount)
    : columnCount_(std::max(columnCount, 0)) {
    for (int i = 0; i < cells.GetCount(); ++i) {
        const TableCell& cell = *cells.pGetCell(i);
        if (i == 0 || cell.row < firstRow_) {
            firstRow_ = cell.row;
        }
        if (i == 0 || cell.row > lastRow_) {
            lastRow_ = cell.row;
        }
    }
    // Cells in rows below 1 now fall outside the grid and get no anchor, even if their span
    // reaches row 1.
    if (firstRow_ < 1) {
        firstRow_ = 1;
    }
    for (int i = 0; i < cells.GetCount(); ++i) {
        TableCell* cell = cells.pGetCell(i);
        const std::int64_t key = KeyOf(cell->row, cell->column);
        // emplace refuses a key already present, so a second cell at the same place is not
        // anchored and will not be written.
        if (key >= 0 && anchored_.emplace(key, cell).second) {
            anchors_.push_back({cell->row, cell->column, cell});
        }
    }
    std::sort(anchors_.begin(), anchors_.end(), [](const Anchor& a, const Anchor& b) {
        return a.row != b.row ? a.row < b.row : a.column < b.column;
    });
}

// Packs the row offset into the high half and the column offset into the low half. With first row
// 3, row 5 and column 4 give 2 * 2^32 + 3. Real keys are never negative, so looking up -1 finds
// nothing.
std::int64_t UserTableGrid::KeyOf(int row, int column) const {
    if (row < firstRow_ || row > lastRow_ || column < 1 || column > columnCount_) {
        return -1;
    }
    return (static_cast<std::int64_t>(row - firstRow_) << 32) + column - 1;
}

TableCell* UserTableGrid::pGetCellAt(int row, int column) const {
    const auto found = anchored_.find(KeyOf(row, column));
    return found != anchored_.end() ? found->second : nullptr;
}

int UserTableGrid::GetCode(int row, int column) const {
    const auto found = codes_.find(KeyOf(row, column));
    return found != codes_.end() ? found->second : 0;
}

void UserTableGrid::Place(const TableCell& cell) {
    // Row span 2 and column span 3 give 2 + 256 * 3 = 770.
    int code = cell.rowSpan + 256 * cell.columnSpan;
    const int lastRow = std::min(cell.row + cell.rowSpan - 1, lastRow_);
    const int lastColumn = std::min(cell.column + cell.columnSpan - 1, columnCount_);
    for (int r = std::max(cell.row, firstRow_); r <= lastRow; ++r) {
        for (int c = std::max(cell.column, 1); c <= lastColumn; ++c) {
            codes_[KeyOf(r, c)] = code;
        }
    }
    // Done after the loops, which also gave the anchor's own place the span code.
    const std::int64_t anchor = KeyOf(cell.row, cell.column);
    if (anchor >= 0) {
        codes_[anchor] = -1;
    }
}

namespace {

int HasAnyText(const TableCellList& cells) {
    for (int i = 0; i < cells.GetCount(); ++i) {
        if (cells.pGetCell(i)->outputText.GetLength() > 0) {
            return 1;
        }
    }
    return 0;
}

void ReportUnwrittenCells(PreForm& region, const TableCellList& cells) {
    for (int i = 0; i < cells.GetCount(); ++i) {
        const TableCell& cell = *cells.pGetCell(i);
        if (cell.written) {
            continue;
        }
        String text("PROGRAM ERROR: Failed to output cell at (");
        text += cell.row;
        text += ",";
        text += cell.column;
        text += ").\n                Text = \"";
        text += cell.outputText;
        text += "\"";
        region.AddMessage(text.GetText(), 10);
    }
}

} // namespace

// Runs the whole sequence for one section: early exits, column count, grid, placement, writing,
// report.
void PlaceUserTableCells(PreForm& region, UserRowGroup& group, int header) {
    TableCellList& cells = header ? group.headerCells : group.dataCells;
    if (cells.GetCount() == 0) {
        return;
    }
    // A section without any text is dropped whole, before any cell is placed.
    if (!HasAnyText(cells)) {
        String text("WARNING: Empty data section detected - discarding (");
        text += cells.GetCount();
        text += " cells)";
        region.AddMessage(text.GetText(), 10);
        return;
    }
    int lastColumn = GetLastUserColumn(cells);
    int expected = region.layout ? static_cast<int>(region.layout->columns.size()) : 0;
    // The grid takes the larger of the data's and the layout's column counts: data reaching column
    // 5 under a 3-column layout keeps 5.
    int columns = lastColumn;
    if (lastColumn < expected) {
        String text("WARNING: Only found data for ");
        text += lastColumn;
        text += " of the expected ";
        text += expected;
        text += " columns";
        region.AddMessage(text.GetText(), 10);
        columns = expected;
    }
    int smallest = cells.pGetCell(0)->row;
    for (int i = 1; i < cells.GetCount(); ++i) {
        smallest = std::min(smallest, cells.pGetCell(i)->row);
    }
    // Only the message depends on the reporting flag; the grid leaves these rows out either way.
    if (smallest < 1 && region.tagErrorReporting) {
        String text("WARNING: Negative row numbers ");
        text += smallest;
        text += ":0 will be discarded!!";
        region.AddMessage(text.GetText(), 10);
    }
    for (int i = 0; i < cells.GetCount(); ++i) {
        cells.pGetCell(i)->written = 0;
    }
    UserTableGrid grid(cells, columns);
    // A span reaches only places to the right of or below its anchor, so in sorted order no cell
    // overwrites the -1 of an earlier one.
    for (const UserTableGrid::Anchor& anchor : grid.GetAnchors()) {
        // A positive code means that the span of an earlier cell covers this anchor. The cell is
        // still placed, and its -1 replaces that code.
        if (grid.GetCode(anchor.row, anchor.column) > 0 && region.tagErrorReporting) {
            String text("ERROR: Data overlap at cell (");
            text += anchor.row;
            text += ",";
            text += anchor.column;
            text += ")";
            region.AddMessage(text.GetText(), 10);
        }
        grid.Place(*anchor.cell);
    }
    WriteUserTableRows(region, grid);
    // Catches cells that never got an anchor, such as duplicates and those in rows below 1.
    if (region.tagErrorReporting) {
        ReportUnwrittenCells(region, cells);
    }
}

} // namespace vpg
