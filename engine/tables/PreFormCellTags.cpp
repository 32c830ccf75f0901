/*
 * Executes the in-line tags found in the text of table cells. ApplyCellTags scans a working copy
 * of the text and passes each tag to ExecuteCellTag, which parses it; ApplyCellTag then picks the
 * effect by name, stores settings in the cell or the layout, and describes in a CellTagResult what
 * is to happen to the text. ExecuteCellTag carries that out on the line. In mode 1 font, leading
 * and colour change the layout's table font and the tag is passed over; in other modes the line
 * executes them. The layout must exist before a tag that writes to it is executed.
 */
#include "engine/context/Context.h"
#include "engine/directives/CompoundTags.h"
#include "engine/directives/TagArguments.h"
#include "engine/directives/TagParser.h"
#include "engine/directives/TextCommandList.h"
#include "engine/lines/SourceLine.h"
#include "engine/tables/PreForm.h"
#include "engine/tables/TableDefinition.h"
#include "engine/tables/TableLayout.h"
#include "policies/FC.h"
#include "policies/FontSpec.h"

namespace vpg {

void PreForm::FlushDefinitionRow(int) {
    // A definition row uses at most its first two cells; a shorter row is taken as it is.
    const int cells = row.GetCount() < 2 ? row.GetCount() : 2;
    for (int c = 0; c < cells; ++c) {
        TableCell& cell = *row.pGetCell(c);
        ApplyCellTags(cell, cell.outputText, cell.position);
    }
    if (!definition || definition->textCommands.GetCount() == 0) {
        return;
    }
    // A second pass, so that the text commands work on texts whose tags have already been
    // executed.
    for (int c = 0; c < cells; ++c) {
        TableCell& cell = *row.pGetCell(c);
        String applied;
        definition->textCommands.ApplyAll(*fc, *workArea, nullptr, cell.outputText, applied);
        cell.outputText = applied;
    }
}

void PreForm::ApplyCellTags(TableCell& cell, String& text, const LinePosition& where) {
    if (context == nullptr) {
        return;
    }
    const String& open = context->inlineTags.OpeningDelimiter();
    const String& close = context->inlineTags.ClosingDelimiter();
    // A quick way out for the usual cell: without the first character of the opening delimiter
    // there can be no tag, and no working line is built.
    if (open.GetLength() == 0 || !text.ContainsChar(open.GetText()[0])) {
        return;
    }
    SourceLine work;
    work.SetText(text.GetText());
    work.SetStartPosition(where);
    int scan = 0;
    while (scan < work.GetLength()) {
        int start = -1;
        int end = -1;
        // Both searches start at the scan position, so the closing delimiter found may belong to
        // no tag.
        if (!work.Find(scan, open.GetText(), start, 1, 0) ||
            !work.Find(scan, close.GetText(), end, 1, 0)) {
            break;
        }
        // A stray closing delimiter is stepped over. With [[ and ]], the text "a ]] b [[BR]]"
        // gives end 2 and start 7; the scan goes on at 4 and then finds the tag.
        if (end < start) {
            scan = end + close.GetLength();
            continue;
        }
        String tag;
        tag.AssignSubstring(work.GetText(), start, end + close.GetLength() - start);
        int handled = 0;
        int position = start;
        // Taken before the tag runs, as the change in length tells how much text took its place.
        // When [[BR]] at 5 becomes <BR> in a text of 20 characters, the length falls to 18 and the
        // scan resumes at 5 + 6 + 18 - 20 = 9, just past the replacement.
        const int before = work.GetLength();
        ExecuteCellTag(2, cell, work, position, start, end, tag, handled);
        scan = handled ? GetCellTagResumePosition(start, tag.GetLength(), before, work.GetLength())
                       : start + 1;
    }
    // The working line ends with this call, so what it noted while executing tags is copied to the
    // region's messages here. This goes past AddMessage, so neither its level filter nor
    // messageLevel plays a part.
    if (work.Annotation && work.Annotation->GetLength() > 0) {
        if (messages.GetLength() > 0) {
            messages += "\n           ";
        }
        messages += *work.Annotation;
    }
    // Written back only after the scan, which lets the caller pass the cell's own output text.
    text = work.GetText();
}

// The outcome of one cell tag.
struct PreForm::CellTagResult {
    int consumed = 0;   // handled; in mode 1 the scan passes over the tag
    int generic = 0;    // the line executes the tag itself
    int replace = 0;    // the tag is replaced by the replacement
    // Left empty by tags that only set something: the tag vanishes, yet counts as handled because
    // it was replaced.
    String replacement; //
    int remove = 0;     // the tag is removed
    int trim = 0;       // the line is trimmed after a replacement
};

namespace {

int IsName(const String& name, const char* candidate) {
    return name.Equals(candidate, 0, 0);
}

} // namespace

void PreForm::ExecuteCellTag(int mode, TableCell& cell, SourceLine& line, int& position, int start,
                             int end, const String& tag, int& handled) {
    handled = 0;
    String name;
    String arguments;
    String message;
    int level = 0;
    // A tag that does not parse is taken out of the line whether or not it is reported, and
    // handled stays 0.
    if (!ParseTag(*fc, *context, tag, name, arguments, message, level)) {
        if (tagErrorReporting) {
            String text("TAG ERROR: ");
            text += message;
            AddMessage(text.GetText(), level);
        }
        line.Replace(0, tag.GetText(), "", 1, 1, nullptr, nullptr);
        return;
    }
    CellTagResult result;
    int executeMode = mode;
    // These four never reach ApplyCellTag; the line executes them in mode 5, whatever mode the
    // caller asked for.
    if (IsName(name, "OT") || IsName(name, "CT") || IsName(name, "VERSION") ||
        IsName(name, "TEXT")) {
        result.generic = 1;
        executeMode = 5;
    } else {
        ApplyCellTag(mode, cell, line, name, arguments, tag, result);
    }
    if (result.consumed) {
        handled = 1;
        // The tag stays in the text in mode 1, so the caller's position is moved over it: [[TU]]
        // at 4 has its closing delimiter at 8, which adds 8 + 2 - 4 = 6.
        if (mode == 1) {
            position += end + context->inlineTags.ClosingLength() - start;
        }
    }
    if (result.generic) {
        String report;
        int reported = -1;
        line.ExecuteEmbeddedTag(executeMode, converter, tag, *fc, *workArea, report, reported);
        // The level stays at -1 unless the line reports something.
        if (reported >= 0 && report.GetLength() > 0) {
            AddMessage(report.GetText(), reported);
        }
        handled = 1;
    }
    if (result.replace) {
        line.Replace(0, tag.GetText(), result.replacement.GetText(), 1, 1, nullptr, nullptr);
        if (result.trim) {
            line.Trim(0, " \t");
        }
        handled = 1;
    }
    // A tag that was not consumed, executed or replaced ends here and leaves no trace in the text.
    if (!handled || result.remove) {
        line.Replace(0, tag.GetText(), "", 1, 1, nullptr, nullptr);
    }
}

void PreForm::ApplyCellTag(int mode, TableCell& cell, SourceLine& line, const String& name,
                           const String& arguments, const String& tag, CellTagResult& result) {
    // In the PDF a cell's lines are written by the fixed-pitch row writer,
    // which starts a new line at each line feed.
    const char* lineBreak = htmlMarkup ? "<BR>" : rtfMarkup ? "\\par " : pdfOutput ? "\n" : "";
    if (IsName(name, "FONT")) {
        FontSpec font;
        if (!ParseFontTag(*fc, *context, &line, name, arguments, font)) {
            ReportCellTag("TAG ERROR: Invalid FONT tag in table cell: ", tag);
            result.remove = 1;
        } else if (mode == 1) {
            layout->tableFont.CopyValues(font);
            result.consumed = 1;
        } else {
            result.generic = 1;
        }
    } else if (IsName(name, "TU") || IsName(name, "TU2")) {
        // Outside mode 1 no result is set, so ExecuteCellTag removes the tag once the setting is
        // stored.
        cell.tuSetting = IsName(name, "TU") ? 1 : 2;
        result.consumed = mode == 1;
    } else if (IsName(name, "DOT_LEADERS")) {
        layout->dotLeadersUsed = 1;
        cell.keepLeft = 1;
        // HTML keeps a blank where the tag stood; the other outputs drop the tag altogether.
        result.replace = htmlMarkup;
        result.replacement = " ";
        result.remove = !htmlMarkup;
    } else if (IsName(name, "QUAD")) {
        // A repeated tag is reported, but its alignment still replaces the earlier one. An invalid
        // one leaves the earlier value, and the line break is put in either way.
        if (cell.requestedAlignment != 0) {
            ReportCellTag("TAG ERROR: Duplicate QUAD tag in table cell: ", tag);
        }
        int alignment = 0;
        if (ReadTagAlignment(*fc, *workArea, arguments, 1, alignment, 0, 0)) {
            cell.requestedAlignment = alignment;
        } else {
            ReportCellTag("TAG ERROR: Invalid QUAD tag in table cell: ", tag);
        }
        result.replace = 1;
        result.replacement = lineBreak;
        cell.hasBreakTags = 1;
    } else if (IsName(name, "LEADING")) {
        int height = -1;
        if (mode != 1) {
            result.generic = 1;
        } else {
            // A missing number or one below 1 leaves the line height unchanged without a message,
            // and the tag is still passed over.
            if (GetTagNumber(*fc, *workArea, arguments, 1, height) && height >= 1) {
                layout->tableFont.SetLineHeight(height);
            }
            result.consumed = 1;
        }
    } else if (IsName(name, "LINERULE")) {
        result.consumed = mode == 1;
        result.remove = mode != 1;
    } else if (IsName(name, "BR")) {
        result.replace = 1;
        result.replacement = lineBreak;
        cell.hasBreakTags = 1;
    } else if (IsName(name, "CURRENCY") || IsName(name, "GUTTER")) {
        // Consumed in every mode with no replacement or removal, so the tag remains in the cell's
        // text and the scan continues behind it.
        result.consumed = 1;
    } else if (IsName(name, "EM")) {
        result.replace = 1;
        result.replacement = "--";
    } else if (IsName(name, "VERTICAL_ALIGNMENT")) {
        ApplyVerticalAlignmentTag(cell, arguments, tag);
        result.remove = 1;
    } else if (IsName(name, "STUB_INDENT")) {
        ApplyStubIndentTag(cell, arguments, tag);
        result.remove = 1;
    } else if (IsName(name, "SUPER") || IsName(name, "SUB") || IsName(name, "FOLIO")) {
        result.consumed = mode == 1;
        result.generic = mode != 1;
    } else if (IsName(name, "WS")) {
        result.consumed = mode == 1;
        result.replace = mode != 1;
        // Trimming takes place only along with a replacement, so this has no effect in mode 1.
        result.trim = 1;
    } else if (IsName(name, "NULL_CHAR")) {
        // The flag has to carry the information, because a cell holding just this tag ends up with
        // an empty text.
        cell.nullCharacter = 1;
        result.replace = 1;
        result.trim = 1;
    } else if (IsName(name, "VALIGN")) {
        if (cell.requestedVerticalAlignment != 0) {
            ReportCellTag("TAG ERROR: Duplicate VALIGN tag in table cell: ", tag);
        }
        int alignment = 0;
        if (ReadTagVerticalAlignment(*fc, *workArea, arguments, 1, alignment, 0, 0)) {
            cell.requestedVerticalAlignment = alignment;
        } else {
            ReportCellTag("TAG ERROR: Invalid VALIGN tag in table cell: ", tag);
        }
        result.replace = 1;
        result.trim = 1;
    } else if (IsName(name, "TOCLINK")) {
        ApplyTocLinkTag(cell, arguments);
        result.remove = 1;
    } else if (IsName(name, "CANCEL_HANG") || IsName(name, "CANCEL_LEAD")) {
        result.remove = 1;
    } else if (IsName(name, "COLOR") || IsName(name, "COLOUR")) {
        if (mode != 1) {
            result.generic = 1;
        } else {
            String colour;
            if (ParseColourTag(*fc, *workArea, &line, name, arguments, colour)) {
                layout->tableFont.SetColour(colour);
            } else {
                String text("TAG ERROR: Invalid ");
                text += name;
                text += " tag in table cell: ";
                ReportCellTag(text.GetText(), tag);
            }
            result.consumed = 1;
        }
    } else if (IsName(name, "BASELINE")) {
        if (cell.headerCell) {
            cell.baseline = 1;
        } else {
            AddMessage("TAG ERROR: BASELINE tag is only valid inside a HEAD_CELL", 10);
        }
        // The tag disappears from the text in a data cell too, after the message.
        result.replace = 1;
    } else {
        // Any other name is left to the line, which has the general tag handling.
        result.generic = 1;
    }
}

void PreForm::ReportCellTag(const char* text, const String& tag) {
    String message(text);
    message += tag;
    AddMessage(message.GetText(), 10);
}

void PreForm::ApplyVerticalAlignmentTag(TableCell& cell, const String& arguments,
                                        const String& tag) {
    if (!cell.headerCell) {
        AddMessage("TAG ERROR: VERTICAL_ALIGNMMENT tag only allowed in header cells", 10);
        return;
    }
    int value = -1;
    if (!GetTagNumber(*fc, *workArea, arguments, 1, value)) {
        ReportCellTag("TAG ERROR: Failed to parse - ", tag);
        return;
    }
    if (cell.headerVerticalAlignment != 0) {
        // The later value wins. As a level 9 message this is dropped at reporting level 0, where
        // the level 10 errors still appear.
        AddMessage("WARNING: Vertical alignment multiply defined for header cell", 9);
    }
    cell.headerVerticalAlignment = value;
}

void PreForm::ApplyStubIndentTag(TableCell& cell, const String& arguments, const String& tag) {
    layout->stubIndentUsed = 1;
    if (cell.headerCell) {
        AddMessage("TAG ERROR: STUB_INDENT tag only allowed in data cells", 10);
        return;
    }
    // Cell columns count from 1, so column 1 is the first entry of the layout's columns used
    // below.
    if (cell.column != 1) {
        String text("TAG ERROR: STUB_INDENT tag only allowed in column 1, not at [");
        text += cell.row;
        text += ",";
        text += cell.column;
        text += "]";
        AddMessage(text.GetText(), 10);
        return;
    }
    int value = 0;
    if (!GetTagNumberOr(*fc, *workArea, arguments, 1, value, 0)) {
        ReportCellTag("TAG ERROR: Failed to parse - ", tag);
        return;
    }
    if (cell.stubIndent != 0) {
        AddMessage("WARNING: STUB_INDENT multiply defined", 9);
    }
    cell.stubIndent = value;
    // The column keeps the smallest and the largest positive indent of its cells, with 0 meaning
    // none so far. Indents 12, 6 and 18 leave stubIndent at 6 and largestStubIndent at 18.
    if (value > 0 && !layout->columns.empty()) {
        ColumnLayout& column = *layout->columns[0];
        if (column.stubIndent == 0 || value < column.stubIndent) {
            column.stubIndent = value;
        }
        if (value > column.largestStubIndent) {
            column.largestStubIndent = value;
        }
    }
}

void PreForm::ApplyTocLinkTag(TableCell& cell, const String& arguments) {
    String value;
    GetTagArgumentOr(*fc, *workArea, arguments, 1, value, "yes");
    value.ToLower();
    // The words are looked for anywhere in the lower-cased value, and "no" is tried first: "NONE"
    // gives 2, "YES" gives 1, and a value with both gives 2.
    if (value.Contains("no")) {
        cell.tocLinkSetting = 2;
    } else if (value.Contains("yes")) {
        cell.tocLinkSetting = 1;
    } else {
        // The cell keeps its former setting. This message goes to the policies directly instead of
        // through AddMessage, so it does not raise messageLevel here.
        String text("TAG_ERROR: Invalid TOCLINK value \"");
        text += value;
        text += "\" in row ";
        text += cell.row;
        fc->Message(text.GetText(), 10);
    }
}

} // namespace vpg
