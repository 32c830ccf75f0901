/*
 * Provides the basic text line, a member of a doubly linked list, and the wrapping of text into
 * segments of a given width. FindTextWrapPoint picks the index of the last character of a segment,
 * and GetWrappedPiece and GetWrappedTextPiece cut there and return the start of the next one. A
 * caller feeds nextStart back in until the result is 0, which happens once the start lies beyond
 * the end of the text.
 */
#include "engine/lines/TextLine.h"

#include <algorithm>
#include <cstring>

namespace vpg {

namespace {

constexpr int kTextLineLimit = 1024;

// How far before the end of the width a break-after position may lie before
// the other break characters are tried.
constexpr int kLateBreakRoom = 15;
// The double-byte correction moves back at most this often, and never
// closer than this to the start.
constexpr int kDoubleByteSteps = 40;
constexpr int kDoubleByteMinimum = 10;

// Plain char may be signed, and then bytes from 0x80 up would compare as negative.
unsigned char ByteAt(const char* text, int i) {
    return static_cast<unsigned char>(text[i]);
}

// strchr also finds the terminator of the set, so '\0' has to be excluded or the end of the text
// would match every set.
bool InSet(const char* set, char c) {
    return set != nullptr && c != '\0' && std::strchr(set, c) != nullptr;
}

// A comma between two digits, as in 1,000, never breaks.
bool IsDigitGroupComma(const char* text, int length, int i) {
    return text[i] == ',' && i > 0 && i + 1 < length && IsAsciiDigit(ByteAt(text, i - 1)) &&
           IsAsciiDigit(ByteAt(text, i + 1));
}

// A segment that ends inside a tag is marked with two blanks; else a blank
// that ends it goes.
void FinishSegment(String& segment, int insideTag) {
    if (insideTag) {
        segment.Append("  ");
    } else if (segment.GetLength() > 0 && segment.GetText()[segment.GetLength() - 1] == ' ') {
        segment.Truncate(segment.GetLength() - 1);
    }
}

} // namespace

TextLine::TextLine(TextLine* previous) {
    if (previous != nullptr) {
        LinkAfter(previous);
    }
}

// Next is cleared, so this appends at the end of a list; lines that followed previous are not
// linked on.
void TextLine::LinkAfter(TextLine* previous) {
    if (previous != nullptr) {
        previous->Next = this;
    }
    Previous = previous;
    Next = nullptr;
}

int TextLine::GetLineLimit() const {
    return kTextLineLimit;
}

void TextLine::SetType(int type) {
    Type = type;
}

void TextLine::AnalyseLine(FC&, Context&) {
    Type = 0;
}

int TextLine::PrepareRawLine(FC&) {
    if (GetLength() > 0 && GetText()[GetLength() - 1] == '\r') {
        Truncate(GetLength() - 1);
        // Kept in step with the line, so the carriage return does not come back through the raw
        // text.
        RawText = *this;
    }
    return GetLength();
}

void TextLine::TidyLine(LineFile*, FC&, Context&) {}

int TextLine::FindWrapPoint(int start, int width, const char* breakAfter,
                            const char* breakAfterUnlessFullStop, const char* breakBefore,
                            int& position, int& insideTag, int doubleByte, int) {
    insideTag = 0;
    position = FindTextWrapPoint(GetText(), GetLength(), start, width, breakAfter,
                                 breakAfterUnlessFullStop, breakBefore, doubleByte);
    return 1;
}

// Three candidates are sought backwards from the limit: a, the last break-after character; b, one
// not followed by a full stop; c, a character to break before. For "hello world" with width 5 the
// blank at index 5 is a: the segment becomes "hello" and the next starts at 6.
int FindTextWrapPoint(const char* text, int length, int start, int width, const char* breakAfter,
                      const char* breakAfterUnlessFullStop, const char* breakBefore,
                      int doubleByte) {
    start = std::max(start, 0);
    width = std::max(width, 1); // a segment holds at least one character
    const int end = start + width;
    const int limit = std::min(end, length);

    // The terminator at the end of the text counts as a break-after character.
    int a = start;
    for (int i = limit; i > start; --i) {
        bool member = i == length || InSet(breakAfter, text[i]);
        if (!member || IsDigitGroupComma(text, length, i)) {
            continue;
        }
        // A blank right behind a high byte is not taken as a break in double-byte text.
        if (doubleByte && text[i] == ' ' && ByteAt(text, i - 1) >= 0x80) {
            continue;
        }
        a = i;
        break;
    }
    int b = -1;
    if (breakAfterUnlessFullStop != nullptr) {
        // The search stops at a, since an earlier break could not improve on it.
        for (int i = limit; i > start && i >= a; --i) {
            if (i < length && InSet(breakAfterUnlessFullStop, text[i]) && text[i + 1] != '.' &&
                !IsDigitGroupComma(text, length, i)) {
                b = i;
                break;
            }
        }
    }
    int c = -1;
    if (breakBefore != nullptr) {
        for (int i = limit; i > start && i >= a && i >= b; --i) {
            if (i < length && InSet(breakBefore, text[i]) && !IsDigitGroupComma(text, length, i)) {
                c = i;
                break;
            }
        }
    }
    int position = a;
    // A break within the last 15 columns is good enough. With start 0 and width 80, a = 70 is
    // kept, while a = 40 lets b = 72 replace it, and then c = 76 moves the position to 75, just
    // before that character.
    if (a == start || a < end - kLateBreakRoom) {
        if (b > start && b > a) {
            position = b;
        }
        if (c >= 0 && c - 1 < end && c - 1 > position) {
            position = c - 1;
        }
    }
    // No break was found, so the text is cut hard after exactly width characters, which also
    // guarantees progress.
    if (position == start) {
        position = end - 1;
    }
    if (doubleByte) {
        for (int step = 0; step < kDoubleByteSteps && position > start + kDoubleByteMinimum;
             ++step) {
            // A position at or past the end closes the text, so there is no character to split.
            if (position >= length) {
                break;
            }
            unsigned char here = ByteAt(text, position);
            unsigned char before = ByteAt(text, position - 1);
            // Stops once this byte and the one before are both at most 0x80, clear of any
            // double-byte character.
            if (!(here >= 0x81 && here <= 0x9F) && here <= 0x80 && before <= 0x80) {
                break;
            }
            --position;
        }
    }
    return position;
}

int TextLine::GetWrappedPiece(int width, int start, const char* breakAfter,
                              const char* breakAfterUnlessFullStop, const char* breakBefore,
                              String& segment, int& nextStart, int doubleByte, int markup) {
    segment.Clear();
    nextStart = -1;
    if (start < 0 || start > GetLength()) {
        return 0;
    }
    int position = start;
    int insideTag = 0;
    FindWrapPoint(start, width, breakAfter, breakAfterUnlessFullStop, breakBefore, position,
                  insideTag, doubleByte, markup);
    // The position may be the terminator or lie beyond it, so the count is held to the text. A
    // start equal to the length gives an empty segment with result 1, and the next call ends the
    // loop.
    int count = std::min(position, GetLength() - 1) - start + 1;
    if (count > 0) {
        segment.AssignSubstring(*this, start, count);
    }
    FinishSegment(segment, insideTag);
    nextStart = position + 1;
    return 1;
}

// The same cutting for text that is not held in a line; having no tags to consider, it never adds
// the two-blank mark.
int GetWrappedTextPiece(const char* text, int length, int width, int start, const char* breakAfter,
                        const char* breakAfterUnlessFullStop, const char* breakBefore,
                        String& segment, int& nextStart, int doubleByte) {
    segment.Clear();
    nextStart = -1;
    if (start < 0 || start > length) {
        return 0;
    }
    const int position = FindTextWrapPoint(text, length, start, width, breakAfter,
                                           breakAfterUnlessFullStop, breakBefore, doubleByte);
    const int count = std::min(position, length - 1) - start + 1;
    if (count > 0) {
        segment.AssignBytes(text + start, count);
    }
    FinishSegment(segment, 0);
    nextStart = position + 1;
    return 1;
}

} // namespace vpg
