/*
 * Reduces the columns of an analysed region by joining neighbours that do not stand on their own.
 * MergeAnalysedColumns analyses, merges and analyses again until a round changes nothing. The
 * column vector, columnCount and the cells of the shared row have to shrink together, which the
 * two merge methods see to.
 */
#include "engine/tables/PreForm.h"
#include "engine/tables/TableLayout.h"

namespace vpg {

void PreForm::MergeAnalysedColumns(int& mergeCount) {
    int sparse = layout->expectSparseTables.GetValue();
    int mergingFactor = layout->columnMergingFactor.GetValue();
    int merged = 1;
    // Fixed columns rule out each kind of merge, so the loop then ends after one analysis.
    while (merged) {
        merged = 0;
        AnalyseColumns();
        if (!separatorColumns && !columnsFixed && !sparse && columnCount >= 2 &&
            columns[columnCount - 1]->mostlyEmpty) {
            MergeLastColumn();
            ++mergeCount;
            merged = 1;
        }
        // Below a factor of 5 only an empty last column is merged; the loop test then decides on
        // another round.
        if (mergingFactor < 5 || separatorColumns) {
            continue;
        }
        if (!columnsFixed && !merged) {
            for (int i = 0; i + 1 < columnCount; ++i) {
                if (columns[i]->span > 1) {
                    MergeColumns(i, i + 1);
                    ++mergeCount;
                    merged = 1;
                }
            }
        }
        if (!columnsFixed && !sparse && !merged && columnCount > 3) {
            // The first column and the last two are never picked. With 5 columns, only 1 and 2 are
            // looked at.
            for (int i = 1; i < columnCount - 2; ++i) {
                if (columns[i]->mostlyEmpty) {
                    MergeColumns(i - 1, i);
                    // The count starts afresh, so it covers only the last-column and span merges
                    // made after this one.
                    mergeCount = 0;
                    merged = 1;
                    break;
                }
            }
        }
        if (isBlankLineSeparated && !columnsFixed && !merged && MergeSpansOfSeparatedRows()) {
            mergeCount = 0;
            merged = 1;
        }
    }
}

int PreForm::MergeSpansOfSeparatedRows() {
    for (int i = ignoredHeaderLines; i < lineCount; ++i) {
        // The region's edges count as blank, so a line standing alone is passed over.
        int blankBefore = i == 0 || lines[i - 1]->blankFlag;
        int blankAfter = i + 1 >= lineCount || lines[i + 1]->blankFlag;
        if (blankBefore && blankAfter) {
            continue;
        }
        FillRow(row, i, kOutputMode);
        for (int j = 0; j < columnCount - 2; ++j) {
            TableCell* cell = row.pGetCell(j);
            if (cell != nullptr && cell->columnSpan > 1 &&
                (!columns[j]->numeric || !columns[j + 1]->numeric)) {
                MergeColumns(j, j + 1);
                // One merge per call, since the filled row no longer matches the columns
                // afterwards.
                return 1;
            }
        }
    }
    return 0;
}

void PreForm::MergeLastColumn() {
    if (columnCount <= 1) {
        if (columnCount == 1) {
            columns[0]->mostlyEmpty = 0;
        }
        return;
    }
    RegionColumn& last = *columns[columnCount - 1];
    RegionColumn& previous = *columns[columnCount - 2];
    // The values are copied before pop_back drops the column they come from.
    previous.end = last.end;
    previous.separator = last.separator;
    previous.weight = last.weight;
    previous.width += last.width;
    previous.span = 1;
    columns.pop_back();
    --columnCount;
    RebuildRow();
}

void PreForm::MergeColumns(int first, int last) {
    if (first < 0 || first >= columnCount) {
        return;
    }
    RegionColumn& kept = *columns[first];
    if (last >= columnCount || first >= last) {
        kept.span = 1;
        return;
    }
    kept.end = columns[last]->end;
    kept.separator = columns[last]->separator;
    kept.weight = columns[last]->weight;
    for (int k = first + 1; k <= last; ++k) {
        kept.width += columns[k]->width;
    }
    // Each column taken in uses up one of the span: 3 becomes 2 after one neighbour, and it stays
    // at 1 or more.
    kept.span -= last - first;
    if (kept.span < 1) {
        kept.span = 1;
    }
    columns.erase(columns.begin() + first + 1, columns.begin() + last + 1);
    // RemoveRange is given the old column count, so it runs before the subtraction.
    row.RemoveRange(columnCount, first, last);
    columnCount -= last - first;
}

} // namespace vpg
