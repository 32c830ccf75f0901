/*
 * Turns the directive lines of a user tagged table into row groups of cells and hands these on for
 * output. ParseUserTaggedTable walks the lines several times: first to count groups and columns,
 * then for column details and policy lines, and last to fill the groups. The counting walk and
 * FillUserRowGroups both number groups through ReadRowKind and StartsGroup, and must go on doing
 * so, or cells would miss the groups made for them. SpanWidth and ClassifyUserTableHeader serve
 * the later stage, judging from estimated line counts how the data cells fill their columns.
 */
#include "engine/context/Context.h"
#include "engine/directives/TagArguments.h"
#include "engine/directives/TagParser.h"
#include "engine/tables/PreForm.h"
#include "engine/tables/TableLayout.h"
#include "engine/tables/TableLength.h"
#include "engine/tables/UserTableGrid.h"
#include "engine/tables/UserTableWriter.h"
#include "policies/FC.h"

namespace vpg {

namespace {

// No row kind holds until a NEW_ROW line has been read. Only head and data rows take cells; a line
// row gets a single rule cell of its own.
enum UserRowKind { kNoRowKind = 0, kHeadRow = 1, kLineRow = 2, kDataRow = 3 };

// What GetUserTableDirective finds besides the directives it names.
constexpr int kNotDirective = -1;
constexpr int kOtherDirective = -2;

// The directive that a region line holds: only lines whose output
// text holds the directive prefix and starts with one of the directives.
int GetUserTableDirective(const PreForm& region, const RegionLine& line) {
    // The directive forms compared below come from the context, so BuildDirectiveTags has to run
    // before the first call. A prefix in the middle of a line is enough to give kOtherDirective
    // instead of kNotDirective.
    const String& prefix = region.fc->directiveDelimiter.GetText();
    String text(line.outputText.GetText());
    if (prefix.GetLength() == 0 || !text.Contains(prefix.GetText())) {
        return kNotDirective;
    }
    static const Directive kDirectives[] = {Directive::NEW_ROW,        Directive::NEW_CELL,
                                            Directive::COLUMN_DETAILS, Directive::BEGIN_USER_TABLE,
                                            Directive::LINERULE,       Directive::CHANGE_POLICY};
    text.Trim(0, " \t");
    for (Directive directive : kDirectives) {
        const String& form = region.context->directiveTags.Text(directive);
        if (form.GetLength() > 0 && text.StartsWith(form.GetText(), 0)) {
            return static_cast<int>(directive);
        }
    }
    return kOtherDirective;
}

// The row kind of a NEW_ROW line; the previous kind when it names none.
// A line that does not parse is reported when asked (once per region).
int ReadRowKind(PreForm& region, const RegionLine& line, int previous, int report) {
    String name;
    String arguments;
    String message;
    int level = 0;
    if (!ParseTag(*region.fc, *region.context, String(line.outputText.GetText()), name, arguments,
                  message, level)) {
        if (report) {
            region.AddMessage(message.GetText(), level);
        }
        return previous;
    }
    String kind;
    // A missing argument is read as "DATA", while a word other than the three below keeps the
    // previous kind.
    GetTagArgumentOr(*region.fc, *region.workArea, arguments, 1, kind, "DATA");
    if (kind.Equals("head", 0, 0)) {
        return kHeadRow;
    }
    if (kind.Equals("line", 0, 0)) {
        return kLineRow;
    }
    if (kind.Equals("data", 0, 0)) {
        return kDataRow;
    }
    return previous;
}

// A new row group starts at a head row or at the first row.
int StartsGroup(int kind, int previous) {
    // The rows data, data, head, head, data, head make three groups, starting at the first, third
    // and last row. Data rows after a head row stay in its group, and so do line rows.
    return kind != previous && (kind == kHeadRow || previous == kNoRowKind);
}

} // namespace

// Needs a context and a layout, as neither is checked. Loose text before the table's first cell
// and text moved to its end are written around the groups.
void PreForm::ParseUserTaggedTable() {
    context->BuildDirectiveTags(fc, fc->directiveDelimiter.GetText().GetText());
    int groups = 0;
    int counted = 0;
    int details = 0;
    int kind = kNoRowKind;
    int cells = 0;
    for (int i = 0; i < lineCount; ++i) {
        int directive = GetUserTableDirective(*this, *lines[i]);
        if (directive == static_cast<int>(Directive::NEW_ROW)) {
            int next = ReadRowKind(*this, *lines[i], kind, 1);
            groups += StartsGroup(next, kind);
            kind = next;
            cells = 0;
        } else if (directive == static_cast<int>(Directive::NEW_CELL)) {
            // The table is as wide as its longest row: rows of 2, 4 and 3 cells give 4 columns.
            if (++cells > counted) {
                counted = cells;
            }
        } else if (directive == static_cast<int>(Directive::COLUMN_DETAILS)) {
            details = 1;
        }
    }
    // Must come before ReadColumnDetails, which indexes the layout's columns up to this count.
    layout->SetColumnCount(counted, nullptr);
    if (details) {
        ReadColumnDetails(counted);
    }
    for (int c = 0; c < counted; ++c) {
        AddColumn(-1, -1, -1);
    }
    std::vector<std::unique_ptr<UserRowGroup>> rowGroups;
    for (int g = 0; g < groups; ++g) {
        rowGroups.push_back(std::make_unique<UserRowGroup>());
    }
    for (int i = 0; i < lineCount; ++i) {
        // Policies are applied before any cell is filled, because AddUserCellText reads the
        // definition while it converts text.
        if (lines[i]->type == kPolicyLineType) {
            ApplyPolicyLine(i);
        }
    }
    FillUserRowGroups(rowGroups);
    int notFirst = 0;
    for (auto& group : rowGroups) {
        ProcessUserTableGroup(notFirst, *group);
        group.reset();
    }
    // Text that no group took (a table without cells) is written as it is.
    WriteLooseTableText(*this, workCell);
    workCell.outputText.Clear();
    // Written last, so text that ProcessUserTableGroup moved to the end follows the groups.
    WriteLooseTableText(*this, endOfTableCell);
}

// Arguments 1, 4 and 5 are the column number, alignment and width. What a line leaves out keeps
// the column's present value.
void PreForm::ReadColumnDetails(int count) {
    for (int i = 0; i < lineCount; ++i) {
        if (GetUserTableDirective(*this, *lines[i]) !=
            static_cast<int>(Directive::COLUMN_DETAILS)) {
            continue;
        }
        String name;
        String arguments;
        String message;
        int level = 0;
        if (!ParseTag(*fc, *context, String(lines[i]->outputText.GetText()), name, arguments,
                      message, level)) {
            AddMessage(message.GetText(), level);
            continue;
        }
        int number = -1;
        GetTagNumberOr(*fc, *workArea, arguments, 1, number, -1);
        // Numbers count from 1, so column 3 is columns[2]. A missing number is read as -1 and is
        // dropped here without a message.
        if (number < 1 || number > count) {
            continue;
        }
        ColumnLayout& column = *layout->columns[number - 1];
        int alignment = 0;
        if (ReadTagAlignment(*fc, *workArea, arguments, 4, alignment, 0, 0)) {
            column.alignment = alignment;
        }
        String width;
        GetTagArgumentOr(*fc, *workArea, arguments, 5, width, "");
        if (width.GetLength() == 0) {
            continue;
        }
        int points = 0;
        if (ReadTableLength(width, points)) {
            column.width = points;
        } else {
            AddMessage("TAG ERROR: Unable to read column width", 10);
        }
    }
}

// Group, row and column numbers follow from the order of the lines: rows restart at 1 in each
// group and columns at 1 in each row.
void PreForm::FillUserRowGroups(std::vector<std::unique_ptr<UserRowGroup>>& rowGroups) {
    int group = -1;
    int kind = kNoRowKind;
    int rowNumber = 0;
    int cells = 0;
    // The cell that takes the text lines. It is null before the first NEW_CELL and after one that
    // can't be placed, and text then goes to workCell.
    TableCell* current = nullptr;
    const String& start = context->inlineTags.OpeningDelimiter();
    const String& end = context->inlineTags.ClosingDelimiter();
    // Added to the end of each text line, so that source lines stay apart when AddUserCellText
    // joins them in one cell.
    String breakTag(start);
    breakTag += "BR";
    breakTag += end;
    for (int i = 0; i < lineCount; ++i) {
        RegionLine& line = *lines[i];
        int directive = GetUserTableDirective(*this, line);
        if (directive == static_cast<int>(Directive::NEW_ROW)) {
            // Asked not to report, since the counting walk has already reported lines that don't
            // parse.
            int next = ReadRowKind(*this, line, kind, 0);
            ++rowNumber;
            cells = 0;
            if (StartsGroup(next, kind)) {
                ++group;
                rowNumber = 1;
            }
            kind = next;
            if (kind == kLineRow && group >= 0 && group < static_cast<int>(rowGroups.size())) {
                TableCell* rule = rowGroups[group]->dataCells.AddCell(*fc, this, line.end);
                rule->font = &layout->tableFont;
                rule->row = rowNumber;
                rule->column = 1;
                // The rule stretches over the whole table, or over one column while no columns are
                // known.
                rule->columnSpan = columnCount > 0 ? columnCount : 1;
                rule->outputText = "-------";
                ++rowNumber;
            }
        } else if (directive == static_cast<int>(Directive::NEW_CELL)) {
            current = AddUserCell(rowGroups, group, kind, line, rowNumber, ++cells);
        } else if (directive == static_cast<int>(Directive::LINERULE)) {
            AddUserCellDirective(current, String(line.outputText.GetText()));
        } else if (directive == static_cast<int>(Directive::COLUMN_DETAILS) ||
                   directive == static_cast<int>(Directive::BEGIN_USER_TABLE) ||
                   directive == static_cast<int>(Directive::CHANGE_POLICY) ||
                   line.type == kPolicyLineType) {
            // Column details and lines of policy type had their effect in earlier walks. Testing
            // for them before kOtherDirective keeps a policy line from being reported as an
            // ignored directive.
            continue;
        } else if (directive == kOtherDirective) {
            String text("TAG ERROR: Ignoring directive in user table - ");
            text.Append(line.rawText.GetText());
            AddMessage(text.GetText(), 10);
        } else if (current != nullptr) {
            String text(line.rawText.GetText());
            text += breakTag;
            AddUserCellText(*current, text);
        } else {
            // The report depends on tagErrorReporting, but the text is kept in workCell either
            // way.
            if (tagErrorReporting) {
                String text("TAG ERROR: No NEW_CELL definition for \"");
                text.Append(line.rawText.GetText());
                text += "\"";
                AddMessage(text.GetText(), 10);
            }
            String text(line.rawText.GetText());
            text.CollapseBlanks();
            text.Trim(0, " \t");
            text += breakTag;
            AddUserCellText(workCell, text);
        }
    }
}

// A group below 0 means that no row has opened a group yet. The caller gets null for a cell that
// can't be placed, and the list owns a cell that can.
TableCell* PreForm::AddUserCell(std::vector<std::unique_ptr<UserRowGroup>>& rowGroups, int group,
                                int kind, const RegionLine& line, int rowNumber, int column) {
    if (group < 0 || group >= static_cast<int>(rowGroups.size()) ||
        (kind != kHeadRow && kind != kDataRow)) {
        AddMessage("TAG ERROR: Can't place NEW_CELL tag here", 10);
        return nullptr;
    }
    TableCellList& list =
        kind == kHeadRow ? rowGroups[group]->headerCells : rowGroups[group]->dataCells;
    auto cell = std::make_unique<TableCell>(*fc, this, line.end, &layout->tableFont);
    cell->row = rowNumber;
    cell->column = column;
    cell->headerCell = kind == kHeadRow;
    // Taken before the move, which leaves the unique_ptr empty.
    TableCell* made = cell.get();
    list.Append(*fc, this, std::move(cell));
    return made;
}

// Adds the widths of the visible columns and the gutters between them. For column 1 and span 2
// with widths 40 and 50, gutters of 5 and a first indent of 3, the result is 40 + 50 + 5 - 3 = 92.
// A positive span overrides the cell's own, and a null cell counts as one column.
int PreForm::SpanWidth(const TableCell* cell, int ignoreIndent, int column, int span) const {
    int count = cell != nullptr ? cell->columnSpan : 1;
    if (span > 0) {
        count = span;
    }
    int outputType = GetOutputType();
    int layoutColumns = layout ? static_cast<int>(layout->columns.size()) : 0;
    int width = 0;
    for (int k = column; k < column + count; ++k) {
        // Hidden columns and those outside the layout add neither width nor gutter.
        if (k < 1 || k > layoutColumns || layout->columns[k - 1]->hidden) {
            continue;
        }
        const ColumnLayout& given = *layout->columns[k - 1];
        width += given.GetWidth(outputType);
        if (k > column) {
            width += given.GetGutter(outputType);
        }
    }
    if (column >= 1 && column <= layoutColumns) {
        const ColumnLayout& first = *layout->columns[column - 1];
        if (first.indent > 0 && !ignoreIndent && (cell == nullptr || cell->tuSetting == 0)) {
            width -= first.GetIndent(outputType);
        }
    }
    int after = column + count;
    // RTF output also counts the gutter of the column after the span: with a third column, the 92
    // above becomes 97.
    if (rtfMarkup && after >= 1 && after <= layoutColumns) {
        width += layout->columns[after - 1]->GetGutter(outputType);
    }
    return width;
}

// Returns 2 when cells estimated at more than one line lie wholly or mainly in the first column,
// otherwise 1. The flag is 1 when at least one such cell lies in another column.
int PreForm::ClassifyUserTableHeader(TableCellList& cells, int& flag) {
    flag = 0;
    UserTableGrid grid(cells, GetLastUserColumn(cells));
    int many = 0;
    int manyInFirst = 0;
    for (const UserTableGrid::Anchor& anchor : grid.GetAnchors()) {
        int width = SpanWidth(anchor.cell, 0, anchor.column, 0);
        if (anchor.cell->EstimateLineCount(*this, width, 1, 0) > 1) {
            ++many;
            manyInFirst += anchor.column == 1;
        }
    }
    if (many == 0) {
        return 1;
    }
    if (manyInFirst != many) {
        flag = 1;
        // With 3 of 4 such cells in the first column the share is 0.75 and the result 2; with 2 of
        // 4 it is 0.5 and the result 1. The flag is 1 in both cases.
        if (manyInFirst / static_cast<double>(many) <= 0.7) {
            return 1;
        }
    }
    return 2;
}

} // namespace vpg
