#pragma once

namespace vpg {

class PreForm;
class TableCell;
class UserTableGrid;

// Writes the placed rows of a tag-built table as fixed-pitch text: one
// output line per line of its tallest cell, each cell's lines aligned in
// the width of the columns it spans, columns two blanks apart. In PDF
// output the rows form one pre-formatted block. Every cell written is
// marked so.
void WriteUserTableRows(PreForm& region, const UserTableGrid& grid);

// Writes text of a tag-built table that lies in no cell (the text before
// its first cell, or the text moved to its end), one line per break.
void WriteLooseTableText(PreForm& region, const TableCell& cell);

} // namespace vpg
