#pragma once

#include "engine/tables/TableCell.h"

#include <memory>
#include <vector>

namespace vpg {

// A row or a group of table cells; the list owns its cells.
class TableCellList {
public:
    TableCellList() = default;
    TableCellList(const TableCellList&) = delete;
    TableCellList& operator=(const TableCellList&) = delete;

    // Adds an existing cell at the end; the list owns it from then on.
    void Append(FC& fc, PreForm* owner, std::unique_ptr<TableCell> cell);
    // A new cell of that position (the default cell font) at the end.
    TableCell* AddCell(FC& fc, PreForm* owner, const LinePosition& where);
    // Clears the list and fills it with count new cells of that position.
    void Build(FC& fc, PreForm* owner, const LinePosition& where, int count);
    // Deletes the cells after index firstKept up to and including index
    // lastRemoved and closes the gap.
    void RemoveRange(int count, int firstKept, int lastRemoved);
    // Deletes every cell.
    void Clear();

    int GetCount() const { return static_cast<int>(cells_.size()); }
    // The cell at a 0-based index; null outside the list.
    TableCell* pGetCell(int index) const;

private:
    std::vector<std::unique_ptr<TableCell>> cells_;
};

} // namespace vpg
