/*
 * Fills the cells of a user tagged table and takes finished row groups through to placement. Text
 * reaches a cell by AddUserCellText, which escapes it, runs its inline tags and converts what is
 * left; a directive line is first rewritten as an inline tag and then follows the same path.
 * ProcessUserTableGroup prepares a group, deals with loose text held in workCell, and lets
 * FinishUserTableGroup align, place and clear the cells. Cells must have all their text before
 * that, since the group is emptied at the end.
 */
#include "engine/context/Context.h"
#include "engine/lines/SourceLine.h"
#include "engine/tables/CellMeasurement.h"
#include "engine/tables/PreForm.h"
#include "engine/tables/RegionTextConversion.h"
#include "engine/tables/TableDefinition.h"
#include "engine/tables/TableLayout.h"
#include "engine/tables/UserTableGrid.h"
#include "engine/tables/UserTableWriter.h"
#include "policies/FC.h"
#include "policies/FontSpec.h"

#include <algorithm>

namespace vpg {

// Repeated calls build up one cell: rawText gets the text as given and outputText the converted
// form, with a space between pieces. Tags run before conversion, so the line is converted in the
// state the tags leave it.
void PreForm::AddUserCellText(TableCell& cell, const String& text) {
    SourceLine work;
    work.SetText(text.GetText());
    if (cell.rawText.GetLength() > 0) {
        cell.rawText += " ";
    }
    cell.rawText += text;
    String lineText(work.GetText());
    EscapeRegionText(*this, lineText);
    if (rtfMarkup) {
        lineText.CollapseBlanks();
    }
    work.SetText(lineText.GetText());
    if (work.GetLength() > 0 && context != nullptr) {
        ExecuteCellTags(1, cell, work);
    }
    if (work.Annotation && work.Annotation->GetLength() > 0) {
        if (messages.GetLength() > 0) {
            messages += "\n           ";
        }
        messages += *work.Annotation;
    }
    // A line that its tags have used up adds nothing to outputText, not even the joining space,
    // though rawText already holds it.
    if (work.GetLength() == 0) {
        return;
    }
    String converted(work.GetText());
    int references = definition && definition->convertTableXRefsToLinks.GetValue();
    ConvertRegionText(*this, work, converted, cell.position, 0, references, 0, 1);
    if (cell.outputText.GetLength() > 0) {
        cell.outputText += " ";
    }
    cell.outputText += converted;
}

void PreForm::ExecuteCellTags(int mode, TableCell& cell, SourceLine& work) {
    const String& open = context->inlineTags.OpeningDelimiter();
    const String& close = context->inlineTags.ClosingDelimiter();
    if (open.GetLength() == 0 || close.GetLength() == 0) {
        return;
    }
    int position = 0;
    while (position < work.GetLength()) {
        int start = -1;
        int end = -1;
        if (!work.Find(position, open.GetText(), start, 1, 0) ||
            !work.Find(position, close.GetText(), end, 1, 0) || end < start) {
            break;
        }
        String tag;
        // Takes the tag with both delimiters: a two-character opening at 3 and closing at 8 give 8
        // + 2 - 3 = 7 characters.
        tag.AssignSubstring(work.GetText(), start, end + close.GetLength() - start);
        int handled = 0;
        // Running the tag can change the line's length, so the old length is kept to work out
        // where the scan goes on.
        const int before = work.GetLength();
        ExecuteCellTag(mode, cell, work, position, start, end, tag, handled);
        position = std::max(
            position, GetCellTagResumePosition(start, tag.GetLength(), before, work.GetLength()));
    }
}

void PreForm::AddUserCellDirective(TableCell* cell, const String& text) {
    if (cell == nullptr) {
        if (tagErrorReporting) {
            String message("PROGRAM ERROR: No cell definition for \"");
            message += text;
            message += "\"";
            AddMessage(message.GetText(), 10);
        }
        return;
    }
    if (context != nullptr && context->fileState.htmlLike) {
        int length = cell->outputText.GetLength();
        // Output that is just "<BR>" is kept by the length test; "abc<BR>" of length 7 is cut to
        // 3.
        if (length > 4 && cell->outputText.EndsWith("<BR>", 0)) {
            cell->outputText.Truncate(length - 4);
        }
        cell->trailingBreakRemoved = 1;
    }
    const String& start = fc->startTagDelimiter.GetText();
    const String& end = fc->endTagDelimiter.GetText();
    String directive(text);
    String rest;
    int split = -1;
    int hasRest = start.GetLength() > 0 && text.Find(1, start.GetText(), split, 1, 0);
    // With "@" as directive delimiter and "[" and "]" as tag delimiters, "@RULE [B]y" is added as
    // "[RULE ]" and then "[B]y".
    if (hasRest) {
        directive.AssignSubstring(text.GetText(), 0, split);
        rest.AssignSubstring(text.GetText(), split + start.GetLength(), -1);
    }
    directive.Replace(0, fc->directiveDelimiter.GetText().GetText(), "", 1, 1, nullptr, nullptr);
    directive.Insert(0, start.GetText());
    directive += end;
    AddUserCellText(*cell, directive);
    if (hasRest) {
        rest.Insert(0, start.GetText());
        if (tagErrorReporting) {
            AddMessage("WARNING: Inline tags found on directive line", 10);
        }
        AddUserCellText(*cell, rest);
    }
}

// The caller's notFirst is shared by the whole table and is set only by a group with cells, so
// empty leading groups don't count as its start.
void PreForm::ProcessUserTableGroup(int& notFirst, UserRowGroup& group) {
    if (group.headerCells.GetCount() == 0 && group.dataCells.GetCount() == 0) {
        return;
    }
    if (!group.prepared) {
        PrepareUserTableGroup(group);
    }
    if (workCell.outputText.GetLength() > 0) {
        if (notFirst) {
            AddMessage("INFO: Moving unplaced text to end to table", 10);
            if (endOfTableCell.outputText.GetLength() > 0) {
                endOfTableCell.outputText += " ";
            }
            endOfTableCell.outputText += workCell.outputText;
        } else {
            // Text before the first cell of the table is written before it.
            WriteLooseTableText(*this, workCell);
        }
        // Cleared so that the next group doesn't output the same text again.
        workCell.outputText.Clear();
    }
    notFirst = 1;
    FinishUserTableGroup(group);
}

void PreForm::PrepareUserTableGroup(UserRowGroup& group) {
    if ((group.headerCells.GetCount() == 0 && group.dataCells.GetCount() == 0) || group.prepared) {
        return;
    }
    for (TableCellList* list : {&group.headerCells, &group.dataCells}) {
        for (int i = 0; i < list->GetCount(); ++i) {
            TableCell& cell = *list->pGetCell(i);
            if (cell.hasBreakTags) {
                cell.CountLineBreaks(*this);
            }
        }
    }
    MeasureUserTableColumns(group, group.dataCells);
    group.prepared = 1;
}

void PreForm::FinishUserTableGroup(UserRowGroup& group) {
    if (group.headerCells.GetCount() == 0 && group.dataCells.GetCount() == 0) {
        return;
    }
    AssignUserCellAlignments(group.headerCells, 1);
    AssignUserCellAlignments(group.dataCells, 0);
    if (group.headerCells.GetCount() > 0) {
        PlaceUserTableCells(*this, group, 1);
    }
    // The header class comes from the data cells and is renewed between the two placements, so the
    // data cells are placed with this group's value.
    userHeaderClass = ClassifyUserTableHeader(group.dataCells, userHeaderFlag);
    PlaceUserTableCells(*this, group, 0);
    group.headerCells.Clear();
    group.dataCells.Clear();
}

// From weakest to strongest, the alignment is 1, the one for the number class, the column's layout
// alignment, 2 for header cells while the rule set is on, and the cell's own request.
void PreForm::AssignUserCellAlignments(TableCellList& cells, int header) {
    int layoutColumns = layout ? static_cast<int>(layout->columns.size()) : 0;
    for (int i = 0; i < cells.GetCount(); ++i) {
        TableCell& cell = *cells.pGetCell(i);
        int given = 0;
        if (cell.column >= 1 && cell.column <= layoutColumns) {
            given = layout->columns[cell.column - 1]->alignment;
        }
        cell.alignment = given != 0 ? given : 1;
        if (IsRuleSetOn() && header) {
            cell.alignment = 2;
        } else if (given == 0 && !cell.keepLeft) {
            // Number class 4 gives 3 and class 6 gives 2; a keepLeft cell without a layout
            // alignment skips this and stays at the 1 set above.
            switch (cell.numberClass) {
            case 2:
            case 3:
            case 4:
            case 5:
                cell.alignment = 3;
                break;
            case 6:
            case 7:
                cell.alignment = 2;
                break;
            default:
                cell.alignment = 1;
                break;
            }
        }
        if (cell.requestedAlignment != 0) {
            cell.alignment = cell.requestedAlignment;
        }
    }
}

} // namespace vpg
