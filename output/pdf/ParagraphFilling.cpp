// The paragraph filler of the page tree: the queued runs of a paragraph
// become output lines that fit the available width, justified by word
// spacing, with bullets drawn left of their items.
#include "foundation/Ascii.h"
#include "foundation/TextWidth.h"
#include "output/pdf/PdfDocument.h"
#include "output/pdf/PdfPageTree.h"
#include "output/pdf/PdfString.h"
#include "output/pdf/PdfTextWidth.h"

namespace vpg {

namespace {

// A bullet item's text is justified only when less than this part of the
// line would stay empty.
constexpr double kMaximumEmptyPart = 0.2;
// The byte of a middle dot in WinAnsiEncoding.
constexpr const char* kMiddleDot = "\xB7";

// A first byte of a two-byte Shift-JIS character.
bool IsShiftJisLeadByte(char c) {
    const unsigned char b = static_cast<unsigned char>(c);
    return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
}

bool IsBlankLineType(int type) {
    return type == 1;
}

// The position of the first character at or after position that is not a
// blank, in a text of that length.
int SkipBlanks(const char* text, int length, int position) {
    while (position < length && text[position] == ' ') {
        ++position;
    }
    return position;
}

// The blank-free word of the text that starts at or after position, after
// any blanks, into word; the position just after it.
int TakeWordAt(const char* text, int length, int position, String& word) {
    const int start = SkipBlanks(text, length, position);
    int end = start;
    while (end < length && text[end] != ' ') {
        ++end;
    }
    word.AssignBytes(text + start, end - start);
    return end;
}

void RemoveFirstWord(String& text, const String& word) {
    int position;
    if (word.GetLength() > 0 && text.Find(0, word.GetText(), position, 1, 0)) {
        text.ReplaceRange(position, word.GetLength(), "");
    }
    int blanks = 0;
    while (blanks < text.GetLength() && text.GetText()[blanks] == ' ') {
        ++blanks;
    }
    text.KeepFrom(blanks);
}

} // namespace

int PdfPageTree::LayoutParagraph() {
    if (queue_.GetCount() == 0) {
        return 1;
    }
    PdfLayout& layout = GetDocument()->GetLayout();
    const TextStyle& first = queue_.GetStyle(0);
    int size = layout.bodyFontSize;
    int fixedPitch = 0;
    if (first.preformatted) {
        size = layout.preformattedFontSize;
        fixedPitch = 1;
    }
    if (first.fontSize > 0) {
        size = first.fontSize;
    }
    int bulletFirst = 0;
    while (queue_.GetCount() > 0) {
        TextStyle style = queue_.GetStyle(0);
        int indent = style.indentLevel;
        bool bulletRun = IsBulletStatementType(style.statementType);
        if (bulletRun) {
            bulletFirst = 1;
            ++indent;
        }
        int available = layout.usableWidth - layout.indentStep * indent;
        if (indent != layout.currentIndentLevel) {
            AddStreamLine(
                OperatorLine({(indent - layout.currentIndentLevel) * layout.indentStep, 0}, "Td")
                    .GetText());
            layout.currentIndentLevel = indent;
        }
        String c;
        c.AssignBytes(queue_.GetText(0), queue_.GetLength(0));
        c.Trim(1, " ");
        if (bulletRun) {
            DrawBullet(style, c, size, fixedPitch);
        }
        // What a line before left of the run was measured with it.
        long long unscaled = queue_.GetWidth(0);
        if (bulletRun || unscaled < 0 || queue_.GetWidthFontRow(0) != style.fontRow) {
            unscaled = PlainTextWidth(c.GetText(), c.GetLength(), fixedPitch, style.fontRow);
        }
        if (PdfScaledWidth(unscaled, size) > available) {
            BreakLongText(style, c, unscaled, available, size, fixedPitch, bulletFirst);
        }
        JoinFollowingRuns(c, unscaled, available, size, fixedPitch, style.fontRow);
        // A line is shown in the proportional measure whatever it was filled in.
        int width = fixedPitch ? PdfTextWidth(c.GetText(), 0, style.fontRow, size)
                               : PdfScaledWidth(unscaled, size);
        EmitMeasuredLine(style, c, width, available, bulletFirst);
        bulletFirst = 0;
        queue_.RemoveRange(0, 0);
    }
    return 1;
}

void PdfPageTree::DrawBullet(TextStyle& style, String& c, int fontSize, int fixedPitch) {
    PdfPage* last = pGetLastPage();
    if (last == nullptr || !LastPageHasRoomFor(last->GetLineHeight())) {
        NewPage(style);
    }
    String bullet;
    c.GetField(1, ' ', bullet);
    RemoveFirstWord(c, bullet);
    c.Trim(0, " ");
    String measured(bullet);
    measured.Append("  ");
    int bulletWidth = PdfTextWidth(measured.GetText(), fixedPitch, style.fontRow, fontSize);
    bullet.Trim(0, " ");
    if (bullet.GetLength() == 1) {
        bullet.Assign(kMiddleDot);
    }
    GetDocument()->EscapeText(bullet);
    // Back by the bullet's width, show the bullet on the next line, and on
    // by the same width, where the item's text starts.
    String line;
    line.AppendReal(-bulletWidth, 1);
    line.Append("0 Td");
    AddStreamLine(line.GetText());
    line.Assign("0 0 (");
    line.Append(bullet.GetText());
    line.Append(") \"");
    AddStreamLine(line.GetText());
    line.Clear();
    line.AppendReal(bulletWidth, 1);
    line.Append("0 Td");
    AddStreamLine(line.GetText());
}

void PdfPageTree::BreakLongText(TextStyle& style, String& c, long long& unscaled,
                                int availableWidth, int fontSize, int fixedPitch,
                                int& bulletFirst) {
    const PdfLayout& layout = GetDocument()->GetLayout();
    const long long blankWidth = PlainTextWidth(" ", 1, fixedPitch, style.fontRow);
    // The first line keeps the text's own indentation (a line of a
    // pre-formatted block is not trimmed); the first word follows it.
    int lead = 0;
    while (c.GetText()[lead] == ' ') {
        ++lead;
    }
    String line;
    for (int i = 0; i < lead; ++i) {
        line.AppendChar(' ');
    }
    long long lineUnscaled = lead * blankWidth;
    bool indentOnly = lead > 0;
    // Every blank, NUL and the end of the text close a word, which is
    // measured where it stands; a run of blanks gives empty words, which
    // keep the blanks.
    const char* text = c.GetText();
    int wordStart = lead;
    for (int i = lead; i <= c.GetLength(); ++i) {
        if (text[i] != ' ' && text[i] != '\0') {
            continue;
        }
        const char* word = text + wordStart;
        const int wordLength = i - wordStart;
        wordStart = i + 1;
        const long long wordUnscaled =
            PlainTextWidth(word, wordLength, fixedPitch, style.fontRow);
        const int wordWidth = PdfScaledWidth(wordUnscaled, fontSize);
        // A word wider than a line starts a line of its own and is broken,
        // unless the indentation leaves no width at all.
        const bool tooWide = availableWidth > 0 && wordWidth > availableWidth;
        int lineWidth = PdfScaledWidth(lineUnscaled, fontSize);
        if (!indentOnly && lineWidth > 0 &&
            (tooWide || lineWidth + wordWidth + layout.wordRoom > availableWidth)) {
            EmitTextLine(style, line, availableWidth, fontSize, bulletFirst);
            bulletFirst = 0;
            line.Clear();
            lineUnscaled = 0;
        } else if (line.GetLength() > 0 && !indentOnly) {
            line.AppendChar(' ');
            lineUnscaled += blankWidth;
        }
        if (tooWide) {
            BreakWord(style, word, wordLength, line, lineUnscaled, availableWidth, fontSize,
                      fixedPitch, bulletFirst);
        } else {
            line.AppendBytes(word, wordLength);
            lineUnscaled += wordUnscaled;
        }
        indentOnly = false;
    }
    c = line;
    unscaled = lineUnscaled;
}

void PdfPageTree::BreakWord(TextStyle& style, const char* word, int length, String& line,
                            long long& lineUnscaled, int availableWidth, int fontSize,
                            int fixedPitch, int& bulletFirst) {
    const int doubleByte = GetDocument()->GetSettings().doubleByteText;
    int piece = 0; // characters of the word on the line
    for (int i = 0; i < length;) {
        // A double-byte character stays whole.
        const int count = doubleByte && IsShiftJisLeadByte(word[i]) && i + 1 < length ? 2 : 1;
        char unit[3] = {word[i], count == 2 ? word[i + 1] : '\0', '\0'};
        const long long unitUnscaled = PlainTextWidth(unit, count, fixedPitch, style.fontRow);
        if (piece > 0 && PdfScaledWidth(lineUnscaled + unitUnscaled, fontSize) > availableWidth) {
            EmitTextLine(style, line, availableWidth, fontSize, bulletFirst);
            bulletFirst = 0;
            line.Clear();
            lineUnscaled = 0;
            piece = 0;
        }
        line.Append(unit);
        lineUnscaled += unitUnscaled;
        piece += count;
        i += count;
    }
}

void PdfPageTree::JoinFollowingRuns(String& c, long long& unscaled, int availableWidth,
                                    int fontSize, int fixedPitch, int fontRow) {
    const PdfLayout& layout = GetDocument()->GetLayout();
    auto measure = [&](const String& text) {
        return PlainTextWidth(text.GetText(), text.GetLength(), fixedPitch, fontRow);
    };
    auto width = [&](long long textUnscaled) { return PdfScaledWidth(textUnscaled, fontSize); };
    const long long blankWidth = PlainTextWidth(" ", 1, fixedPitch, fontRow);
    // The widths add up unless the trimming takes something off the ends.
    auto append = [&](const String& text, long long textUnscaled) {
        const bool joinedWhole = c.GetLength() > 0 && !IsBlankOrTab(c.GetText()[0]) &&
                                 !IsBlankOrTab(text.GetText()[text.GetLength() - 1]);
        c.AppendChar(' ');
        c.Append(text.GetText());
        c.Trim(0, " ");
        unscaled = joinedWhole ? unscaled + blankWidth + textUnscaled : measure(c);
    };
    int w = width(unscaled);
    while (w < availableWidth - layout.joinThreshold && queue_.GetCount() > 1) {
        const char* next = queue_.GetText(1);
        const int nextLength = queue_.GetLength(1);
        String t;
        t.AssignBytes(next, nextLength);
        t.Trim(1, " ");
        if (t.GetLength() == 0) {
            return;
        }
        const long long tUnscaled = measure(t);
        if (w + width(tUnscaled) < availableWidth - layout.wordRoom) {
            append(t, tUnscaled);
            w = width(unscaled);
            queue_.RemoveRange(1, 1);
            continue;
        }
        // Word by word, as far as they fit; this always ends the joining.
        // The words taken leave the run at once, with the blanks after them:
        // the rest of the run keeps its width, less theirs.
        int taken = 0;
        int wordCharacters = 0;
        long long wordsUnscaled = 0;
        String word;
        for (int end = TakeWordAt(next, nextLength, taken, word); word.GetLength() > 0;
             end = TakeWordAt(next, nextLength, taken, word)) {
            const long long wordUnscaled = measure(word);
            if (w + width(wordUnscaled) >= availableWidth - layout.wordRoom) {
                break;
            }
            append(word, wordUnscaled);
            w = width(unscaled);
            wordCharacters += word.GetLength();
            wordsUnscaled += wordUnscaled;
            taken = SkipBlanks(next, nextLength, end);
        }
        queue_.DropFront(1, taken);
        if (queue_.GetLength(1) == 0) {
            queue_.RemoveRange(1, 1);
        } else if (taken <= t.GetLength()) {
            // The characters taken are the words and the blanks around them.
            const long long takenUnscaled = wordsUnscaled + (taken - wordCharacters) * blankWidth;
            queue_.SetWidth(1, tUnscaled - takenUnscaled, fontRow);
        }
        return;
    }
}

int PdfPageTree::EmitTextLine(TextStyle& style, const String& text, int availableWidth,
                              int fontSize, int firstLine) {
    return EmitMeasuredLine(style, text, PdfTextWidth(text.GetText(), 0, style.fontRow, fontSize),
                            availableWidth, firstLine);
}

int PdfPageTree::EmitMeasuredLine(TextStyle& style, const String& text, int width,
                                  int availableWidth, int firstLine) {
    const PdfDocument& document = *GetDocument();
    const PdfLayout& layout = document.GetLayout();
    double wordSpacing = 0;
    if (document.GetSettings().justify && style.runKind == TextStyle::kParagraphRun &&
        availableWidth > 0) {
        int blanks = text.CountChar(' ');
        if (blanks > 0) {
            wordSpacing = static_cast<double>(availableWidth - width) / blanks;
        }
        if (static_cast<double>(availableWidth - width) / availableWidth > kMaximumEmptyPart) {
            wordSpacing = 0;
        }
    }
    String escaped;
    escaped = text;
    document.EscapeText(escaped);
    if (firstLine) {
        // The first line of a bullet item continues on the bullet's line.
        int height = MakeRoomForLine(style);
        String spacing;
        if (wordSpacing > 0) {
            spacing.AppendReal(wordSpacing, 1);
            spacing.Append("Tw");
            AddStreamLine(spacing.GetText());
        }
        pGetLastPage()->AddContentLine(ShowTextLine(escaped).GetText(), height);
        if (wordSpacing > 0) {
            AddStreamLine("0 Tw");
        }
        return 1;
    }
    String line;
    line.Clear();
    if (!layout.contentsHeader && !layout.preformattedMode && wordSpacing > 0) {
        line.AppendReal(wordSpacing, 1);
        line.Append("0 (");
    } else {
        line.Assign("0 0 (");
    }
    line.Append(escaped.GetText());
    line.Append(") \"");
    return PlaceLine(style, line.GetText());
}

int PdfPageTree::MakeRoomForLine(TextStyle& style) {
    PdfPage* last = pGetLastPage();
    int height = last != nullptr ? last->GetLineHeight() : 0;
    if (last == nullptr || !LastPageHasRoomFor(height)) {
        NewPage(style);
        if (last == nullptr) {
            height = pGetLastPage()->GetLineHeight();
        }
    }
    return height;
}

int PdfPageTree::PlaceLine(TextStyle& style, const char* line) {
    int height = MakeRoomForLine(style);
    PdfPage* last = pGetLastPage();
    if (IsBlankLineType(style.statementType) && !last->HasText()) {
        return 1;
    }
    return last->AddContentLine(line, height);
}

} // namespace vpg
