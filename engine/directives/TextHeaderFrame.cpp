/*
 * Draws a text frame of a given width: a rule above and below, and text lines between two bars.
 * Each line of the text is broken at blanks to fit, and what is carried over is set under the
 * label column. The rules are made separately and must be given the same width to line up.
 */
#include "engine/directives/TextHeaderFrame.h"

#include "foundation/String.h"

namespace vpg {
namespace {

// The label column: a continuation goes on after this many characters.
constexpr int kLabelEnd = 14;
constexpr const char* kContinuationLabel = "             : ";

void AppendFramedLine(String& out, const String& text, int textWidth, int pad) {
    // The newline goes before each line but the first, so the result does not end in one.
    if (out.GetLength() > 0) {
        out.AppendChar('\n');
    }
    out.Append("| ");
    String shown(text);
    if (pad) {
        while (shown.GetLength() < textWidth) {
            shown.AppendChar(' ');
        }
        shown.Truncate(textWidth);
    }
    out += shown;
    out.Append(" |");
}

// The last blank at or before index limit, from limit down to 1; -1 for none.
int LastBlankUpTo(const String& text, int limit) {
    for (int i = limit < text.GetLength() ? limit : text.GetLength() - 1; i >= 1; --i) {
        if (text.GetText()[i] == ' ') {
            return i;
        }
    }
    return -1;
}

void FramePart(const String& part, int textWidth, String& out) {
    String rest(part);
    for (;;) {
        if (rest.GetLength() < textWidth) {
            AppendFramedLine(out, rest, textWidth, 1);
            return;
        }
        // A blank right at index textWidth still counts, since the head before it fills the line
        // exactly. Index 0 is never taken, so the head is not empty.
        const int blank = LastBlankUpTo(rest, textWidth);
        if (blank < 0) {
            // Without a blank to break at, the text goes out whole and unpadded, even when it
            // pushes the right bar out.
            AppendFramedLine(out, rest, textWidth, 0);
            return;
        }
        String head;
        head.AssignSubstring(rest.GetText(), 0, blank);
        AppendFramedLine(out, head, textWidth, 1);
        String tail;
        tail.AssignSubstring(rest.GetText(), blank, -1);
        tail.Trim(0, nullptr);
        if (tail.GetLength() == 0) {
            return;
        }
        rest.Clear();
        // A break within the label column adds no label. This also ends the loop for an overlong
        // word: the break at the label's own last blank would otherwise bring the label back each
        // time.
        if (blank > kLabelEnd) {
            rest.Append(kContinuationLabel);
        }
        rest += tail;
    }
}

} // namespace

void FrameTextHeader(const String& text, int width, String& out) {
    out.Clear();
    // The bars and their blanks take 4 characters: width 60 leaves 56 for text.
    const int textWidth = width - 4;
    String part;
    for (int n = 1; text.GetField(n, '\n', part); ++n) {
        FramePart(part, textWidth, out);
    }
}

void MakeTextHeaderRule(int top, int width, String& out) {
    out.Assign(top ? "/" : "\\");
    for (int i = 0; i < width - 2; ++i) {
        out.AppendChar('-');
    }
    out.Append(top ? "\\" : "/");
}

} // namespace vpg
