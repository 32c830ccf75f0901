/*
 * Keeps the state of one table cell and works out how much room its text needs. CountLineBreaks
 * reads the raw text and stores breakCount; MeasureWidestLine and EstimateLineCount then work on
 * the output text but rely on that count, so it has to be current before they are called.
 * MergeLinesFrom relies on lineCount instead, which no measuring method here sets. Measuring
 * strips a copy of the text to plain characters and leaves the cell unchanged.
 */
#include "engine/tables/TableCell.h"

#include "engine/context/Context.h"
#include "engine/tables/CellMeasurement.h"
#include "engine/tables/PreForm.h"
#include "engine/tables/TableLayout.h"
#include "foundation/HtmlColours.h"
#include "policies/FC.h"
#include "policies/FontSpec.h"

namespace vpg {

TableCell::TableCell() : position(0, 1) {
    Clear();
}

TableCell::TableCell(FC& fc, PreForm* region, const LinePosition& where, FontSpec* cellFont)
    : owner(region), font(cellFont), position(where) {
    Clear();
    Context* context = fc.pGetContext();
    // The fallback font belongs to the context and is only pointed to, so it must outlive the
    // cell. Without a context the font stays null.
    if (font == nullptr && context != nullptr) {
        font = &context->fileState.defaultCellFonts[0];
    }
}

// Leaves position, owner and font alone, which is why the constructors can set them before the
// call. Spans start at 1, and a row or column of -1 means that the cell has no place in the grid
// yet.
void TableCell::Clear() {
    rawText.Clear();
    outputText.Clear();
    thirdText.Clear();
    fourthText.Clear();
    fifthText.Clear();
    columnSpan = 1;
    lineCount = 0;
    alignment = 1;
    requestedAlignment = 0;
    columnVerticalAlignment = 0;
    requestedVerticalAlignment = 0;
    tocLinkSetting = 0;
    textual = 1;
    symbolic = 0;
    numberClass = 0;
    madeByTag = 1;
    headerCell = 0;
    baseline = 0;
    keepLeft = 0;
    trailingBreakRemoved = 0;
    written = 0;
    hasBreakTags = 0;
    nullCharacter = 0;
    rowSpan = 1;
    row = -1;
    column = -1;
    breakCount = 0;
    tuSetting = 0;
    headerVerticalAlignment = 0;
    stubIndent = 0;
}

// Owner, font, madeByTag, headerCell and headerVerticalAlignment are not copied; the target keeps
// its own.
void TableCell::CopyFrom(const TableCell& other) {
    rawText = other.rawText;
    outputText = other.outputText;
    thirdText = other.thirdText;
    fourthText = other.fourthText;
    fifthText = other.fifthText;
    columnSpan = other.columnSpan;
    lineCount = other.lineCount;
    alignment = other.alignment;
    requestedAlignment = other.requestedAlignment;
    columnVerticalAlignment = other.columnVerticalAlignment;
    requestedVerticalAlignment = other.requestedVerticalAlignment;
    // Reset rather than copied: the copy starts without the other cell's setting.
    tocLinkSetting = 0;
    position = other.position;
    textual = other.textual;
    symbolic = other.symbolic;
    numberClass = other.numberClass;
    baseline = other.baseline;
    keepLeft = other.keepLeft;
    trailingBreakRemoved = other.trailingBreakRemoved;
    written = other.written;
    hasBreakTags = other.hasBreakTags;
    nullCharacter = other.nullCharacter;
    rowSpan = other.rowSpan;
    row = other.row;
    column = other.column;
    breakCount = other.breakCount;
    tuSetting = other.tuSetting;
    stubIndent = other.stubIndent;
}

// Acts only when quotes enclose the whole text: "say ""hi""" in quotes becomes say "hi", and a
// lone quote character is left as it is because it is shorter than 2.
void TableCell::UnquoteText() {
    int length = outputText.GetLength();
    const char* text = outputText.GetText();
    if (length < 2 || text[0] != '"' || text[length - 1] != '"') {
        return;
    }
    int doubled = -1;
    int hasDoubled = outputText.Find(1, "\"\"", doubled, 1, 0);
    // The outer quotes go first, so that they cannot pair with a doubled quote beside them.
    outputText.KeepSubstring(1, length - 2);
    if (hasDoubled) {
        outputText.ReplaceAll("\"\"", "\"", 0, 1);
    }
}

void TableCell::CountLineBreaks(PreForm& region) {
    breakCount = 0;
    if (region.context == nullptr) {
        return;
    }
    const InlineTagTable& tags = region.context->inlineTags;
    const String& breakTag = tags.Opening(InlineTag::BR);
    const String& quadTag = tags.Opening(InlineTag::QUAD);
    const String& endDelimiter = region.fc->endTagDelimiter.GetText();
    String rest(rawText);
    rest.Trim(0, " \t");
    for (;;) {
        int breakAt = -1;
        int quadAt = -1;
        rest.Find(0, breakTag.GetText(), breakAt, 1, 0);
        rest.Find(0, quadTag.GetText(), quadAt, 1, 0);
        if (breakAt < 0 && quadAt < 0) {
            break;
        }
        int tagAt = breakAt;
        int openingLength = breakTag.GetLength();
        // The earlier of the two tags is handled first, since the text up to its end is then
        // dropped and a tag before it would be lost.
        if (tagAt < 0 || (quadAt >= 0 && quadAt < tagAt)) {
            tagAt = quadAt;
            openingLength = quadTag.GetLength();
        }
        int end = -1;
        if (endDelimiter.GetLength() > 0 && rest.Find(tagAt, endDelimiter.GetText(), end, 1, 0)) {
            rest.KeepFrom(end + endDelimiter.GetLength());
        } else {
            // An unterminated tag counts once: the search goes on after it.
            rest.KeepFrom(tagAt + openingLength);
        }
        // A tag with nothing after it opens no new line. For "a", break, "b", break the first tag
        // counts and the last does not, giving 1, that is two lines.
        if (rest.GetLength() > 0) {
            ++breakCount;
        }
    }
}

namespace {

// The lines of a cell's output text, split at line feeds, with the HTML
// and RTF breaks of those passes and the TU tags made line feeds.
void SplitIntoLines(PreForm& region, const String& text, String& lines) {
    lines = text;
    if (region.context == nullptr) {
        return;
    }
    if (region.context->fileState.htmlLike) {
        lines.ReplaceAll("<BR>", "\n", 0, 1);
    }
    if (region.context->fileState.rtfLike) {
        lines.ReplaceAll("\\par ", "\n", 0, 1);
    }
    const InlineTagTable& tags = region.context->inlineTags;
    lines.ReplaceAll(tags.Complete(InlineTag::TU2).GetText(), "\n", 0, 0);
    lines.ReplaceAll(tags.Complete(InlineTag::TU).GetText(), "\n", 0, 0);
}

} // namespace

// Returns 0 and leaves out untouched when no line has a width above 0. Otherwise out receives the
// plain text of the widest line, the first one if several are equal.
int TableCell::MeasureWidestLine(PreForm& region, FC& fc, String& out) const {
    FontSpec measureFont;
    ChooseCellFont(fc, font, measureFont);
    String text;
    SplitIntoLines(region, outputText, text);
    int widest = 0;
    // At most breakCount + 1 lines are looked at: a count of 2 allows fields 1 to 3, and the loop
    // stops sooner if the text has fewer.
    for (int i = 1; i <= breakCount + 1; ++i) {
        String line;
        if (!text.GetField(i, '\n', line)) {
            break;
        }
        MakePlainCellText(region, line, kRemoveRtfBreaks);
        int width = MeasureCellText(region, line, measureFont, 0, measureFont.IsBold(),
                                    measureFont.IsItalic());
        if (width > widest) {
            widest = width;
            out = line;
        }
    }
    return widest;
}

namespace {

// Characters per line of a column of unknown width.
int CharactersPerLine(const PreForm& region, int column) {
    if (column == 1) {
        return 20;
    }
    int layoutColumns = region.layout ? static_cast<int>(region.layout->columns.size()) : 0;
    if (layoutColumns == 0) {
        return 10;
    }
    // With 5 columns this gives 13 characters and with 8 it gives 8, which is raised to 10.
    int perLine = 65 / layoutColumns;
    return perLine < 10 ? 10 : perLine;
}

} // namespace

// A width of 0 or less means unknown, and the lines are guessed from the number of characters;
// otherwise words are measured and wrapped.
int TableCell::EstimateLineCount(PreForm& region, int width, int useBreaks, int fontSize) const {
    if (useBreaks && breakCount > 0) {
        return breakCount + 1;
    }
    int lines = 1;
    String text(outputText);
    MakePlainCellText(region, text, kKeepRtfBreaks);
    text.Trim(0, " ");
    if (width <= 0) {
        int perLine = CharactersPerLine(region, column) * (columnSpan > 0 ? columnSpan : 1);
        lines = text.GetLength() / perLine + 1;
        // Text can break only at blanks, so it cannot take more lines than it has words. One word
        // of 45 characters at 20 per line gives 3, cut down to 1.
        int byBlanks = text.CountChar(' ') + 1;
        if (lines > byBlanks) {
            lines = byBlanks;
        }
    } else {
        FC& fc = *region.fc;
        int size = fc.baseFontSizeInPts.GetValue();
        FontSpec* blockFont =
            region.context != nullptr ? region.context->pGetCurrentBlockFont() : nullptr;
        if (blockFont != nullptr) {
            size = blockFont->GetSize();
        }
        size = RoundToHtmlFontPoints(fc, size + fc.deltaFontSizeInPts.GetValue());
        // A size given by the caller replaces the one built from the base or block font and the
        // delta.
        if (fontSize > 0) {
            size = fontSize;
        }
        FontSpec measureFont;
        ChooseCellFont(fc, font, measureFont);
        // The text is measured as bold and not italic, whatever the cell's font says. If it fits
        // as a whole, the wrapping is skipped.
        if (MeasureCellText(region, text, measureFont, size, 1, 0) > width) {
            lines = 1;
            int running = 0;
            int onLine = 0;
            String word;
            for (int n = 1; text.GetField(n, ' ', word); ++n) {
                if (word.GetLength() == 0) {
                    continue;
                }
                int alone = MeasureCellText(region, word, measureFont, size, 1, 0);
                String spaced(" ");
                spaced += word;
                int withBlank =
                    onLine > 0 ? MeasureCellText(region, spaced, measureFont, size, 1, 0) : alone;
                // A line may run over by the font size plus one unit per word on it. With width
                // 100, size 10 and 3 words, the next word wraps only if the total passes 113.
                if (onLine > 0 && running + withBlank > onLine + size + width) {
                    ++lines;
                    // The word that opens a new line is counted without its leading blank.
                    running = alone;
                    onLine = 1;
                } else {
                    running += withBlank;
                    ++onLine;
                }
            }
        }
    }
    // The breaks in the text set a minimum: two breaks give at least 3 lines even if the words
    // would fit on one.
    return lines < breakCount + 1 ? breakCount + 1 : lines;
}

// Joins the cells side by side, line by line: "a<BR>b" and "c<BR>d" with a lineCount of 2 become
// "a c<BR>b d" in an HTML pass.
void TableCell::MergeLinesFrom(FC&, PreForm& region, TableCell* other) {
    if (other == nullptr) {
        return;
    }
    int htmlLike = region.context != nullptr && region.context->fileState.htmlLike;
    int rtfLike = region.context != nullptr && region.context->fileState.rtfLike;
    String mine(outputText);
    String theirs(other->outputText);
    if (htmlLike) {
        mine.ReplaceAll("<BR>", "\n", 0, 1);
        theirs.ReplaceAll("<BR>", "\n", 0, 1);
    }
    if (rtfLike) {
        mine.ReplaceAll("\\par ", "\n", 0, 1);
        theirs.ReplaceAll("\\par ", "\n", 0, 1);
    }
    String result;
    for (int i = 1; i <= lineCount; ++i) {
        String line;
        mine.GetField(i, '\n', line);
        result += line;
        result += " ";
        theirs.GetField(i, '\n', line);
        result += line;
        if (i < lineCount) {
            result += htmlLike ? "<BR>" : rtfLike ? "\\par " : "";
        }
    }
    outputText = result;
    // The text now lives in this cell, so the other is emptied to keep it from appearing twice.
    other->outputText.Clear();
}

} // namespace vpg
