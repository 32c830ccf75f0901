/*
 * Walks through a region line by line and gathers the lines into table rows. ParseTable builds two
 * rows of cells: lineRow holds the line just read, and row collects the lines that belong together
 * until a blank line, a rule or a change of shape ends it. BeginParse must run first, since its
 * header and ruled-row findings steer how blank and rule lines are taken. The same walk serves as
 * a dry run, which only tests whether the region can be a definition list.
 */
#include "engine/context/Context.h"
#include "engine/tables/PreForm.h"
#include "engine/tables/TableDefinition.h"
#include "engine/tables/TableLayout.h"
#include "policies/FC.h"

namespace vpg {

namespace {

void ReportUnsupportedParseType(PreForm& region, int parseType) {
    String text("UNSUPPORTED CASE: Parse type ");
    text += parseType;
    region.AddMessage(text.GetText(), 10);
}

int IsRuleLineAt(const PreForm& region, int index) {
    RegionLine* line = region.pGetLine(index);
    return line != nullptr && line->ruleFlag;
}

// The rule lines say that the region starts with a header.
int FindHeader(PreForm& region) {
    // Header rows given in the layout settle the matter before any rule is looked at.
    if (region.layout && region.layout->headerRows.GetValue() > 0) {
        return 1;
    }
    int rules = region.ruleLines;
    int count = region.lineCount;
    int first = region.firstRuleLine;
    int second = region.secondRuleLine;
    int last = region.lastRuleLine;
    // One heading, a rule and one line below it; the next test asks for two lines below and would
    // miss this.
    if (rules == 1 && first == 1 && count == 3) {
        return 1;
    }
    // The rule must be among the first four lines with at least two lines under it. In 10 lines, a
    // rule at 2 passes and one at 4 does not.
    if (rules == 1 && first < 4 && first < count - 2) {
        return 1;
    }
    // The same, with a second rule closing the table on the last line.
    if (rules == 2 && first < 4 && first < count - 2 && last == count - 1) {
        return 1;
    }
    // Rules above the heading, below it and at the very end: the second one now divides off the
    // header.
    if (rules == 3 && second < 4 && second < count - 2 && last == count - 1) {
        return 1;
    }
    if (rules != 3) {
        return 0;
    }
    int top = IsRuleLineAt(region, 0) || IsRuleLineAt(region, 1);
    int middle = -1;
    for (int i = 2; i <= 4; ++i) {
        if (IsRuleLineAt(region, i)) {
            // The last match wins, so rules at both 2 and 3 give 3.
            middle = i;
        }
    }
    int bottom = IsRuleLineAt(region, count - 1) || IsRuleLineAt(region, count - 2);
    if (top && middle >= 0 && bottom) {
        // SetHeaderRows reads firstRuleLine, so the rule below the heading takes the place of the
        // one above it. In 10 lines with rules at 1, 4 and 8 it becomes 4, and so do the header
        // rows.
        region.firstRuleLine = middle;
        return 1;
    }
    return 0;
}

} // namespace

void PreForm::BeginParse(int parseType) {
    headerFound = 0;
    ruledRows = 0;
    if (parseType > kIndentedBlockParse || parseType < 0) {
        ReportUnsupportedParseType(*this, parseType);
        return;
    }
    if (parseType == kDryRunParse) {
        if (columnCount != 2 || columns[0]->mostlyEmpty) {
            // A dry run can only take the mark away, here or in FlushRow. It has to be set before
            // the run, and it lasts only if there are two columns with a first one that is mostly
            // filled.
            isDefinitionList = 0;
        }
        return;
    }
    headerFound = FindHeader(*this);
    if (parseType == kDefinitionListParse) {
        return;
    }
    int keepLines = definition && definition->keepOriginalTableLinesInOutput.GetValue();
    // With 12 lines, of which 2 are ignored, 3 blank and 1 a rule, 6 data lines remain.
    int dataLines = lineCount - ignoredHeaderLines - policyLines - blankLines - ruleLines;
    if (definition && definition->borderSize.IsSet()) {
        // A border size in the definition overrides whatever the lines suggest.
        ruledRows = definition->borderSize.GetValue() > 0;
    } else if (headerFound && lineCount >= 4 && !keepLines) {
        ruledRows = 1;
    } else if (ruleLines > 1 || firstRuleLine > 3 || dataLines < 4 ||
               (columnCount == 2 && columns[0]->mostlyEmpty)) {
        ruledRows = 0;
    } else {
        ruledRows = !keepLines;
    }
}

void PreForm::ParseTable(int parseType) {
    BeginParse(parseType);
    TableCellList lineRow;
    // An empty region has no first line to take a position from.
    LinePosition where = lineCount > 0 ? lines[0]->end : LinePosition();
    row.Build(*fc, this, where, columnCount);
    lineRow.Build(*fc, this, where, columnCount);
    if (headerFound) {
        SetHeaderRows();
    }
    if (parseType != kDryRunParse && definition && definition->columnHeaders.IsSet()) {
        WriteColumnHeaderRow(parseType);
    }
    leadingBlankRows = 0;
    int lastFlushed = -1;
    int textSeen = 0;
    for (int i = 0; i < lineCount; ++i) {
        ParseRegionLine(parseType, i, lineRow, lastFlushed, textSeen);
        // Clears lineRow for the line to come. After the last line the index is one too high,
        // which ResetRow allows for.
        ResetRow(lineRow, i + 1);
    }
    // Lines after the last flush still wait in row. With 6 lines and lastFlushed at 5 nothing is
    // left.
    if (lineCount != lastFlushed + 1) {
        FlushRow(parseType, lastFlushed + 1);
        ResetRow(row, lastFlushed + 1);
    }
    EndParse(parseType);
    row.Clear();
}

void PreForm::SetHeaderRows() {
    int layoutRows = layout ? layout->headerRows.GetValue() : 0;
    if (layoutRows > 0) {
        headerRows = layoutRows;
    } else if (firstRuleLine == 0) {
        headerRows = secondRuleLine;
    } else {
        // A rule found only on the last line closes the table and marks no header.
        headerRows = firstRuleLine == lineCount - 1 ? 0 : firstRuleLine;
    }
    // A header of more than half the lines is not believed, not even one from the layout: 6 of 10
    // becomes 0, while 5 stays.
    if (headerRows > lineCount / 2) {
        headerRows = 0;
    }
    if (layout && layout->headerCols.GetValue() > 0) {
        headerColumns = layout->headerCols.GetValue();
    }
}

void PreForm::WriteColumnHeaderRow(int parseType) {
    int given = static_cast<int>(definition->columns.size());
    for (int c = 0; c < row.GetCount(); ++c) {
        TableCell& cell = *row.pGetCell(c);
        String header;
        // Columns beyond those in the definition get an empty heading, so the row still has all
        // its cells.
        if (c < given) {
            header = definition->columns[c]->header;
        }
        if (htmlMarkup) {
            // The search is for a backslash followed by the letter n, as typed in the header text,
            // not for a line feed.
            header.ReplaceAll("\\n", "<BR>", 0, 1);
            if (header.GetLength() == 0) {
                header = "&nbsp;";
            }
        } else if (rtfMarkup) {
            header.ReplaceAll("\\n", "\\par", 0, 1);
        }
        cell.outputText = header;
        cell.headerCell = 1;
        cell.columnSpan = 1;
        cell.alignment = 2;
        cell.columnVerticalAlignment = 2;
        cell.lineCount = 1;
    }
    FlushRow(parseType, 0);
}

// Argument flushAt is the last line of the row that ends; restartAt gives the position of the row
// that begins.
void PreForm::FlushAndRestart(int parseType, int flushAt, int restartAt) {
    FlushRow(parseType, flushAt);
    ResetRow(row, restartAt);
}

void PreForm::CopyRowFrom(TableCellList& lineRow, int wrapInBraces) {
    for (int c = 0; c < row.GetCount() && c < lineRow.GetCount(); ++c) {
        TableCell& cell = *row.pGetCell(c);
        // Replaces whatever row held, so the earlier row has to be flushed before this.
        cell.CopyFrom(*lineRow.pGetCell(c));
        if (wrapInBraces) {
            cell.outputText.Insert(0, "{");
            cell.outputText += "}";
        }
        cell.lineCount = 1;
    }
}

void PreForm::ParseRegionLine(int parseType, int i, TableCellList& lineRow, int& lastFlushed,
                              int& textSeen) {
    RegionLine& line = *lines[i];
    if (line.type == kPolicyLineType) {
        // The range test relies on the order of the parse type constants. A policy line adds
        // nothing to any row, and a dry run passes over it.
        if (parseType >= kTableParse && parseType <= kIndentedBlockParse) {
            ApplyPolicyLine(i);
        } else if (parseType != kDryRunParse) {
            fc->Message("UNSUPPORTED CASE: Policy line inside ParseTable", 10);
        }
        return;
    }
    FillRow(lineRow, i, kOutputMode);
    int keepLines = definition && definition->keepOriginalTableLinesInOutput.GetValue();
    int separateRows = definition && definition->outputTableDataAsSeparateRows.GetValue();
    // Line headerRows itself is usually the rule under the header. With 2 header rows and one
    // leading blank line, lines from index 4 on count as past it.
    int pastHeader = i > headerRows + leadingBlankRows;
    // An indented block stays a single row: each line is added to the same cells, and nothing is
    // flushed before the end.
    if (parseType == kIndentedBlockParse) {
        for (int c = 0; c < row.GetCount(); ++c) {
            TableCell& cell = *row.pGetCell(c);
            TableCell& lineCell = *lineRow.pGetCell(c);
            AppendLineBreak(parseType, c);
            if (lineCell.outputText.GetLength() > 0) {
                cell.outputText += line.ruleFlag && c > 0 ? "<HR NOSHADE>" : lineCell.outputText;
            }
            ++cell.lineCount;
        }
    } else if (line.blankFlag) {
        // Only blank lines above the first other line are counted; they shift where the header
        // ends.
        if (!textSeen) {
            ++leadingBlankRows;
        }
        // In a ruled table a blank line does not end the row but becomes a line break in each
        // cell.
        if (isBlankLineSeparated || !ruledRows) {
            FlushAndRestart(parseType, i - 1, i);
            lastFlushed = i - 1;
        } else {
            for (int c = 0; c < row.GetCount(); ++c) {
                AppendLineBreak(parseType, c);
                if (parseType != kDryRunParse || lineRow.pGetCell(c)->outputText.GetLength() > 0) {
                    ++row.pGetCell(c)->lineCount;
                }
            }
        }
    } else if (line.ruleFlag) {
        ParseRuleLine(parseType, i, lineRow, lastFlushed, keepLines);
    } else if (isBlankLineSeparated) {
        ParseSeparatedLine(parseType, i, lineRow, pastHeader && (delimitedTable || separateRows));
    } else if (RowSpansColumns(lineRow)) {
        FlushRow(parseType, i - 1);
        CopyRowFrom(lineRow, 0);
        FlushAndRestart(parseType, i, i + 1);
        lastFlushed = i;
    } else if (!delimitedTable && line.filledCells == 1) {
        TableCell* cell = row.pGetCell(line.firstFilledCell);
        TableCell* lineCell = lineRow.pGetCell(line.firstFilledCell);
        if (cell != nullptr && lineCell != nullptr) {
            AppendLineBreak(parseType, line.firstFilledCell);
            cell->outputText += lineCell->outputText;
            ++cell->lineCount;
        }
    } else if (!delimitedTable && line.allButLastEmpty && line.lastEmpty) {
        FlushAndRestart(parseType, i - 1, i);
        lastFlushed = i;
    } else if (pastHeader && (delimitedTable || separateRows)) {
        FlushRow(parseType, i - 1);
        CopyRowFrom(lineRow, rtfMarkup);
        // The line just copied is still waiting in row, so only the lines before it count as
        // flushed.
        lastFlushed = i - 1;
    } else {
        AddLineToRow(lineRow);
    }
    textSeen = textSeen || !line.blankFlag;
}

int PreForm::RowSpansColumns(TableCellList& lineRow) const {
    // The last cell is left out, as it has no column to its right to span.
    for (int c = 0; c + 1 < lineRow.GetCount(); ++c) {
        if (lineRow.pGetCell(c)->columnSpan > 1) {
            return 1;
        }
    }
    return 0;
}

void PreForm::AddLineToRow(TableCellList& lineRow) {
    for (int c = 0; c < row.GetCount() && c < lineRow.GetCount(); ++c) {
        TableCell& cell = *row.pGetCell(c);
        // The break depends on text already being there and not on lineCount as in
        // AppendLineBreak, so leading empty lines leave no breaks.
        if (cell.outputText.GetLength() > 0) {
            cell.outputText += htmlMarkup ? "<br>" : rtfMarkup ? "\\par" : " ";
        }
        if (rtfMarkup) {
            // Each line becomes an RTF group, which keeps its character formatting from running on
            // into the next line.
            cell.outputText += "{";
        }
        cell.outputText += lineRow.pGetCell(c)->outputText;
        if (rtfMarkup) {
            cell.outputText += "}";
        }
        ++cell.lineCount;
    }
}

void PreForm::ParseRuleLine(int parseType, int i, TableCellList& lineRow, int& lastFlushed,
                            int keepLines) {
    if (isBlankLineSeparated) {
        FlushAndRestart(parseType, i - 1, i);
        // The rule itself is used up here and makes no row.
        lastFlushed = i;
    } else if (ruledRows && !keepLines) {
        FlushAndRestart(parseType, i - 1, i);
        lastFlushed = i - 1;
    } else if (i > headerRows + leadingBlankRows || keepLines) {
        FlushRow(parseType, i - 1);
        if (htmlMarkup && keepLines) {
            // With the original lines kept, the rule's own characters become the row.
            CopyRowFrom(lineRow, 0);
        } else if (htmlMarkup) {
            int previousRule = i > 0 && lines[i - 1]->ruleFlag;
            int nextRule = i + 1 < lineCount && lines[i + 1]->ruleFlag;
            for (int c = 0; c < row.GetCount(); ++c) {
                TableCell& cell = *row.pGetCell(c);
                cell.Clear();
                if (!previousRule) {
                    // Two rules in a row give one thick rule: the first sees nextRule and writes
                    // it, the second sees previousRule and leaves its cells empty.
                    cell.outputText = nextRule ? "<HR SIZE=5 NOSHADE>" : "<HR>";
                }
            }
        } else if (rtfMarkup) {
            for (int c = 0; c < row.GetCount(); ++c) {
                row.pGetCell(c)->Clear();
            }
        }
        // The row made for the rule is still open and goes out with the next flush.
        lastFlushed = i - 1;
    } else {
        FlushAndRestart(parseType, i - 1, i);
        lastFlushed = i;
    }
}

void PreForm::ParseSeparatedLine(int parseType, int i, TableCellList& lineRow, int separateRow) {
    int newRow = separateRow;
    if (!newRow && parseType != kDryRunParse) {
        for (int c = 0; c < row.GetCount() && c < lineRow.GetCount(); ++c) {
            int rowSpan = row.pGetCell(c)->columnSpan;
            int lineSpan = lineRow.pGetCell(c)->columnSpan;
            // Cells with different spans cannot be stacked, so the first difference starts a new
            // row. The layout setting only silences the warning.
            if (rowSpan != lineSpan) {
                if (!layout || !layout->expectMutipleColspanValues.GetValue()) {
                    String text("WARNING: Ambiguous ColSpan Creating new row at (");
                    text += i;
                    text += ",";
                    text += c;
                    text += ") was ";
                    text += rowSpan;
                    text += " now ";
                    text += lineSpan;
                    AddMessage(text.GetText(), 10);
                }
                newRow = 1;
                break;
            }
        }
    }
    if (newRow) {
        FlushAndRestart(parseType, i - 1, i);
    }
    for (int c = 0; c < row.GetCount() && c < lineRow.GetCount(); ++c) {
        TableCell& cell = *row.pGetCell(c);
        TableCell& lineCell = *lineRow.pGetCell(c);
        AppendLineBreak(parseType, c);
        if (parseType == kDryRunParse) {
            if (lineCell.outputText.GetLength() > 0) {
                ++cell.lineCount;
            }
            continue;
        }
        // A row that has just been restarted has no text yet, so it takes over the span of its
        // first line.
        if (lineCell.columnSpan > 1 && cell.outputText.GetLength() == 0) {
            cell.columnSpan = lineCell.columnSpan;
        }
        cell.outputText += lineCell.outputText;
        ++cell.lineCount;
        if (lineCell.columnSpan < cell.columnSpan) {
            // The row's cell covers more columns than the line's, so the line's cells beneath it
            // are joined on with blanks. For c = 1 and a span of 3 these are cells 2 and 3.
            for (int k = c + 1; k < c + cell.columnSpan && k < lineRow.GetCount(); ++k) {
                cell.outputText += " ";
                cell.outputText += lineRow.pGetCell(k)->outputText;
            }
        } else if (lineCell.columnSpan > cell.columnSpan && c + 1 < row.GetCount()) {
            TableCell* nextLineCell = lineRow.pGetCell(c + 1);
            int span = lineCell.columnSpan;
            // The span must reach beyond the next cell's own span: with 2 here and 2 there it
            // becomes 3.
            if (nextLineCell != nullptr && nextLineCell->columnSpan >= span) {
                span = nextLineCell->columnSpan + 1;
            }
            TableCell& next = *row.pGetCell(c + 1);
            // The next cell's earlier lines move into this one, which now covers its column.
            cell.MergeLinesFrom(*fc, *this, &next);
            cell.columnSpan = span;
            next.columnSpan = 1;
        }
    }
}

void PreForm::FlushRow(int parseType, int lineIndex) {
    if (parseType > kIndentedBlockParse || parseType < 0) {
        ReportUnsupportedParseType(*this, parseType);
    } else if (parseType == kDryRunParse) {
        TableCell* first = row.pGetCell(0);
        if (first == nullptr) {
            return;
        }
        // A heading of two lines is let through if a rule follows it within the first lines of the
        // region.
        int beforeRule =
            lineIndex < 4 && lineIndex < lineCount - 1 && IsRuleLineAt(*this, lineIndex + 1);
        // In a definition list the first cell, the term, takes up one line; a longer one shows
        // that the region is something else.
        if (first->lineCount > (beforeRule ? 2 : 1)) {
            isDefinitionList = 0;
        }
    } else if (parseType == kDefinitionListParse) {
        FlushDefinitionRow(lineIndex);
    }
}

} // namespace vpg
