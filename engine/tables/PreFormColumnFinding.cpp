/*
 * Finds where the columns of a region end. CollectCharColumnStats counts, for each character
 * position, how often a blank or a separator stands there; FindColumnGaps turns these counts into
 * borders and can run again with another separation without a new count. When the layout gives the
 * borders, ColumnsFromLayout replaces the search, while ApplyLayoutColumns corrects its result.
 * Positions refer to the analysis text, from which the common indent has been cut.
 */
#include "engine/context/Context.h"
#include "engine/tables/PreForm.h"
#include "engine/tables/TableLayout.h"
#include "policies/FC.h"

namespace vpg {

namespace {

// A rule line whose border changes character (as "+----+") weighs five lines.
int GetLineWeight(const RegionLine& line) {
    if (!line.ruleFlag) {
        return 1;
    }
    // Neighbours are compared where both are non-blank, so "--- ---" still weighs 1. The higher
    // weight lets one drawn border outvote several text lines in the counts.
    const char* text = line.outputText.GetText();
    for (int j = 1; j < line.outputText.GetLength(); ++j) {
        if (text[j] != ' ' && text[j - 1] != ' ' && text[j] != text[j - 1]) {
            return 5;
        }
    }
    return 1;
}

// A character that divides columns: '*', '|', '+' after '-' or '=', and a
// ':' that is not part of a link or of a double colon.
int IsSeparatorAt(const String& text, int j) {
    int length = text.GetLength();
    const char* p = text.GetText();
    // Positions outside the text read as blank, so the tests below need no bounds checks of their
    // own.
    auto at = [&](int k) { return k >= 0 && k < length ? p[k] : ' '; };
    char c = at(j);
    if (c == '*' || c == '|') {
        return 1;
    }
    if (c == '+') {
        // In "+----+" the last plus divides and the first does not.
        return at(j - 1) == '-' || at(j - 1) == '=';
    }
    if (c != ':') {
        return 0;
    }
    // Catches "http:" and "ftp:"; "https:" is caught by the slashes that follow it.
    if (j > 2 && at(j - 2) == 't' && at(j - 1) == 'p') {
        return 0;
    }
    if (at(j + 1) == '/' && at(j + 2) == '/') {
        return 0;
    }
    // Colons three positions apart are both refused, as in "12:30:45", whereas the single one in
    // "12:30" does divide.
    if (j > 2 && at(j - 3) == ':') {
        return 0;
    }
    return at(j + 3) != ':';
}

void AddTimes(ValueDistribution& distribution, int value, int times) {
    for (int i = 0; i < times; ++i) {
        distribution.Add(value, nullptr);
    }
}

// The most frequent value and its count; fallback with count 0 when empty.
void GetTopValue(ValueDistribution& distribution, int fallback, int& value, int& count) {
    distribution.SortByFrequency();
    const DistributionEntry* top = distribution.GetByRank(1);
    value = top != nullptr ? top->value : fallback;
    count = top != nullptr ? top->count : 0;
}

// The count of one value in a distribution.
int CountOfValue(const ValueDistribution& distribution, int value) {
    for (int i = 0; i < distribution.GetCount(); ++i) {
        const DistributionEntry* entry = distribution.pGetEntry(i);
        if (entry->value == value) {
            return entry->count;
        }
    }
    return 0;
}

} // namespace

void PreForm::CollectCharColumnStats() {
    // A further call adds to counts that already exist, so the list has to be cleared whenever the
    // positions shift.
    if (characterColumns.empty()) {
        for (int j = 0; j < maximumLength; ++j) {
            characterColumns.push_back(std::make_unique<CharColumnStats>());
        }
    }
    int positions = static_cast<int>(characterColumns.size());
    for (int i = ignoredHeaderLines + policyLines; i < lineCount; ++i) {
        const RegionLine& line = *lines[i];
        // A blank line would vote for a gap at every position.
        if (line.blankFlag) {
            continue;
        }
        int weight = GetLineWeight(line);
        const String text(line.analysisText.GetText());
        for (int j = 0; j < maximumLength && j < positions; ++j) {
            // A line also votes past its end, where it counts as blank: "ab" with a maximumLength
            // of 5 votes blank at 2, 3 and 4.
            char c = j < text.GetLength() ? text.GetText()[j] : ' ';
            CharColumnStats& stats = *characterColumns[j];
            AddTimes(stats.blanks, c == ' ' || c == '\t', weight);
            AddTimes(stats.separators, IsSeparatorAt(text, j), weight);
        }
    }
}

void PreForm::FindColumnGaps(int separation) {
    columns.clear();
    columnCount = 0;
    separatorColumns = 0;
    // The cells of the row belong to the old columns and have to go with them.
    row.Clear();
    int positions = static_cast<int>(characterColumns.size());
    if (positions > maximumLength) {
        positions = maximumLength;
    }
    int separatorRuns = 0;
    int previousSeparator = 0;
    int dataLines = lineCount - ignoredHeaderLines - policyLines;
    double threshold = dataLines < 6 ? 0.5 : dataLines < 100 ? 0.8 : 0.9;
    for (int i = 0; i < positions; ++i) {
        CharColumnStats& stats = *characterColumns[i];
        int blank = 1;
        int blankTop = 0;
        int separator = 0;
        int separatorTop = 0;
        // A position without observations is taken as blank and as no separator.
        GetTopValue(stats.blanks, 1, blank, blankTop);
        GetTopValue(stats.separators, 0, separator, separatorTop);
        stats.observations = stats.separators.GetNumberOfValues();
        // The entries are 0 or 1, so what the top value does not cover belongs to the other one:
        // of 10 observations with 0 seen 7 times, 3 are blanks.
        stats.blankCount = blank == 1 ? blankTop : stats.observations - blankTop;
        stats.separatorCount = separator == 1 ? separatorTop : stats.observations - separatorTop;
        stats.separatorColumn = separator;
        // Adjacent separator positions form one run, so a double bar counts once towards the three
        // runs needed below.
        if (separator == 1 && previousSeparator == 0) {
            ++separatorRuns;
        }
        previousSeparator = separator;
        if (!layout->expectSparseTables.GetValue()) {
            stats.gap = blank == 1 || separator == 1;
            continue;
        }
        // Sparse tables need a share above the threshold instead of a mere majority, with the rule
        // lines taken off the base. In 24 data lines with 4 rules, 17 blanks among 24 observations
        // give 17 / 20 = 0.85, which is above 0.8.
        int numerator = CountOfValue(stats.blanks, 1);
        if (numerator == 0) {
            numerator = separator == 1 ? stats.separatorCount : 0;
        }
        int denominator = stats.observations - ruleLines;
        double share = denominator != 0 ? numerator / static_cast<double>(denominator) : 0;
        stats.gap = share > threshold;
    }
    if (separatorRuns >= 3) {
        separatorColumns = 1;
        // Position 0 is left out, as a border there would close a column of no width.
        for (int k = 1; k < maximumLength - separation && k < positions; ++k) {
            if (characterColumns[k]->separatorColumn) {
                AddColumn(k, k, characterColumns[k]->separatorCount);
            }
        }
    } else {
        AddGapColumns(separation, positions);
    }
    AddColumn(maximumLength - 1, maximumLength - 1, -1);
}

// Walks through the runs of gap positions and gives a run at most one border, at its strongest
// position.
void PreForm::AddGapColumns(int separation, int positions) {
    auto isGap = [&](int k) {
        return k >= 0 && k < positions &&
               (characterColumns[k]->gap || characterColumns[k]->separatorColumn);
    };
    auto strength = [&](int k) {
        return characterColumns[k]->blankCount + characterColumns[k]->separatorCount;
    };
    int best = -1;
    for (int i = 1; i < maximumLength - separation && i < positions; ++i) {
        if (!isGap(i)) {
            best = -1;
            continue;
        }
        // On a tie the later position wins, unless that would give up a separator for a plain gap.
        if (best < 0 || strength(i) > strength(best) ||
            (strength(i) == strength(best) &&
             (!characterColumns[best]->separatorColumn || characterColumns[i]->separatorColumn))) {
            best = i;
        }
        // The border is decided at the end of a run. A run that goes on past the bound of the loop
        // adds nothing, so blanks at the right edge open no column.
        if (isGap(i + 1)) {
            continue;
        }
        int wide = 1;
        // The last positions of the run must all be gaps. With separation 2, gaps at 7 to 9 and
        // strengths of 10, 10 and 8 in 10 observations, best is 8, positions 8 and 9 pass, and 1.0
        // exceeds 0.6, so AddColumn gets 9 and 8.
        for (int k = i - separation + 1; k <= i; ++k) {
            wide = wide && isGap(k);
        }
        int observations = characterColumns[best]->observations;
        if (wide &&
            (observations < 1 || strength(best) / static_cast<double>(observations) > 0.6)) {
            AddColumn(i, best, strength(best));
        }
        best = -1;
    }
}

void PreForm::ColumnsFromLayout() {
    columns.clear();
    columnCount = 0;
    row.Clear();
    int count = static_cast<int>(layout->columns.size());
    // The start of a layout column serves as the border of the region column with the same index,
    // and the last start is not used. With an indent of 4, starts of 14, 30 and 50 give borders at
    // 10 and 26, and the third column runs to the end.
    for (int k = 0; k + 1 < count; ++k) {
        int position = layout->columns[k]->start - minimumIndent;
        AddColumn(position, position, -1);
    }
    AddColumn(maximumLength - 1, maximumLength - 1, -1);
    ReportLayoutOverlaps();
    columnsFixed = 1;
}

void PreForm::ApplyLayoutColumns() {
    int count = static_cast<int>(layout->columns.size());
    // Values that the layout leaves at zero, and negative starts, keep what the search has found.
    for (int k = 0; k < count && k < columnCount; ++k) {
        const ColumnLayout& given = *layout->columns[k];
        RegionColumn& column = *columns[k];
        if (given.start > 0) {
            column.end = column.separator = given.start;
        }
        if (given.alignment != 0) {
            column.alignment = given.alignment;
        }
        if (given.verticalAlignment != 0) {
            column.verticalAlignment = given.verticalAlignment;
        }
    }
    // A mismatch is reported and nothing more; the number of columns found stays.
    if (count != columnCount) {
        String text("WARNING: Calculated and specified column numbers disagree : ");
        text += columnCount;
        text += " vs ";
        text += count;
        AddMessage(text.GetText(), 10);
    }
    ReportLayoutOverlaps();
    // Keeps ClassifyRegion from trying another separation or calling the region a diagram.
    columnsFixed = 1;
}

void PreForm::ReportLayoutOverlaps() {
    if (!layout->layout.IsSet()) {
        return;
    }
    int count = static_cast<int>(layout->columns.size());
    // The last start is not compared, in line with ColumnsFromLayout, which does not use it. The
    // message counts from 1: in a layout of three columns, starts of 20 and 12 in the first two
    // report columns 1 and 2. Equal starts pass.
    for (int k = 1; k + 1 < count; ++k) {
        if (layout->columns[k]->start < layout->columns[k - 1]->start) {
            String text("TAG_ERROR: TABLE_LAYOUT columns ");
            text += k;
            text += " and ";
            text += k + 1;
            text += " overlap";
            AddMessage(text.GetText(), 10);
        }
    }
}

} // namespace vpg
