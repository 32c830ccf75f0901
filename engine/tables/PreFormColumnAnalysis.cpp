/*
 * Measures and judges the columns once their borders are known, and builds the columns of
 * delimited text. AnalyseColumns clears the statistics, fills the shared row for one line after
 * another, lets AnalyseRowCells add to the line fields, span counts and column distributions, and
 * then draws a conclusion per column. For RTF it also measures widths, first from single cells,
 * then from cells that span several columns. Cell values go through RecordCellValue into table
 * variables and the value ranges of bar charts. Delimited text is split into fields first, because
 * that tells how many columns to analyse.
 */
#include "engine/context/Context.h"
#include "engine/context/TableDataDefinition.h"
#include "engine/tables/DelimitedField.h"
#include "engine/tables/PreForm.h"
#include "engine/tables/RegionTextConversion.h"
#include "engine/tables/TableDefinition.h"
#include "engine/tables/TableLayout.h"
#include "foundation/LineStatistics.h"
#include "foundation/TextWidth.h"
#include "policies/FC.h"
#include "policies/FontSpec.h"

namespace vpg {

namespace {

// The size and stretch at which the RTF column widths are measured.
struct MeasureFont {
    int size = 10;
    int stretch = 0;
};

// Starts from size 10 and lets the base size, the default font and the table font override it in
// that order. The stretch comes back as a percentage above normal width with its fraction cut off:
// a policy value of 50 and a width factor of 1 give 1.5 and so 50.
MeasureFont ChooseMeasureFont(FC& fc) {
    FontSpec font;
    font.SetSize(10);
    if (fc.baseFontSizeInPts.IsSet()) {
        font.SetSize(fc.baseFontSizeInPts.GetValue());
    }
    if (fc.defaultFont.IsSet()) {
        fc.defaultFont.ApplyToFontSpec(font);
    }
    if (fc.tableFont.IsSet()) {
        fc.tableFont.ApplyToFontSpec(font);
    }
    double factor = (fc.fontStretchFactorInPercent.GetValue() + 100) * 0.01;
    return {font.GetSize(), static_cast<int>((factor * font.GetWidthFactor() - 1.0) * 100.0)};
}

// Letters and digits are fewer than a fifth of the characters, or fewer
// than the other non-blank characters.
int IsSymbolicText(const String& text) {
    // Blanks and tabs count towards the length but not towards the others, and bytes above 127
    // count as others. "--- 12" has 2 alphanumeric and 3 other characters and is symbolic; empty
    // text fails both tests and is not.
    int alphanumeric = 0;
    int others = 0;
    for (const char* p = text.GetText(); *p != '\0'; ++p) {
        unsigned char c = static_cast<unsigned char>(*p);
        if (IsAsciiDigit(c) || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) {
            ++alphanumeric;
        } else if (c != ' ' && c != '\t') {
            ++others;
        }
    }
    return alphanumeric * 100 < text.GetLength() * 20 || alphanumeric < others;
}

// Widths only grow during an analysis, so they have to restart from 0. Conclusions such as
// mostlyEmpty are left standing, and AnalyseRowCells reads that one before it is renewed.
void ClearColumnStatistics(RegionColumn& column) {
    column.alignments.Clear();
    column.spans.Clear();
    column.emptiness.Clear();
    column.textualValues.Clear();
    column.symbolicValues.Clear();
    column.numericValues.Clear();
    column.width = 0;
}

// A span of 3 adds 2 extra columns. The caller keeps rowCounted for one row, so a row with several
// spans is counted once in rowsWithSpans.
void CountSpan(SpanStatistics& spans, int span, int& rowCounted) {
    ++spans.spanningCells;
    spans.extraColumns += span - 1;
    if (!rowCounted) {
        ++spans.rowsWithSpans;
        rowCounted = 1;
    }
}

// The most frequent value and the share of the cells it covers.
int TopValue(ValueDistribution& distribution, int fallback, double& share) {
    // Sorting has to come first, as rank 1 stands for the most frequent entry. An empty
    // distribution gives the fallback and a share of 0.
    distribution.SortByFrequency();
    const DistributionEntry* top = distribution.GetByRank(1);
    int total = distribution.GetNumberOfValues();
    share = top != nullptr && total > 0 ? top->count / static_cast<double>(total) : 0;
    return top != nullptr ? top->value : fallback;
}

void ConcludeColumn(RegionColumn& column) {
    double share = 0;
    column.alignment = TopValue(column.alignments, 1, share);
    column.span = TopValue(column.spans, 1, share);
    // A span of 1 must hold for 80 percent of the cells; with 7 of 10 the column gets span 2.
    if (column.span == 1 && column.spans.GetNumberOfValues() > 0 && share < 0.8) {
        column.span = 2;
    }
    int empty = TopValue(column.emptiness, 0, share);
    // More than three quarters must be empty, so 3 of 4 is not enough and 4 of 5 is. A column
    // without counted cells falls back to not empty.
    column.mostlyEmpty = empty == 1 && share > 0.75;
    column.alwaysEmpty = column.mostlyEmpty && share >= 1.0;
    double textualShare = 0;
    int textual = TopValue(column.textualValues, 1, textualShare);
    int symbolic = TopValue(column.symbolicValues, 0, share);
    column.textual = column.mostlyEmpty ? 0 : textual;
    // A symbolic column is not textual, and text needs 80 percent of the filled cells instead of a
    // mere majority.
    if (symbolic == 1 || (textual == 1 && textualShare < 0.8)) {
        column.textual = 0;
    }
    column.symbolic = symbolic;
    column.numeric = column.mostlyEmpty ? 0 : TopValue(column.numericValues, 0, share);
}

} // namespace

// Can run several times for one region as its columns change, so the counts restart here. The
// conclusions come last because they need the cells of the whole region.
void PreForm::AnalyseColumns() {
    MeasureFont font = ChooseMeasureFont(*fc);
    RebuildRow();
    for (auto& column : columns) {
        ClearColumnStatistics(*column);
    }
    allSpans = SpanStatistics();
    bodySpans = SpanStatistics();
    int bodyStart = headerRows;
    // With an unknown header size of -1, the last rule among the first five lines marks the start
    // of the body: rules at 0 and 2 give 2. If there is none, -1 stays and the body begins at the
    // top.
    if (bodyStart == -1 && ruleLines > 0 && lineCount > 15) {
        for (int i = 0; i < 5 && i < lineCount; ++i) {
            if (lines[i]->ruleFlag) {
                bodyStart = i;
            }
        }
    }
    for (int t = 0; t < lineCount; ++t) {
        RegionLine& line = *lines[t];
        if (line.type == kPolicyLineType) {
            continue;
        }
        FillRow(row, t, kAnalysisMode);
        AnalyseRowCells(t, bodyStart, font.size, font.stretch);
    }
    // Spanning cells are fitted after the single cells, because the widths they share are not
    // complete until then.
    if (rtfMarkup) {
        WidenSpannedColumns(font.size, font.stretch);
    }
    for (auto& column : columns) {
        ConcludeColumn(*column);
    }
}

// Expects row to be filled with line t already. The fields of the cells and the line are set
// first, and the column distributions are fed from them at the end.
void PreForm::AnalyseRowCells(int t, int bodyStart, int fontSize, int stretch) {
    RegionLine& line = *lines[t];
    // The last four lines are kept out of the body: in 20 lines with a bodyStart of 2 it covers
    // the indices 2 to 15.
    int inBody = t >= bodyStart && t < lineCount - 4;
    int allCounted = 0;
    int bodyCounted = 0;
    int filled = 0;
    int firstFilled = -1;
    int someSpans = 0;
    int textLine = !line.ruleFlag && !line.blankFlag;
    int cells = row.GetCount();
    for (int c = 0; c < cells; ++c) {
        TableCell& cell = *row.pGetCell(c);
        if (c < columnCount - 1 && cell.columnSpan > 1 && !line.ruleFlag) {
            someSpans = 1;
            if (t >= ignoredHeaderLines) {
                CountSpan(allSpans, cell.columnSpan, allCounted);
            }
            if (inBody) {
                CountSpan(bodySpans, cell.columnSpan, bodyCounted);
            }
        }
        if (cell.outputText.GetLength() > 0) {
            ++filled;
            if (firstFilled < 0) {
                firstFilled = c;
            }
        }
        cell.textual = 1;
        cell.symbolic = 0;
        cell.numberClass = kNumberCell;
        if (textLine) {
            if (IsSymbolicText(cell.outputText)) {
                cell.symbolic = 1;
                cell.textual = 0;
            }
            cell.numberClass = ClassifyNumberCell(fc->ruleSet, 0, cell.outputText.GetText());
        }
        // Spanning cells are left to WidenSpannedColumns. The text is measured on a copy, since
        // outputText is read again below, and 108 twips are added to it.
        if (rtfMarkup && line.type != 4 && !line.ruleFlag && cell.columnSpan == 1) {
            String measured(cell.outputText);
            ExtractTaggedText(*this, measured);
            int width = StringWidthTwips(1, measured, fontSize, stretch) + 108;
            if (columns[c]->width < width) {
                columns[c]->width = width;
            }
        }
    }
    // A mostly empty first column has little text to measure, so its width also has a lower limit:
    // a separator at 19 gives the width of 19 blanks plus 108 twips. The flag is the conclusion
    // from before this analysis.
    if (rtfMarkup && columnCount == 2 && columns[0]->mostlyEmpty) {
        int width =
            StringWidthTwips(1, String(" "), fontSize, stretch) * columns[0]->separator + 108;
        if (columns[0]->width < width) {
            columns[0]->width = width;
        }
    }
    line.filledCells = filled;
    line.firstFilledCell = firstFilled;
    int lastEmpty = cells == 0 || row.pGetCell(cells - 1)->outputText.GetLength() == 0;
    line.lastEmpty = lastEmpty;
    // Holds when no cell is filled or just the last one is: of three cells, text in the third
    // alone passes, text in the first alone does not.
    line.allButLastEmpty = filled == 0 || (filled == 1 && !lastEmpty);
    line.someCellSpans = someSpans;
    // These lines have their line fields set but stay out of the column statistics, so that rules
    // and wholly empty rows do not make the columns look empty.
    if (t < ignoredHeaderLines || line.ruleFlag || filled == 0) {
        return;
    }
    for (int c = 0; c < cells && c < columnCount; ++c) {
        TableCell& cell = *row.pGetCell(c);
        RegionColumn& column = *columns[c];
        column.spans.Add(cell.columnSpan, nullptr);
        // An empty cell counts for span and emptiness alone, so the shares of text, symbols,
        // numbers and alignments are taken over filled cells.
        if (cell.outputText.GetLength() == 0) {
            column.emptiness.Add(1, nullptr);
            continue;
        }
        column.emptiness.Add(0, nullptr);
        column.textualValues.Add(cell.textual, nullptr);
        column.symbolicValues.Add(cell.symbolic, nullptr);
        int numeric = cell.numberClass == kNumberCell;
        column.numericValues.Add(numeric, nullptr);
        // A number votes for alignment 3 whatever alignment its cell has.
        column.alignments.Add(numeric ? 3 : cell.alignment, nullptr);
    }
}

// Spreads the width that a spanning cell lacks over the columns it covers. Later cells and rows
// see the columns as already widened.
void PreForm::WidenSpannedColumns(int fontSize, int stretch) {
    for (int t = 0; t < lineCount; ++t) {
        if (lines[t]->type == kPolicyLineType || !lines[t]->someCellSpans) {
            continue;
        }
        FillRow(row, t, kOutputMode);
        for (int c = 0; c < row.GetCount(); ++c) {
            TableCell& cell = *row.pGetCell(c);
            if (cell.columnSpan <= 1 || cell.outputText.Contains("{\\*\\datafield")) {
                continue;
            }
            // Each spanned column brings its own 108 twips, which are therefore taken off the
            // need. Text of 1000 twips over two columns needs 892; with widths of 300 and 200, 392
            // are missing and are shared out as 235 and 156, fractions dropped.
            int needed = StringWidthTwips(1, cell.outputText, fontSize, stretch) + 108 -
                         108 * cell.columnSpan;
            int sum = 0;
            for (int k = c; k < c + cell.columnSpan && k < columnCount; ++k) {
                sum += columns[k]->width;
            }
            if (sum >= needed + 108 || needed <= sum) {
                continue;
            }
            int missing = needed - sum;
            for (int k = c; k < c + cell.columnSpan && k < columnCount; ++k) {
                int own = columns[k]->width;
                // Up to 2000 missing twips are shared in proportion to the widths; beyond that
                // each column is doubled. The test of sum avoids a division by zero: columns
                // without any width each get the full missing amount, or nothing above 2000.
                if (missing <= 2000) {
                    columns[k]->width += sum == 0 ? missing : missing * own / sum;
                } else {
                    columns[k]->width += sum == 0 ? 0 : own;
                }
            }
        }
    }
}

void PreForm::RecordCellValue(int rowIndex, int column, int header, const String& text) {
    if (layout) {
        for (auto& data : layout->tableDataDefinitions) {
            // Definitions number their columns from 1, so one for column 3 matches index 2, while
            // the row is compared as it stands. Several definitions may take the same cell.
            if (data->row != rowIndex || data->column != column + 1) {
                continue;
            }
            data->dataText = text;
            DefineTableVariable(data->name, text);
        }
    }
    // Header cells can fill table data above but must not affect the chart range. A row may also
    // have more cells than the definition has columns, hence the upper bound.
    if (header || !definition || column < 0 ||
        column >= static_cast<int>(definition->columns.size())) {
        return;
    }
    ColumnDefinition& format = *definition->columns[column];
    if (!format.barChartOn) {
        return;
    }
    String value(text);
    value.Trim(0, " \t");
    value.ReplaceAll("<BR>", "", 0, 1);
    // Trimmed again because removing a BR tag can leave blanks at the edge.
    value.Trim(0, " \t");
    if (format.nullValue.GetLength() > 0 && value.Equals(format.nullValue, 0, 0)) {
        return;
    }
    // The width is updated before the number is parsed, so text that is no number still widens
    // valueWidth but leaves the range alone.
    int width = TextWidthPoints(value.GetText(), 12, 0, 0, 0, 0, 1) + 10;
    if (format.valueWidth < width) {
        format.valueWidth = width;
    }
    double number = 0;
    if (!value.ParseReal(&number)) {
        return;
    }
    // The first number sets both limits; 5, 3 and 9 in turn end with a minimum of 3 and a maximum
    // of 9.
    if (!format.minimumKnown || number < format.minimum) {
        format.minimum = number;
        format.minimumKnown = 1;
    }
    if (!format.maximumKnown || number > format.maximum) {
        format.maximum = number;
        format.maximumKnown = 1;
    }
}

void PreForm::DefineTableVariable(const String& name, const String& value) {
    if (context == nullptr) {
        return;
    }
    // The trackers belong to the context, so codeLocation is 1 just while the definition is added
    // and then gets its old value back.
    int location = context->trackers.codeLocation;
    context->trackers.codeLocation = 1;
    LinePosition where = lineCount > 0 ? lines[0]->start : LinePosition();
    context->fileState.definitions.Add(*fc, 1, name, where, 0, 0, &value, 1);
    context->trackers.codeLocation = location;
}

void PreForm::AnalyseDelimitedTable() {
    // Delimited text is divided by fields and not by character positions, so the lengths here and
    // the column borders below are given as -1.
    maximumLength = minimumLength = minimumIndent = -1;
    ClassifyLines();
    int fields = 0;
    for (int i = 0; i < lineCount; ++i) {
        if (lines[i]->type == kPolicyLineType) {
            continue;
        }
        int header = i < headerRows;
        const String text(lines[i]->rawText.GetText());
        int position = 0;
        String field;
        int k = 0;
        while (delimiter == ',' ? NextDelimitedField(position, text, delimiter, field)
                                : text.NextToken(&position, delimiter, field)) {
            // Recording needs the field number but no columns, so it can happen while the line is
            // still being split.
            RecordCellValue(i, k, header, field);
            ++k;
        }
        if (k > fields) {
            fields = k;
        }
    }
    // The line with the most fields decides: lines of 3, 5 and 4 fields make 5 columns.
    for (int k = 0; k < fields; ++k) {
        AddColumn(-1, -1, -1);
    }
    // A layout that has columns is extended to match the region; one without columns stays empty.
    if (layout && !layout->columns.empty()) {
        while (static_cast<int>(layout->columns.size()) < columnCount) {
            layout->AddColumn();
        }
    }
    AnalyseColumns();
    int counted = lineCount - ignoredHeaderLines - policyLines;
    double ratio = 0;
    // With 15 counted lines, 2 blank ones give 0.13 and exceed the limit of 0.1, unless rule lines
    // outnumber them and the ratio stays 0.
    if (counted > 0 && blankLines >= ruleLines) {
        ratio = blankLines / static_cast<double>(counted);
    }
    if (layout && layout->couldBeBlankLineSeparated.GetValue() && ratio > 0.1) {
        isBlankLineSeparated = 1;
    }
}

} // namespace vpg
