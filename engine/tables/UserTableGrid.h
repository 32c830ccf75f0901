#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace vpg {

class PreForm;
class TableCell;
class TableCellList;
struct UserRowGroup;

// The largest column + span - 1 of the cells of a tag-built table; -1 for
// an empty list.
int GetLastUserColumn(const TableCellList& cells);

// The places of a tag-built table: rows from the smallest to the largest
// row number of its cells (none below 1), columns 1 to a count. Each place
// knows the first cell of the list (in list order) anchored there, and, once
// the cells are placed, its code: 0 empty, -1 a cell is anchored there, or
// row span + 256 x column span of the cell whose span covers it. Only the
// places that hold a cell or a code are kept, so a table costs what its
// cells do, however its rows and columns multiply.
class UserTableGrid {
public:
    // A place that a cell is anchored at.
    struct Anchor {
        int row;
        int column;
        TableCell* cell;
    };

    UserTableGrid(const TableCellList& cells, int columnCount);

    int GetFirstRow() const { return firstRow_; }
    int GetLastRow() const { return lastRow_; }
    int GetColumnCount() const { return columnCount_; }
    // The places that cells are anchored at, row by row, each row from its
    // first column.
    const std::vector<Anchor>& GetAnchors() const { return anchors_; }
    // The first cell of the list anchored at the place; null when none.
    TableCell* pGetCellAt(int row, int column) const;
    int GetCode(int row, int column) const;
    // Marks the places of the cell's span (clipped to the grid) and its anchor.
    void Place(const TableCell& cell);

private:
    // The key of a place of the grid; -1 outside it.
    std::int64_t KeyOf(int row, int column) const;

    int firstRow_ = 0;
    int lastRow_ = -1;
    int columnCount_ = 0;
    std::vector<Anchor> anchors_;
    std::unordered_map<std::int64_t, TableCell*> anchored_;
    std::unordered_map<std::int64_t, int> codes_;
};

// Places the header cells (header 1) or the data cells (0) of a group in a
// grid, writes the placed rows and reports the cells that were not written.
void PlaceUserTableCells(PreForm& region, UserRowGroup& group, int header);

} // namespace vpg
