/*
 * Keeps an ordered list of cells, each held through its own unique_ptr. Growing the list or
 * closing a gap therefore leaves pointers from AddCell or pGetCell good until their own cell is
 * erased.
 */
#include "engine/tables/TableCellList.h"

#include <algorithm>

namespace vpg {

void TableCellList::Append(FC&, PreForm*, std::unique_ptr<TableCell> cell) {
    cells_.push_back(std::move(cell));
}

TableCell* TableCellList::AddCell(FC& fc, PreForm* owner, const LinePosition& where) {
    cells_.push_back(std::make_unique<TableCell>(fc, owner, where, nullptr));
    return cells_.back().get();
}

void TableCellList::Build(FC& fc, PreForm* owner, const LinePosition& where, int count) {
    Clear();
    for (int i = 0; i < count; ++i) {
        AddCell(fc, owner, where);
    }
}

// Both bounds are clamped first. With five cells, RemoveRange(5, 1, 3) erases indexes 2 and 3; a
// range left empty erases nothing.
void TableCellList::RemoveRange(int count, int firstKept, int lastRemoved) {
    int last = std::min({lastRemoved, count - 1, GetCount() - 1});
    int first = std::max(firstKept + 1, 0);
    if (first > last) {
        return;
    }
    cells_.erase(cells_.begin() + first, cells_.begin() + last + 1);
}

void TableCellList::Clear() {
    cells_.clear();
}

TableCell* TableCellList::pGetCell(int index) const {
    if (index < 0 || index >= GetCount()) {
        return nullptr;
    }
    return cells_[index].get();
}

} // namespace vpg
