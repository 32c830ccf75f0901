/*
 * Holds the settings and column positions by which a table's structure is found, and fills them
 * from policy lines, directive texts or another layout. As in TableDefinition, a pointer table in
 * declaration order lets the loops reach each policy by row number. Operations that replace the
 * columns build a new list aside and move it in at the end, so the old columns remain readable
 * until then.
 */
#include "engine/tables/TableLayout.h"

#include "engine/context/TableDataDefinition.h"
#include "engine/tables/TableDirective.h"
#include "engine/tables/TablePolicyReading.h"
#include "foundation/MessageSink.h"
#include "policies/FC.h"

namespace vpg {
// The pointers must follow the order of kTableLayoutRows, since DefinePolicies gives entry n - 1
// the declaration of row n.
TableLayout::TableLayout(const char* name)
    : name(name), policies_{&headerRows,
                            &headerCols,
                            &delimiterCharacter,
                            &expectSparseTables,
                            &minimumTableColumnSeparation,
                            &tableExtendingFactor,
                            &columnMergingFactor,
                            &couldBeBlankLineSeparated,
                            &ignoreTableHeaderDuringAnalysis,
                            &layout,
                            &columnBoundariesHaveZeroWidth,
                            &expectMutipleColspanValues} {
    DefinePolicies(1);
}

// Defined here rather than in the header, where TableDataDefinition is only declared: deleting
// through unique_ptr needs the complete type.
TableLayout::~TableLayout() = default;

void TableLayout::DefinePolicies(int constructing) {
    for (int row = 1; row <= kTableLayoutPolicyCount; ++row) {
        DefinePolicyRow(GetPolicy(row), kTableLayoutRows[row - 1]);
    }
    tableFont.Reset();
    tableDataDefinitions.clear();
    if (!constructing) {
        columns.clear();
    }
    borderFlag = 0;
    dotLeadersUsed = 0;
    stubIndentUsed = 0;
}

void TableLayout::CopyValues(const TableLayout& source) {
    // Without this check a self-copy would clear the table data definitions before they could be
    // copied.
    if (&source == this) {
        return;
    }
    for (int row = 1; row <= kTableLayoutPolicyCount; ++row) {
        GetPolicy(row).CopyValue(source.GetPolicy(row));
    }
    borderFlag = source.borderFlag;
    dotLeadersUsed = source.dotLeadersUsed;
    stubIndentUsed = source.stubIndentUsed;
    tableFont.CopyValues(source.tableFont);
    tableDataDefinitions.clear();
    // Each layout owns its definitions, so they are duplicated; sharing the pointers would delete
    // them twice.
    for (const auto& definition : source.tableDataDefinitions) {
        tableDataDefinitions.push_back(std::make_unique<TableDataDefinition>(*definition));
    }
    // Columns already present win over those of the source.
    if (columns.empty()) {
        for (const auto& column : source.columns) {
            columns.push_back(std::make_unique<ColumnLayout>(*column));
        }
    }
}

// The pointer must come from new and must not be deleted by the caller or added a second time.
int TableLayout::AddTableDataDefinition(TableDataDefinition* definition) {
    tableDataDefinitions.emplace_back(definition);
    return 1;
}

void TableLayout::AddColumn() {
    columns.push_back(std::make_unique<ColumnLayout>());
}

// With n = 4 and a source of two columns, the result is two copies followed by two new columns. A
// null source gives new columns only, and n of 0 or less leaves none. The source may be this
// layout itself, because its columns are replaced only after the copying.
void TableLayout::SetColumnCount(int n, const TableLayout* source) {
    std::vector<std::unique_ptr<ColumnLayout>> fresh;
    for (int i = 0; i < n; ++i) {
        const int copied = source != nullptr && i < source->GetColumnCount();
        fresh.push_back(copied ? std::make_unique<ColumnLayout>(*source->columns[i])
                               : std::make_unique<ColumnLayout>());
    }
    columns = std::move(fresh);
}

void TableLayout::ShowColumns(FC& policies, const String& text) {
    TableDirective tag(policies);
    if (text.GetLength() == 0 || !tag.ParseNamed(text, "TABLE_SHOW_COLUMNS")) {
        return;
    }
    for (int n = 1; n <= tag.GetArgumentCount(); ++n) {
        while (GetColumnCount() < n) {
            AddColumn();
        }
        String value;
        // An empty argument keeps the column's present setting, although the column has been
        // created by then.
        if (tag.GetText(n, value)) {
            columns[static_cast<std::size_t>(n - 1)]->hidden =
                value.Equals("No", 0, 0) || value.Equals("N", 0, 0);
        }
    }
}

// Argument 1 is the column count, so the start of column c is argument c + 1: a count of 3 reads
// arguments 2, 3 and 4. A count of 0 is accepted and removes all columns.
void TableLayout::SetLayout(FC& policies, const String& text) {
    if (text.GetLength() == 0) {
        return;
    }
    TableDirective tag(policies);
    int count = -1;
    if (!tag.ParseNamed(text, "TABLE_LAYOUT")) {
        return;
    }
    if (!tag.GetNumber(1, count) || count < 0) {
        policies.Message("TAG ERROR: Failed to parse TABLE_LAYOUT", kErrorLevel);
        return;
    }
    std::vector<std::unique_ptr<ColumnLayout>> fresh;
    for (int column = 1; column <= count; ++column) {
        String position;
        tag.GetText(column + 1, position);
        auto started = std::make_unique<ColumnLayout>(position);
        // Returning here drops the partly built list and leaves the layout's columns as they were.
        if (!started->defined) {
            policies.Message("TAG ERROR: Failed to parse table layout", kErrorLevel);
            return;
        }
        fresh.push_back(std::move(started));
    }
    columns = std::move(fresh);
}

void TableLayout::ApplyTableTag(FC& policies, SourceLine* line, const String& tagName,
                                const String& directiveText) {
    // BEGIN tags are passed over silently because their arguments belong to
    // TableDefinition::SetUpFromTag.
    if (directiveText.GetLength() == 0 || IsTableBeginTag(tagName)) {
        return;
    }
    ReportTableTagNotUsed(policies, line, tagName, directiveText);
}

// The row numbers in the read order and the synonyms index policies_, so they depend on the order
// set in the constructor.
void TableLayout::ReadPolicyLine(FC&, PolicyLine& line) {
    OfferTablePolicyLine(line, policies_, kTableLayoutReadOrder, kTableLayoutReadCount,
                         kTableLayoutSynonyms, kTableLayoutSynonymCount);
}

} // namespace vpg
