#include "engine/tables/UserTableWriter.h"

#include "engine/context/Context.h"
#include "engine/tables/CellMeasurement.h"
#include "engine/tables/PreForm.h"
#include "engine/tables/RegionTextConversion.h"
#include "engine/tables/TableLayout.h"
#include "engine/tables/TrailingBlanks.h"
#include "engine/tables/UserTableGrid.h"
#include "output/pdf/PdfDocument.h"
#include "output/pdf/PdfSettings.h"
#include "output/pdf/PdfTypesetter.h"
#include "output/pdf/TextStyle.h"
#include "policies/FC.h"

#include <algorithm>
#include <vector>

namespace vpg {

namespace {

constexpr int kColumnGap = 2;
// The advance of a fixed-pitch character in thousandths of the size.
constexpr int kFixedPitchAdvance = 600;

// The lines of a cell as plain text: its breaks become line ends.
std::vector<String> GetCellLines(PreForm& region, const TableCell& cell) {
    String text(cell.outputText);
    if (region.context != nullptr) {
        const InlineTagTable& tags = region.context->inlineTags;
        if (region.context->fileState.htmlLike) {
            text.ReplaceAll("<BR>", "\n", 0, 0);
        }
        if (region.context->fileState.rtfLike) {
            text.ReplaceAll("\\par ", "\n", 0, 1);
        }
        text.ReplaceAll(tags.Complete(InlineTag::BR).GetText(), "\n", 0, 0);
        text.ReplaceAll(tags.Complete(InlineTag::TU).GetText(), "\n", 0, 0);
        text.ReplaceAll(tags.Complete(InlineTag::TU2).GetText(), "\n", 0, 0);
    }
    MakePlainCellText(region, text, kRemoveRtfBreaks);
    std::vector<String> lines;
    String line;
    for (int n = 1; text.GetField(n, '\n', line); ++n) {
        line.Trim(0, " \t");
        lines.push_back(line);
    }
    while (lines.size() > 1 && lines.back().GetLength() == 0) {
        lines.pop_back();
    }
    return lines;
}

int GetWidestLine(const std::vector<String>& lines) {
    int widest = 0;
    for (const String& line : lines) {
        widest = std::max(widest, line.GetLength());
    }
    return widest;
}

// The widths of the columns and the gaps before them, in characters.
struct ColumnSpace {
    std::vector<int> widths;
    std::vector<int> gaps;
};

// The width in characters of the columns first..first + span - 1.
int GetSpanWidth(const ColumnSpace& space, int first, int span) {
    int width = 0;
    for (int c = first; c < first + span && c <= static_cast<int>(space.widths.size()); ++c) {
        width += space.widths[c - 1] + (c > first ? space.gaps[c - 1] : 0);
    }
    return width;
}

void AppendAligned(String& out, const String& text, int width, int alignment) {
    int room = std::max(width - text.GetLength(), 0);
    int before = alignment == 3 ? room : alignment == 2 ? room / 2 : 0;
    for (int i = 0; i < before; ++i) {
        out.AppendChar(' ');
    }
    out += text;
    for (int i = before; i < room; ++i) {
        out.AppendChar(' ');
    }
}

void AppendBlanks(String& out, int count) {
    for (int i = 0; i < count; ++i) {
        out.AppendChar(' ');
    }
}

struct CellLines {
    TableCell* cell;
    std::vector<String> lines;
};

// The placed cells of the grid with their lines, row by row; rows without
// a placed cell have no line.
std::vector<std::vector<CellLines>> CollectRows(PreForm& region, const UserTableGrid& grid) {
    std::vector<std::vector<CellLines>> rows;
    int row = 0;
    for (const UserTableGrid::Anchor& anchor : grid.GetAnchors()) {
        if (grid.GetCode(anchor.row, anchor.column) != -1) {
            continue;
        }
        if (rows.empty() || anchor.row != row) {
            rows.emplace_back();
            row = anchor.row;
        }
        rows.back().push_back({anchor.cell, GetCellLines(region, *anchor.cell)});
    }
    return rows;
}

// The fixed-pitch characters that a length in points takes at the size the
// table is set at before any fitting (the document's fixed-pitch size), at
// most a line of the page: a column is never given more than the page holds.
int CharactersOf(const PreForm& region, int points) {
    if (points <= 0) {
        return 0;
    }
    int size = PdfSettings().fixedFontSize;
    int page = region.fc->pageWidth.GetValue();
    if (region.pdfTypesetter != nullptr) {
        const PdfDocument& document = region.pdfTypesetter->Settled();
        size = document.GetSettings().fixedFontSize;
        page = document.GetLayout().usableWidth * 1000 / (kFixedPitchAdvance * size);
    }
    const long long advance = static_cast<long long>(size) * kFixedPitchAdvance;
    const long long characters = (points * 1000LL + advance - 1) / advance;
    return static_cast<int>(std::min<long long>(characters, std::max(page, 1)));
}

// The widths that the layout gives the columns (the column details' widths)
// and the gaps before them (at least two blanks, more for a wider gutter),
// in characters.
ColumnSpace GetLayoutSpace(const PreForm& region, int count) {
    ColumnSpace space;
    space.widths.assign(static_cast<size_t>(count), 0);
    space.gaps.assign(static_cast<size_t>(count), kColumnGap);
    const int given = region.layout ? static_cast<int>(region.layout->columns.size()) : 0;
    const int outputType = region.GetOutputType();
    for (int c = 1; c <= count && c <= given; ++c) {
        const ColumnLayout& column = *region.layout->columns[c - 1];
        space.widths[c - 1] = CharactersOf(region, column.GetWidth(outputType));
        space.gaps[c - 1] =
            std::max(kColumnGap, CharactersOf(region, column.GetGutter(outputType)));
    }
    return space;
}

// The columns as wide as the layout makes them, or as their widest cell line
// when that is wider; a spanning cell widens the last column of its span.
ColumnSpace MeasureColumns(const PreForm& region, const std::vector<std::vector<CellLines>>& rows,
                           int count) {
    ColumnSpace space = GetLayoutSpace(region, count);
    for (const auto& row : rows) {
        for (const CellLines& entry : row) {
            if (entry.cell->columnSpan == 1) {
                int& width = space.widths[entry.cell->column - 1];
                width = std::max(width, GetWidestLine(entry.lines));
            }
        }
    }
    for (const auto& row : rows) {
        for (const CellLines& entry : row) {
            int span = std::min(entry.cell->columnSpan, count - entry.cell->column + 1);
            int missing =
                GetWidestLine(entry.lines) - GetSpanWidth(space, entry.cell->column, span);
            if (span > 1 && missing > 0) {
                space.widths[entry.cell->column + span - 2] += missing;
            }
        }
    }
    return space;
}

TextStyle MakeRowStyle(int size) {
    TextStyle style;
    style.statementType = 0;
    style.preformatted = 1;
    style.fontSize = size;
    return style;
}

// One line of the table; in the PDF set at the given size (-1 for the
// document's own fixed-pitch size).
void EmitLine(PreForm& region, const String& text, int size = -1) {
    if (region.pdfOutput) {
        if (region.pdfTypesetter != nullptr) {
            region.pdfTypesetter->AddStatement(MakeRowStyle(size), text.GetText(), 1);
        }
    } else {
        WriteRegionLine(region, text.GetText());
    }
}

} // namespace

void WriteUserTableRows(PreForm& region, const UserTableGrid& grid) {
    std::vector<std::vector<CellLines>> rows = CollectRows(region, grid);
    const ColumnSpace space = MeasureColumns(region, rows, grid.GetColumnCount());
    std::vector<String> output;
    for (const auto& row : rows) {
        size_t height = 0;
        for (const CellLines& entry : row) {
            height = std::max(height, entry.lines.size());
            entry.cell->written = 1;
        }
        for (size_t k = 0; k < height; ++k) {
            String line;
            int next = 1;
            for (const CellLines& entry : row) {
                int column = entry.cell->column;
                for (int skipped = next; skipped < column; ++skipped) {
                    AppendBlanks(line, (skipped > 1 ? space.gaps[skipped - 1] : 0) +
                                           space.widths[skipped - 1]);
                }
                if (column > 1) {
                    AppendBlanks(line, space.gaps[column - 1]);
                }
                int span = std::min(entry.cell->columnSpan, grid.GetColumnCount() - column + 1);
                String text = k < entry.lines.size() ? entry.lines[k] : String();
                AppendAligned(line, text, GetSpanWidth(space, column, span), entry.cell->alignment);
                next = column + span;
            }
            TrimTrailingBlanks(line);
            output.push_back(line);
        }
    }
    int size = -1;
    if (region.pdfOutput && region.pdfTypesetter != nullptr && !output.empty()) {
        int longest = 0;
        for (const String& line : output) {
            longest = std::max(longest, line.GetLength());
        }
        size = region.GetPdfBlockFontSize(longest, 1);
        region.pdfTypesetter->BeginPreformattedBlock(MakeRowStyle(size),
                                                     static_cast<int>(output.size()));
    }
    for (const String& line : output) {
        EmitLine(region, line, size);
    }
}

void WriteLooseTableText(PreForm& region, const TableCell& cell) {
    if (cell.outputText.GetLength() == 0) {
        return;
    }
    for (const String& line : GetCellLines(region, cell)) {
        if (line.GetLength() > 0) {
            EmitLine(region, line);
        }
    }
}

} // namespace vpg
