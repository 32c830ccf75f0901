/*
 * Turns one source line into the cells of a row. FillRow resets the given cells, then either
 * splits the line at its delimiter or cuts it at the separators found by the column analysis. Each
 * piece gets an alignment and, in output mode, is escaped and converted to the output format. Cuts
 * are kept out of in-line tags, and a cell whose cut would fall inside a word spans on into the
 * next column. The line counts kept here tell AppendLineBreak whether a cell already holds a line.
 */
#include "engine/context/Context.h"
#include "engine/lines/SourceLine.h"
#include "engine/tables/DelimitedField.h"
#include "engine/tables/PreForm.h"
#include "engine/tables/RegionTextConversion.h"
#include "engine/tables/TableLayout.h"
#include "policies/FC.h"

namespace vpg {

void PreForm::ResetRow(TableCellList& cells, int lineIndex) {
    RegionLine* line = pGetLine(lineIndex);
    if (line == nullptr) {
        line = pGetLine(0);
    }
    for (int c = 0; c < cells.GetCount(); ++c) {
        TableCell& cell = *cells.pGetCell(c);
        cell.Clear();
        cell.lineCount = 0;
        RegionColumn* column = pGetColumn(c);
        if (column != nullptr) {
            cell.alignment = column->alignment;
            cell.columnVerticalAlignment = column->verticalAlignment;
        }
        if (line != nullptr) {
            cell.position = line->end;
        }
    }
}

void PreForm::CountRowLine(TableCellList& cells) {
    for (int c = 0; c < cells.GetCount(); ++c) {
        ++cells.pGetCell(c)->lineCount;
    }
}

void PreForm::SetRowLineCount(TableCellList& cells, int count) {
    for (int c = 0; c < cells.GetCount(); ++c) {
        cells.pGetCell(c)->lineCount = count;
    }
}

void PreForm::AppendLineBreak(int parseType, int column) {
    TableCell* cell = row.pGetCell(column);
    // The break goes between lines, so none is due before the first one. The test is on the line
    // count and not on the text, so an empty line still takes up its place. Call this before
    // raising lineCount.
    if (cell == nullptr || parseType == kDryRunParse || cell->lineCount == 0) {
        return;
    }
    if (parseType == kDefinitionListParse) {
        cell->outputText += " ";
    } else if (htmlMarkup) {
        cell->outputText += "<BR>";
    } else if (rtfMarkup) {
        cell->outputText += "\\par ";
    }
}

void PreForm::FillRow(TableCellList& cells, int lineIndex, int mode) {
    if (delimitedTable) {
        FillRowFromDelimitedLine(cells, lineIndex, mode);
    } else {
        FillRowFromColumns(cells, lineIndex, mode);
    }
}

namespace {

int IsBoundaryCharacter(char c) {
    // Characters at which a column may end. The zero character stands for a cut at or beyond the
    // end of the text.
    return c == '\0' || c == ' ' || c == '*' || c == '+' || c == '-' || c == ':' || c == '|';
}

// The spans of a line's text that no cut may divide: each in-line tag
// (with the tags directly after it); out[k] is the end (exclusive) of the
// span that covers position k, or k itself.
void FindTagSpans(PreForm& region, const String& text, std::vector<int>& spanEnd,
                  std::vector<int>& tagStarts) {
    int length = text.GetLength();
    spanEnd.assign(length + 1, 0);
    for (int k = 0; k <= length; ++k) {
        // Outside the tags each position ends at itself, which ProtectedCut reads as free to cut.
        spanEnd[k] = k;
    }
    tagStarts.clear();
    if (region.context == nullptr) {
        return;
    }
    const InlineTagTable& tags = region.context->inlineTags;
    const String& open = tags.OpeningDelimiter();
    const String& close = tags.ClosingDelimiter();
    // The scan moves on by the lengths of the delimiters, so neither may be empty.
    if (open.GetLength() == 0 || close.GetLength() == 0) {
        return;
    }
    int position = 0;
    int groupStart = -1;
    int lastStop = -1;
    while (position < length) {
        int start = -1;
        int end = -1;
        int hasStart = text.Find(position, open.GetText(), start, 1, 0);
        int hasEnd = text.Find(position, close.GetText(), end, 1, 0);
        // A closing delimiter with no opening one before it is reported and stepped over; the scan
        // then goes on behind it.
        if (hasEnd && (!hasStart || end < start)) {
            String message("INFO: Unbalanced tag delimiter inside table cell :\"");
            message += close;
            message += "\"";
            region.AddMessage(message.GetText(), 10);
            position = end + close.GetLength();
            continue;
        }
        // An opening delimiter that is never closed ends the scan, so the rest of the text can be
        // cut anywhere.
        if (!hasStart || !text.Find(start, close.GetText(), end, 1, 0)) {
            return;
        }
        int stop = end + close.GetLength();
        tagStarts.push_back(start);
        // A tag that starts right where the last one stopped joins its group. Tags over 4 to 8 and
        // 9 to 13 give positions 4 to 13 the same end, 14.
        if (start != lastStop) {
            groupStart = start;
        }
        for (int k = groupStart; k < stop; ++k) {
            spanEnd[k] = stop;
        }
        lastStop = stop;
        position = stop;
    }
}

// The cut moved out of a tag: a cut inside one falls at its end.
int ProtectedCut(const std::vector<int>& spanEnd, int cut) {
    if (cut < 0) {
        return 0;
    }
    if (cut >= static_cast<int>(spanEnd.size())) {
        return static_cast<int>(spanEnd.size()) - 1;
    }
    // The character before the cut decides, since a cut right at a tag's start divides nothing.
    // For a tag over 4 to 9, cut 4 stays, while cuts 5 to 9 move to 10.
    if (cut > 0 && spanEnd[cut - 1] > cut) {
        return spanEnd[cut - 1];
    }
    return cut;
}

} // namespace

void PreForm::FillRowFromColumns(TableCellList& cells, int lineIndex, int mode) {
    ResetRow(cells, lineIndex);
    CountRowLine(cells);
    RegionLine* line = pGetLine(lineIndex);
    if (line == nullptr || columnCount == 0) {
        return;
    }
    String text(line->rawText.GetText());
    text.ExpandTabs(fc->tabSize.GetValue());
    // The common indent is dropped after tabs are expanded, since it is counted in columns. Lines
    // shorter than the indent are left as they are.
    if (minimumIndent > 0 && text.GetLength() >= minimumIndent) {
        text.KeepFrom(minimumIndent);
    }
    std::vector<int> spanEnd;
    std::vector<int> tagStarts;
    FindTagSpans(*this, text, spanEnd, tagStarts);
    for (int tagStart : tagStarts) {
        String tag;
        int tagEnd = -1;
        text.Find(tagStart, context->inlineTags.ClosingDelimiter().GetText(), tagEnd, 1, 0);
        tag.AssignSubstring(text.GetText(), tagStart,
                            tagEnd + context->inlineTags.ClosingLength() - tagStart);
        // The tag is a copy and its expansion is thrown away; the call matters for its effects on
        // the region, and the line keeps the tag.
        ExpandTagForEffects(*this, tag);
    }
    int length = text.GetLength();
    const char* p = text.GetText();
    int zeroWidth = layout && layout->columnBoundariesHaveZeroWidth.GetValue();
    int start = 0;
    int i = 0;
    // Cells after the one that took the last column stay empty.
    for (int d = 0; d < columnCount && d < cells.GetCount() && i < columnCount; ++d) {
        // After a spanning cell the cells fall behind the columns: cell d
        // begins at column first.
        const int first = i;
        int cut = length;
        for (;;) {
            cut = ProtectedCut(spanEnd, columns[i]->separator);
            if (cut > length) {
                cut = length;
            }
            char atCut = cut < length ? p[cut] : '\0';
            // A cut on any other character means that the text runs across the boundary, so the
            // cell takes the next column too. With separators at 10 and 20, a letter at 10 and a
            // blank at 20, the cell gets columnSpan 2 and the next cell begins at column 2. The
            // last column has nothing to run into and is always accepted.
            if (d < columnCount - 1 && i < columnCount - 1 && !zeroWidth &&
                !IsBoundaryCharacter(atCut)) {
                ++i;
                continue;
            }
            break;
        }
        TableCell& cell = *cells.pGetCell(d);
        cell.columnSpan = i - first + 1;
        // After a cut at the end of the text, start lies one past it; the cell is then empty.
        int from = start < length ? start : length;
        // The last column takes the rest of the line, even beyond its separator.
        int to = i == columnCount - 1 ? length : cut;
        if (to < from) {
            to = from;
        }
        while (from < to && p[from] == '|') {
            ++from;
        }
        while (to > from && p[to - 1] == '|') {
            --to;
        }
        String cellText;
        cellText.AssignSubstring(p, from, to - from);
        int previousEnd = first > 0 ? columns[first - 1]->end : -1;
        int separator = columns[i]->separator;
        cell.alignment =
            DetectCellAlignment(cell, *this, first, separator - 1 - previousEnd, cellText, 0);
        cell.columnVerticalAlignment = 0;
        cellText.Trim(0, " \t");
        if (mode == kOutputMode) {
            ConvertCellText(cell, cellText, from, to);
        }
        cell.outputText += cellText;
        int reached = cut;
        int columnEnd = columns[i]->end;
        // Boundary characters behind the cut are skipped up to the column's end. With the cut at
        // 10, end 12 and blanks from 10 to 12, the next cell starts at 13. With zero-width
        // boundaries the character at the cut is not used up.
        while (reached + 1 < length && reached + 1 <= columnEnd &&
               IsBoundaryCharacter(p[reached + 1]) && p[reached + 1] != '\0') {
            ++reached;
        }
        start = zeroWidth ? reached : reached + 1;
        ++i;
    }
}

void PreForm::ConvertCellText(TableCell& cell, String& cellText, int from, int to) {
    SourceLine work;
    // Escaping comes first, so it works on the source text and not on what the later steps put in.
    // Positions from and to refer to the line after tab expansion and removal of the indent.
    EscapeRegionText(*this, cellText);
    ConvertRegionText(*this, work, cellText, cell.position, 1, ConvertsReferences(*this),
                      ConvertsEmphasis(*this), 0);
    ApplyCellLinks(*this, cell.position, cellText, from, to);
    if (cellText.GetLength() == 0 && htmlMarkup) {
        cellText = "&nbsp;";
    }
}

void PreForm::FillRowFromDelimitedLine(TableCellList& cells, int lineIndex, int mode) {
    ResetRow(cells, lineIndex);
    CountRowLine(cells);
    RegionLine* line = pGetLine(lineIndex);
    if (line == nullptr) {
        return;
    }
    // Unlike in FillRowFromColumns, tabs are not expanded, since a tab may itself be the
    // delimiter.
    const String text(line->rawText.GetText());
    int position = 0;
    String field;
    SourceLine work;
    for (int k = 0;; ++k) {
        // Comma data goes through its own field reader; other delimiters are split by the plain
        // tokeniser.
        int found = delimiter == ',' ? NextDelimitedField(position, text, delimiter, field)
                                     : text.NextToken(&position, delimiter, field);
        if (!found) {
            break;
        }
        TableCell* cell = cells.pGetCell(k);
        // Fields beyond the last cell are read but dropped, and cells beyond the last field stay
        // as ResetRow left them.
        if (cell == nullptr) {
            continue;
        }
        cell->columnSpan = 1;
        cell->outputText = field;
        cell->UnquoteText();
        if (mode == kOutputMode) {
            EscapeRegionText(*this, cell->outputText);
            ConvertRegionText(*this, work, cell->outputText, line->start, 1,
                              ConvertsReferences(*this), ConvertsEmphasis(*this), 0);
            if (rtfMarkup) {
                cell->outputText.CollapseBlanks();
            }
            if (cell->outputText.GetLength() == 0 && htmlMarkup) {
                cell->outputText = "&nbsp;";
            }
        }
        cell->alignment = DetectCellAlignment(*cell, *this, k, 0, cell->outputText, 0);
        cell->columnVerticalAlignment = 0;
        cell->outputText.Trim(0, " \t");
    }
}

} // namespace vpg
