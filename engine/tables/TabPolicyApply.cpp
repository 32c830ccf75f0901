/*
 * Completes one table from a policy group. ApplyToTable fills the layout from the group, runs each
 * recorded directive line through both targets, gives the layout copies of the table data
 * definitions, and completes the definition last. Complete makes the decision for each pair of
 * policies. CompleteLayout handles 12 policies and CompleteDefinition the other 28, which makes up
 * the 40 of the group with none used twice. The group is only read.
 */
#include "engine/context/TableDataDefinition.h"
#include "engine/tables/TabPolicy.h"
#include "engine/tables/TableDefinition.h"
#include "engine/tables/TableLayout.h"
#include "policies/FC.h"

#include <memory>

namespace vpg {

namespace {

// A policy set in the group completes the table's policy of that meaning.
void Complete(const PolicyValue& from, PolicyValue& to, int overwrite) {
    // A policy that is not set in the group leaves the table alone, even with overwrite on. If the
    // group sets a border size of 3 and the table has 1 set, overwrite 0 keeps the 1 and overwrite
    // 1 gives 3.
    if (from.IsSet() && (overwrite || !to.IsSet())) {
        to.CopyValue(from);
    }
}

// Both sides of a pair are passed as PolicyValue, so the compiler accepts any pairing of kinds;
// check by eye that the two members mean the same.
void CompleteLayout(const TabPolicy& group, TableLayout& layout, int overwrite) {
    Complete(group.defaultTableHeaderRows, layout.headerRows, overwrite);
    Complete(group.defaultTableHeaderCols, layout.headerCols, overwrite);
    Complete(group.defaultTableDelimiterCharacter, layout.delimiterCharacter, overwrite);
    Complete(group.expectSparseTables, layout.expectSparseTables, overwrite);
    Complete(group.minimumTableColumnSeparation, layout.minimumTableColumnSeparation, overwrite);
    Complete(group.tableExtendingFactor, layout.tableExtendingFactor, overwrite);
    Complete(group.columnMergingFactor, layout.columnMergingFactor, overwrite);
    Complete(group.couldBeBlankLineSeparated, layout.couldBeBlankLineSeparated, overwrite);
    Complete(group.ignoreTableHeaderDuringAnalysis, layout.ignoreTableHeaderDuringAnalysis,
             overwrite);
    Complete(group.defaultTableLayout, layout.layout, overwrite);
    Complete(group.columnBoundariesHaveZeroWidth, layout.columnBoundariesHaveZeroWidth, overwrite);
    Complete(group.expectMultipleColspanValues, layout.expectMutipleColspanValues, overwrite);
}

// A new policy of the group reaches a table only through a line here or in CompleteLayout.
void CompleteDefinition(const TabPolicy& group, TableDefinition& table, int overwrite) {
    Complete(group.defaultTableCellAlignment, table.cellAlignment, overwrite);
    Complete(group.defaultTableAlignment, table.alignment, overwrite);
    Complete(group.defaultTableBorderSize, table.borderSize, overwrite);
    Complete(group.defaultTableCellSpacing, table.cellSpacing, overwrite);
    Complete(group.defaultTableCellPadding, table.cellPadding, overwrite);
    Complete(group.defaultTableCaption, table.caption, overwrite);
    Complete(group.defaultTableWidth, table.width, overwrite);
    Complete(group.defaultTableHtmlAttributes, table.htmlAttributes, overwrite);
    Complete(group.defaultTableHtmlCellAttributes, table.htmlCellAttributes, overwrite);
    Complete(group.useCodeCodeMarkup, table.useCodeCodeMarkup, overwrite);
    Complete(group.convertTableXRefsToLinks, table.convertTableXRefsToLinks, overwrite);
    Complete(group.addTableWidthMarkup, table.addTableWidthMarkup, overwrite);
    Complete(group.usePercentageWidthsInTables, table.usePercentageWidthsInTables, overwrite);
    Complete(group.colourDataRows, table.colourDataRows, overwrite);
    Complete(group.defaultTableOddRowColour, table.oddRowColour, overwrite);
    Complete(group.defaultTableEvenRowColour, table.evenRowColour, overwrite);
    Complete(group.defaultTableColour, table.tableColour, overwrite);
    Complete(group.defaultTableBorderColour, table.borderColour, overwrite);
    Complete(group.colourTablesWithDotLeaders, table.colourTablesWithDotLeaders, overwrite);
    Complete(group.keepOriginalTableLinesInOutput, table.keepOriginalTableLinesInOutput,
             overwrite);
    Complete(group.outputTableDataAsSeparateRows, table.outputTableDataAsSeparateRows, overwrite);
    Complete(group.tableCssId, table.tableCssId, overwrite);
    Complete(group.columnNames, table.columnNames, overwrite);
    Complete(group.columnHeaders, table.columnHeaders, overwrite);
    Complete(group.showColumns, table.showColumns, overwrite);
    Complete(group.columnWidths, table.columnWidths, overwrite);
    Complete(group.columnAlignments, table.columnAlignments, overwrite);
    Complete(group.htmlFragments, table.htmlFragments, overwrite);
}

// The tag name of a recorded directive line: its first word without the
// directive prefix.
String GetDirectiveTagName(const FC& policies, const String& line) {
    String name;
    // Fields count from 1. With a delimiter of "@@", the line "@@TABLE_BORDER 2" gives the word
    // "@@TABLE_BORDER" and then the name "TABLE_BORDER".
    line.GetField(1, ' ', name);
    const String& prefix = policies.directiveDelimiter.GetText();
    // With an empty delimiter there is no prefix to take off, and the first word is the name as it
    // stands.
    if (prefix.GetLength() > 0) {
        name.ReplaceAll(prefix.GetText(), "", 0, 1);
    }
    return name;
}

} // namespace

void TabPolicy::ApplyToTable(FC& policies, int overwrite, TableLayout* layout,
                             TableDefinition* definition) const {
    if (layout != nullptr) {
        CompleteLayout(*this, *layout, overwrite);
    }
    for (int i = 0; i < directiveLines.GetCount(); ++i) {
        String line(*directiveLines.GetItem(i));
        // The trim works on a copy, so the recorded line keeps its blanks. It comes before the
        // name is taken because a leading blank would make the first field empty.
        line.Trim(0, " \t");
        String name = GetDirectiveTagName(policies, line);
        if (layout != nullptr) {
            layout->ApplyTableTag(policies, nullptr, name, line);
        }
        if (definition != nullptr) {
            definition->SetUpFromTag(policies, name, line);
        }
    }
    if (layout != nullptr) {
        for (int i = 0; i < GetTableDataDefinitionCount(); ++i) {
            // The group keeps its own definitions in unique_ptrs, so the layout must be given
            // separate objects.
            layout->AddTableDataDefinition(new TableDataDefinition(*pGetTableDataDefinition(i)));
        }
    }
    // This runs after the directive lines on purpose: with overwrite off, a policy that a line has
    // set in the definition counts as set and is kept, and the group fills only the rest. With
    // overwrite on, the group's set policies win over the lines.
    if (definition != nullptr) {
        CompleteDefinition(*this, *definition, overwrite);
    }
}

} // namespace vpg
