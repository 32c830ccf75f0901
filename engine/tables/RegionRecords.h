#pragma once

#include "engine/tables/TableCellList.h"
#include "foundation/CompactText.h"
#include "foundation/LinePosition.h"
#include "foundation/String.h"
#include "foundation/ValueDistribution.h"

namespace vpg {

// One line of a pre-formatted region, with what the analysis learns of it.
// A region holds its lines until it ends: each text is kept in exactly its
// length.
struct RegionLine {
    CompactText outputText;   // right-trimmed
    CompactText analysisText; // right-trimmed
    CompactText rawText;      // the text as read, right-trimmed
    int length = 0;           // of the trimmed analysis text
    int indent = 0;
    int type = -3;
    LinePosition start;
    LinePosition end;
    int ruleFlag = 0;
    int blankFlag = 0;
    // Row flags of the column analysis.
    int allButLastEmpty = 0;
    int someCellSpans = 0;
    int lastEmpty = 0;
    int filledCells = 0;
    int firstFilledCell = -1;
};

// One column of a table found in a region.
struct RegionColumn {
    ValueDistribution alignments;
    ValueDistribution spans;
    ValueDistribution emptiness;
    ValueDistribution textualValues;
    ValueDistribution symbolicValues;
    ValueDistribution numericValues;
    int end = 0;       // last position, the gap after it included
    int separator = 0; // where the column ends and the next begins
    int weight = 0;    // blanks and separators at the separator; -1 for the last column
    int width = 0;     // twips, RTF markup only
    int alignment = 1;
    int verticalAlignment = 0;
    int span = 1;
    int alwaysEmpty = 0;
    int mostlyEmpty = 0;
    int textual = 1;
    int symbolic = 0;
    int numeric = 0;
};

// What the lines of a region hold at one character position.
struct CharColumnStats {
    ValueDistribution blanks;     // 1 blank or tab, 0 other
    ValueDistribution separators; // 1 separator character, 0 other
    int gap = 0;
    int separatorColumn = 0;
    int observations = 0;
    int blankCount = 0;
    int separatorCount = 0;
};

// The spanning cells that the column analysis counted.
struct SpanStatistics {
    int extraColumns = 0;  // columns spanned beyond the first
    int spanningCells = 0; //
    int rowsWithSpans = 0; //
};

// The cells of one table of a user-tagged region.
struct UserRowGroup {
    TableCellList headerCells;
    TableCellList dataCells;
    int prepared = 0;
};

} // namespace vpg
