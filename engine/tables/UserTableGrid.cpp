#include "engine/tables/UserTableGrid.h"

#include "engine/tables/PreForm.h"
#include "engine/tables/TableLayout.h"
#include "engine/tables/UserTableWriter.h"

#include <algorithm>

namespace vpg {

int GetLastUserColumn(const TableCellList& cells) {
    int last = -1;
    for (int i = 0; i < cells.GetCount(); ++i) {
        const TableCell& cell = *cells.pGetCell(i);
        last = std::max(last, cell.column + cell.columnSpan - 1);
    }
    return last;
}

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
    if (firstRow_ < 1) {
        firstRow_ = 1;
    }
    int rows = lastRow_ >= firstRow_ ? lastRow_ - firstRow_ + 1 : 0;
    anchored_.assign(static_cast<size_t>(rows) * columnCount_, nullptr);
    codes_.assign(anchored_.size(), 0);
    for (int i = 0; i < cells.GetCount(); ++i) {
        TableCell* cell = cells.pGetCell(i);
        int index = IndexOf(cell->row, cell->column);
        if (index >= 0 && anchored_[index] == nullptr) {
            anchored_[index] = cell;
        }
    }
}

int UserTableGrid::IndexOf(int row, int column) const {
    if (row < firstRow_ || row > lastRow_ || column < 1 || column > columnCount_) {
        return -1;
    }
    return (row - firstRow_) * columnCount_ + column - 1;
}

TableCell* UserTableGrid::pGetCellAt(int row, int column) const {
    int index = IndexOf(row, column);
    return index >= 0 ? anchored_[index] : nullptr;
}

int UserTableGrid::GetCode(int row, int column) const {
    int index = IndexOf(row, column);
    return index >= 0 ? codes_[index] : 0;
}

void UserTableGrid::Place(const TableCell& cell) {
    int code = cell.rowSpan + 256 * cell.columnSpan;
    for (int r = cell.row; r < cell.row + cell.rowSpan; ++r) {
        for (int c = cell.column; c < cell.column + cell.columnSpan; ++c) {
            int index = IndexOf(r, c);
            if (index >= 0) {
                codes_[index] = code;
            }
        }
    }
    int anchor = IndexOf(cell.row, cell.column);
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

void PlaceUserTableCells(PreForm& region, UserRowGroup& group, int header) {
    TableCellList& cells = header ? group.headerCells : group.dataCells;
    if (cells.GetCount() == 0) {
        return;
    }
    if (!HasAnyText(cells)) {
        String text("WARNING: Empty data section detected - discarding (");
        text += cells.GetCount();
        text += " cells)";
        region.AddMessage(text.GetText(), 10);
        return;
    }
    int lastColumn = GetLastUserColumn(cells);
    int expected = region.layout ? static_cast<int>(region.layout->columns.size()) : 0;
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
    for (int r = 1; r <= grid.GetLastRow(); ++r) {
        for (int c = 1; c <= grid.GetColumnCount(); ++c) {
            TableCell* cell = grid.pGetCellAt(r, c);
            if (cell == nullptr) {
                continue;
            }
            if (grid.GetCode(r, c) > 0 && region.tagErrorReporting) {
                String text("ERROR: Data overlap at cell (");
                text += r;
                text += ",";
                text += c;
                text += ")";
                region.AddMessage(text.GetText(), 10);
            }
            grid.Place(*cell);
        }
    }
    WriteUserTableRows(region, grid);
    if (region.tagErrorReporting) {
        ReportUnwrittenCells(region, cells);
    }
}

} // namespace vpg
