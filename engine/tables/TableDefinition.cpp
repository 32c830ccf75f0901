/*
 * Holds the settings that shape a generated table and fills them from policy lines, column texts
 * and BEGIN tags. The policies are reached by row number through one pointer table, so resetting,
 * copying and reading lines run as loops over the rows. Column texts and BEGIN tags go through a
 * TableDirective, which takes the text apart before single arguments are stored. The four column
 * setters share SetColumnField and differ only in the directive name and the field they fill.
 */
#include "engine/tables/TableDefinition.h"

#include "engine/tables/TableDirective.h"
#include "engine/tables/TableLength.h"
#include "engine/tables/TablePolicyReading.h"
#include "foundation/MessageSink.h"
#include "policies/FC.h"
#include "policies/PolicyLine.h"

namespace vpg {
// The order of these pointers is a contract: entry n - 1 must be the policy that row n of
// kTableDefinitionRows declares, with the same kind. Row 9 is "Border size", so &borderSize stands
// ninth. A member moved here but not there would get another policy's name and start value.
TableDefinition::TableDefinition(const char* name)
    : name(name), policies_{&colourDataRows,
                            &oddRowColour,
                            &evenRowColour,
                            &tableColour,
                            &borderColour,
                            &colourTablesWithDotLeaders,
                            &cellAlignment,
                            &alignment,
                            &borderSize,
                            &cellSpacing,
                            &cellPadding,
                            &caption,
                            &width,
                            &htmlAttributes,
                            &htmlCellAttributes,
                            &useCodeCodeMarkup,
                            &convertTableXRefsToLinks,
                            &addTableWidthMarkup,
                            &usePercentageWidthsInTables,
                            &keepOriginalTableLinesInOutput,
                            &outputTableDataAsSeparateRows,
                            &tableCssId,
                            &columnNames,
                            &columnHeaders,
                            &showColumns,
                            &columnWidths,
                            &columnAlignments,
                            &htmlFragments} {
    DefinePolicies();
}

// Runs from the constructor and can also be called later as a reset, so it empties the lists as
// well as the policies.
void TableDefinition::DefinePolicies() {
    for (int row = 1; row <= kTableDefinitionPolicyCount; ++row) {
        DefinePolicyRow(GetPolicy(row), kTableDefinitionRows[row - 1]);
    }
    columns.clear();
    textCommands.Clear();
}

void TableDefinition::CopyValues(FC&, const TableDefinition& other) {
    // Copying onto itself must stop here, because the Clear below would empty the very text
    // commands that are to be copied.
    if (&other == this) {
        return;
    }
    for (int row = 1; row <= kTableDefinitionPolicyCount; ++row) {
        GetPolicy(row).CopyValue(other.GetPolicy(row));
    }
    textCommands.Clear();
    textCommands.AppendCopies(other.textCommands);
}

void TableDefinition::AddColumn() {
    columns.push_back(std::make_unique<ColumnDefinition>());
}

void TableDefinition::SetColumnHeaders(FC& policies, const String& text) {
    SetColumnField(policies, text, "TABLE_COLUMN_HEADERS", kHeaderField);
}

void TableDefinition::SetColumnAlignments(FC& policies, const String& text) {
    SetColumnField(policies, text, "TABLE_COLUMN_ALIGNMENTS", kAlignmentField);
}

void TableDefinition::SetColumnFormats(FC& policies, const String& text) {
    SetColumnField(policies, text, "TABLE_COLUMN_FORMATS", kFormatField);
}

void TableDefinition::SetColumnWidths(FC& policies, const String& text) {
    SetColumnField(policies, text, "TABLE_COLUMN_WIDTHS", kWidthField);
}

// Argument n belongs to column n. Three arguments with the second one empty, given to a table
// without columns, create three columns and leave the field of column 2 at its initial value.
// Columns beyond the last argument are not touched, and a text that does not parse changes
// nothing.
void TableDefinition::SetColumnField(FC& policies, const String& text, const char* directive,
                                     ColumnField field) {
    TableDirective tag(policies);
    if (!tag.ParseNamed(text, directive)) {
        return;
    }
    for (int n = 1; n <= tag.GetArgumentCount(); ++n) {
        while (GetColumnCount() < n) {
            AddColumn();
        }
        ColumnDefinition& column = *columns[static_cast<std::size_t>(n - 1)];
        String value;
        int alignmentCode = 0;
        switch (field) {
        case kAlignmentField:
            // The reader sets its result to 0 before it looks at the argument, so the column takes
            // the code only on success; otherwise its earlier alignment would be lost.
            if (tag.GetAlignment(n, alignmentCode)) {
                column.alignment = alignmentCode;
            }
            break;
        case kHeaderField:
            if (tag.GetText(n, value)) {
                column.header = value;
            }
            break;
        case kFormatField:
            if (tag.GetText(n, value)) {
                column.formatName = value;
            }
            break;
        case kWidthField:
            if (tag.GetText(n, value)) {
                column.width = value;
            }
            break;
        }
    }
    // Set once the directive has parsed, even when every header argument was empty.
    if (field == kHeaderField) {
        columnHeadersGiven = 1;
    }
}

void TableDefinition::SetUpFromTag(FC& policies, const String& tagName,
                                   const String& directiveText) {
    if (directiveText.GetLength() == 0) {
        return;
    }
    if (!IsTableBeginTag(tagName)) {
        ReportTableTagNotUsed(policies, nullptr, tagName, directiveText);
        return;
    }
    TableDirective tag(policies);
    // The result is kept for the margin only. The alignment is read in either case, since Parse
    // extracts the arguments even for a tag name it does not know.
    const int parsed = tag.Parse(directiveText);
    int code = 0;
    if (tag.GetAlignment(1, code)) {
        alignment.SetValue(code);
        // CopyValue carries the set flag along with the value, so an alignment from the tag stays
        // marked as set in a copied definition.
        alignment.SetSetFlag(1);
    }
    String margin;
    if (parsed && tag.GetText(2, margin)) {
        ReadTableMargin(policies, margin);
    }
}

void TableDefinition::ReadTableMargin(FC& policies, String margin) {
    if (!ReadTableLength(margin, tableMargin)) {
        policies.Message("TAG ERROR: Unable to read table margin", kErrorLevel);
    }
}

// Policies and their synonyms come first; a line that one of them has matched never becomes a text
// command.
void TableDefinition::ReadPolicyLine(FC& policies, PolicyLine& line) {
    OfferTablePolicyLine(line, policies_, kTableDefinitionReadOrder, kTableDefinitionReadCount,
                         kTableDefinitionSynonyms, kTableDefinitionSynonymCount);
    // A quick search of the whole line, which may also hit the phrase inside a value. The name
    // part is therefore compared below before the line is taken.
    if (line.matched || line.lineText.FindNoCase("text command") == nullptr) {
        return;
    }
    String name;
    line.GetNamePart(name);
    // The line counts as matched only when the list accepts the command; a refused one stays
    // unmatched for the caller.
    if (name.Equals("Text command", 0, 0) && textCommands.Add(policies, line.lineText)) {
        line.matched = 1;
    }
}

} // namespace vpg
