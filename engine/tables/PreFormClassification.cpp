/*
 * Decides what a region of text lines is: a table, code sample, mail header, diagram or indented
 * text block. Regions that already carry one of the preset flags are left alone, and delimited
 * ones go to AnalyseDelimitedTable. For the rest, the common indent is cut and the lines and
 * character positions are counted. A loop then finds columns, merges them and judges the result,
 * widening the required gap between columns when a pass asks for it. The passes share the columns,
 * the separation and the merge count, while isTable and columnsFixed can end the loop early.
 */
#include "engine/context/Context.h"
#include "engine/tables/PreForm.h"
#include "engine/tables/TableLayout.h"
#include "policies/FC.h"

namespace vpg {

void PreForm::AnalyseRegion() {
    if (userPreformatted || userCodeSample || userDiagram || userTaggedTable ||
        underwriterSection || invertedPyramid) {
        return;
    }
    if (delimitedTable) {
        AnalyseDelimitedTable();
    } else {
        ClassifyRegion();
    }
}

namespace {

int HasLayoutColumns(const PreForm& region) {
    return region.layout && !region.layout->columns.empty();
}

// The indentation that every line shares is taken off the analysis texts.
void RemoveCommonIndent(PreForm& region) {
    // minimumIndent itself keeps its value, because ColumnsFromLayout, ClassifyAfterMerging and
    // SplitOffIndentColumn still need the amount that was removed.
    int indent = region.minimumIndent;
    if (indent > 0 && indent < 80) {
        for (auto& line : region.lines) {
            if (line->type == kPolicyLineType) {
                continue;
            }
            // A line shorter than the indent has no character at that offset, so it becomes empty
            // instead of being read past its end.
            if (line->analysisText.GetLength() < indent) {
                line->analysisText = CompactText();
                line->length = 0;
            } else {
                line->analysisText = CompactText(line->analysisText.GetText() + indent);
                line->length -= indent;
            }
        }
        region.maximumLength -= indent;
        region.minimumLength -= indent;
    }
    // At least one character position must remain, since the last column is placed at
    // maximumLength - 1; a length of 20 with an indent of 20 would otherwise give -1.
    if (region.maximumLength < 1) {
        region.maximumLength = 1;
    }
    if (region.minimumLength < 1) {
        region.minimumLength = 1;
    }
}

// Code sample, mail header and blank-line separation from the line counts.
void ClassifyByLineCounts(PreForm& region) {
    // Needs region.layout to be set. Rule and blank lines are no part of the base for the two
    // shares: with 10 data lines, 8 code-like ones give 0.8 and pass, 7 give 0.7 and do not.
    int dataLines = region.lineCount - region.ignoredHeaderLines - region.policyLines -
                    region.ruleLines - region.blankLines;
    if (region.fc->expectCodeSamples.GetValue() && dataLines > 0 &&
        region.codeLikeLines / static_cast<double>(dataLines) > 0.7) {
        region.AddMessage("INFO: Code sample detected", 4);
        region.isCodeSample = 1;
        region.isTable = 0;
    }
    if (dataLines > 0 && region.mailHeaderLines / static_cast<double>(dataLines) > 0.7) {
        region.AddMessage("INFO: Mail header detected", 4);
        region.isMailHeader = 1;
        region.isTable = 0;
    }
    // Here rule and blank lines stay in the base, and the ratio stays 0 when rules outnumber blank
    // lines. One blank line among nine counted lines gives 0.11 and is enough; one among ten gives
    // 0.1 and is not.
    int counted = region.lineCount - region.ignoredHeaderLines - region.policyLines;
    double ratio = 0;
    if (counted >= 1 && region.blankLines >= region.ruleLines) {
        ratio = region.blankLines / static_cast<double>(counted);
    }
    if (region.layout->couldBeBlankLineSeparated.GetValue() &&
        ((ratio > 0.15 && region.blankLines > 2) || (ratio > 0.1 && region.blankLines >= 1))) {
        region.isBlankLineSeparated = 1;
    }
}

// The widths of the columns in characters: total, textual and symbolic.
void SumColumnWidths(const PreForm& region, int& total, int& textual, int& symbolic) {
    total = textual = symbolic = 0;
    int previousSeparator = -1;
    for (int i = 0; i < region.columnCount; ++i) {
        const RegionColumn& column = *region.columns[i];
        // A column ends just before its separator, except the last, which runs to maximumLength.
        // Separators at 9 and 19 with a maximumLength of 30 give widths 9, 9 and 10, so the
        // separators themselves are in no sum.
        int end = i == region.columnCount - 1 ? region.maximumLength : column.separator;
        int width = end - (previousSeparator + 1);
        previousSeparator = column.separator;
        total += width;
        if (column.textual) {
            textual += width;
        }
        if (column.symbolic) {
            symbolic += width;
        }
    }
}

// The spanning cells suggest a table whose columns were not found.
int LooksMalformed(const PreForm& region) {
    int dataLines = region.lineCount - region.ignoredHeaderLines - region.policyLines -
                    region.ruleLines - region.blankLines;
    if (dataLines < 1) {
        return 0;
    }
    // Both sets of counts stem from the latest AnalyseColumns; bodySpans leaves out the last four
    // lines. The limits fall as the table grows: 6 extra columns and 3 spanning cells over 10
    // lines give 0.6 and 0.3 and count as malformed, while over 8 lines they give 0.75 and 0.375
    // and do not, since more than 0.5 is needed there.
    const SpanStatistics& spans = dataLines >= 20 ? region.bodySpans : region.allSpans;
    double extra = spans.extraColumns / static_cast<double>(dataLines);
    double cells = spans.spanningCells / static_cast<double>(dataLines);
    if (dataLines <= 4) {
        return extra > 1.5 && cells > 0.67;
    }
    if (dataLines <= 9) {
        return extra > 0.7 && cells > 0.5;
    }
    if (dataLines <= 19) {
        return extra > 0.5 && cells > 0.25;
    }
    return extra > 0.4 && cells > 0.2;
}

} // namespace

void PreForm::ClassifyRegion() {
    RemoveCommonIndent(*this);
    if (columnsFixed) {
        return;
    }
    ClassifyLines();
    // The counts are taken once before the loop, and FindColumnGaps reads them again for each
    // separation tried.
    CollectCharColumnStats();
    TableLayout& tableLayout = *layout;
    int layoutSeparation = tableLayout.minimumTableColumnSeparation.GetValue();
    int separation = layoutSeparation;
    if (lineCount <= 5) {
        separation = 2;
    }
    int mergeCount = 0;
    int mergingFactor = tableLayout.columnMergingFactor.GetValue();
    // The first test gives a layout separation of 8 or more its one pass. Otherwise doubling ends
    // the loop at 8, so that a start at 1 can try 1, 2 and 4.
    while (separation == layoutSeparation || separation < 8) {
        if (!HasLayoutColumns(*this)) {
            FindColumnGaps(separation);
        } else if (tableLayout.columns[0]->start >= 0) {
            // With a first start of 0 or more the borders come from the layout alone; a negative
            // one keeps the search and lets the layout override single values. Both ways set
            // columnsFixed, so the loop returns in this same pass.
            ColumnsFromLayout();
            columnsFixed = 1;
        } else {
            FindColumnGaps(separation);
            ApplyLayoutColumns();
        }
        ClassifyByLineCounts(*this);
        if (rtfMarkup && columnCount == 2) {
            AnalyseColumns();
            isDefinitionList = 1;
            ParseTable(kDryRunParse);
        }
        MergeAnalysedColumns(mergeCount);
        ClassifyAfterMerging();
        int total = 0;
        int textual = 0;
        int symbolic = 0;
        SumColumnWidths(*this, total, textual, symbolic);
        // Columns drawn with separators stay a table as long as there is some textual width. Of 40
        // characters in total, 9 textual ones make a diagram because 36 < 40, while 10 do so only
        // if the symbolic width is above 10.
        if (fc->lookForDiagrams.GetValue() && (textual == 0 || !separatorColumns) &&
            !columnsFixed && (textual < symbolic || 4 * textual < total)) {
            AddMessage("INFO: Diagram detected", 4);
            isDiagram = 1;
            isTable = 0;
        }
        if (fc->lookForDiagrams.GetValue() && mergingFactor > 1 && !separatorColumns &&
            !columnsFixed && LooksMalformed(*this)) {
            AddMessage("WARNING: Mal-formed table", 7);
            isDiagram = 1;
            isTable = 0;
        }
        if (!isTable || columnsFixed) {
            return;
        }
        int step = mergeCount == 0 ? WidenWithoutMerges(separation)
                                   : WidenAfterMerges(separation, mergeCount);
        // kWidenReturn ends the work here, while kWidenLeave goes on to record the cell values
        // below the loop.
        if (step == kWidenReturn) {
            return;
        }
        if (step == kWidenLeave) {
            break;
        }
    }
    // A first width of 0 is taken as a sign that the present columns have not been measured yet.
    if (rtfMarkup && columnCount > 0 && columns[0]->width == 0) {
        AnalyseColumns();
    }
    RecordAllCellValues();
}

void PreForm::ClassifyAfterMerging() {
    if (columnCount == 2 && columns[0]->alwaysEmpty) {
        isTable = 0;
        isIndentedTextBlock = 1;
    } else if (columnCount == 1) {
        // A lone column remains a table in one case: three lines with a rule in the middle.
        int ruledMiddle = lineCount == 3 && ruleLines == 1 && lines[1]->ruleFlag;
        if (!ruledMiddle) {
            isTable = 0;
            if (minimumIndent >= fc->pageWidth.GetValue() / 4) {
                isIndentedTextBlock = 1;
            }
        }
    }
    // The split turns one column into two, so the analysis has to follow it for the new column to
    // get its statistics.
    if (isIndentedTextBlock && columnCount == 1) {
        SplitOffIndentColumn();
    }
    if (isIndentedTextBlock) {
        AnalyseColumns();
    }
}

// Gives back the indent that RemoveCommonIndent cut and makes it an empty column of its own. With
// an indent of 20 the new column covers 0 to 19, a text column ending at 39 moves to 59, and a
// maximumLength of 40 becomes 60.
void PreForm::SplitOffIndentColumn() {
    int indent = minimumIndent;
    auto first = std::make_unique<RegionColumn>();
    first->end = first->separator = first->weight = indent - 1;
    first->alwaysEmpty = 1;
    // AnalyseRowCells reads this flag for the column width before ConcludeColumn has worked it
    // out, so it must be set by hand.
    first->mostlyEmpty = 1;
    // The text column has to move before the insertion, while it is still at index 0.
    columns[0]->end += indent;
    columns[0]->separator += indent;
    columns.insert(columns.begin(), std::move(first));
    ++columnCount;
    // The counts belong to the unshifted positions, and CollectCharColumnStats builds new ones
    // only when this list is empty.
    characterColumns.clear();
    maximumLength += indent;
    minimumLength += indent;
    String blanks;
    for (int i = 0; i < indent; ++i) {
        blanks.AppendChar(' ');
    }
    for (auto& line : lines) {
        if (line->type == kPolicyLineType) {
            continue;
        }
        String text(blanks);
        text.Append(line->analysisText.GetText());
        line->analysisText = text;
        line->length += indent;
        ++line->filledCells;
        if (line->firstFilledCell != -1) {
            ++line->firstFilledCell;
        }
    }
    // The indent is part of the text again and must not be subtracted a second time.
    minimumIndent = 0;
    row.AddCell(*fc, this, lineCount > 0 ? lines[0]->start : LinePosition());
}

// Tries a separation of 2 when a pass at 1 merged nothing and left three or more columns. If fewer
// than two columns survive, the search is run again at 1 and the region is finished; otherwise the
// loop repeats with 2.
int PreForm::WidenWithoutMerges(int& separation) {
    if (layout->columnMergingFactor.GetValue() < 2 || columnCount < 3 || separation > 1) {
        return kWidenLeave;
    }
    int oldCount = columnCount;
    FindColumnGaps(2);
    if (columnCount < 2) {
        FindColumnGaps(1);
        if (rtfMarkup) {
            AnalyseColumns();
        }
        return kWidenReturn;
    }
    separation = 2;
    String text("INFO: Increasing min column separation in table to 2 spaces.");
    int changed = columnCount != oldCount;
    if (changed) {
        text += " Changes No. Cols from ";
        text += oldCount;
        text += " to ";
        text += columnCount;
    }
    AddMessage(text.GetText(), changed ? 10 : 2);
    // FindColumnGaps has built new columns, so RTF output needs their widths measured again.
    if (rtfMarkup) {
        AnalyseColumns();
    }
    return kWidenRepeat;
}

// Doubles the separation after merges, but only for columns drawn with separators and not when the
// layout sets the separation explicitly. The merge count goes back to 0 so that the next pass is
// judged by its own merges.
int PreForm::WidenAfterMerges(int& separation, int& mergeCount) {
    if (layout->columnMergingFactor.GetValue() < 2 ||
        layout->minimumTableColumnSeparation.IsSet() || !separatorColumns) {
        return kWidenLeave;
    }
    separation *= 2;
    mergeCount = 0;
    String text("INFO: Increasing min column separation in table to ");
    text += separation;
    text += " spaces";
    AddMessage(text.GetText(), 10);
    return kWidenRepeat;
}

void PreForm::RecordAllCellValues() {
    for (int i = 0; i < lineCount; ++i) {
        if (lines[i]->type == kPolicyLineType) {
            continue;
        }
        // A headerRows of -1 makes no row a header.
        int header = i < headerRows;
        FillRow(row, i, kAnalysisMode);
        for (int c = 0; c < row.GetCount(); ++c) {
            RecordCellValue(i, c, header, row.pGetCell(c)->outputText);
        }
    }
}

} // namespace vpg
