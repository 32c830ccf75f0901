// Character conversions of String that clean up input lines: tabs, UTF-16,
// code pages, quoted-printable and URL escapes, terminal escape sequences.

#include "foundation/Ascii.h"
#include "foundation/ByteBlocks.h"
#include "foundation/CodePage437.h"
#include "foundation/String.h"
#include "foundation/Utf8.h"

#include <bit>
#include <cstdint>
#include <cstring>

namespace vpg {

namespace {

// A tab never becomes more blanks than this.
constexpr int MaxTabBlanks = 17;
constexpr char Escape = '\x1B';

// Plain char may be signed. Without this conversion a byte such as 0xD5 would be negative, and
// both the range tests and the case labels above 0x7F would miss it.
unsigned char Byte(char c) {
    return static_cast<unsigned char>(c);
}

// The position of the first byte with bit 7 set in text[from, length), or
// length. Every character that the code-page conversions change is one, and
// most texts hold few: the ASCII runs between them are passed over sixteen
// bytes at a time.
int FindNonAscii(const char* text, int from, int length) {
#if defined(__SSE2__)
    // Gathers the top bits of sixteen bytes into one mask, bit n standing for the byte at + n, so
    // the lowest set bit marks the first non-ASCII byte.
    auto highBits = [text](int at) {
        return static_cast<unsigned>(_mm_movemask_epi8(LoadByteBlock(text + at)));
    };
    for (; from + kByteBlock <= length; from += kByteBlock) {
        if (const unsigned high = highBits(from); high != 0) {
            return from + std::countr_zero(high);
        }
    }
    if (from < length && length >= kByteBlock) {
        // The rest is read as the last sixteen bytes, without the ones
        // before from.
        const int base = length - kByteBlock;
        // Shifting the ones left clears the bits of bytes before from, which would otherwise be
        // reported again. With length 20 and from 16, base is 4 and the low 12 bits are dropped.
        // The loop above leaves from beyond base, so the shift is between 1 and 15.
        const unsigned high = highBits(base) & (~0U << (from - base));
        return high != 0 ? base + std::countr_zero(high) : length;
    }
#endif
    // Handles texts shorter than a block, and all texts where SSE2 is not available. A from equal
    // to length returns length at once, which ends the callers' loops.
    while (from < length && Byte(text[from]) < 0x80) {
        ++from;
    }
    return from;
}

constexpr unsigned ReplacementCharacter = 0xFFFD;

bool IsHighSurrogate(unsigned unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}

bool IsLowSurrogate(unsigned unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

// Decodes a "%" or "=" escape: the value of the two hexadecimal digits at
// text[0] and text[1], or -1.
int EscapedByte(const char* text) {
    int high = HexDigitValue(text[0]);
    int low = HexDigitValue(text[1]);
    // Both digits must be valid: "3D" gives 3 * 16 + 13 = 61, while "4G" gives -1.
    return high < 0 || low < 0 ? -1 : high * 16 + low;
}

// The DEC line-drawing characters as ASCII.
char LineDrawingToAscii(char c) {
    switch (c) {
    case 'j':
    case 'k':
    case 'l':
    case 'm':
    case 't':
    case 'u':
    case 'v':
    case 'w':
        return '+';
    case 'o':
    case 'p':
    case 'q':
    case 'r':
    case 's':
        return '-';
    case 'x':
        return '|';
    default:
        return c;
    }
}

enum class EscapeKind { SelectLineDrawing, SelectAscii, Positioning, Unknown };

// The length of the escape sequence whose text starts at text (after the ESC):
// '[' when present, parameter characters 0x26-0x3F, intermediate characters
// 0x20-0x2F and one final character. A character-set selection is '(' and
// one character.
int EscapeSequenceLength(const char* text) {
    // This test has to come first. '(' and '0' both lie in the parameter range below, so the
    // general scan would run past them and also take the next text character as the final one.
    if (text[0] == '(' && (text[1] == '0' || text[1] == 'B')) {
        return 2;
    }
    int k = 0;
    if (text[k] == '[') {
        ++k;
    }
    while (text[k] >= 0x26 && text[k] <= 0x3F) {
        ++k;
    }
    while (text[k] >= 0x20 && text[k] <= 0x2F) {
        ++k;
    }
    // The terminating NUL lies outside both ranges, so the loops stop there, and it is not counted
    // as a final character. An ESC at the very end therefore has length 0.
    if (text[k] != '\0') {
        ++k;
    }
    return k;
}

// "[" digits ";" digits " G", the digit runs possibly empty.
bool IsPositioning(const char* text, int length) {
    int k = 0;
    if (k >= length || text[k++] != '[') {
        return false;
    }
    while (k < length && IsDecimalDigit(text[k])) {
        ++k;
    }
    if (k >= length || text[k++] != ';') {
        return false;
    }
    while (k < length && IsDecimalDigit(text[k])) {
        ++k;
    }
    // Exactly the blank and the G must remain. For "[1;5 G" the length is 6 and k is 4 after the
    // second digit run.
    return k + 2 == length && text[k] == ' ' && text[k + 1] == 'G';
}

EscapeKind ClassifyEscape(const char* text, int length) {
    if (length == 2 && text[0] == '(' && text[1] == '0') {
        return EscapeKind::SelectLineDrawing;
    }
    if (length == 2 && text[0] == '(' && text[1] == 'B') {
        return EscapeKind::SelectAscii;
    }
    if (IsPositioning(text, length)) {
        return EscapeKind::Positioning;
    }
    return EscapeKind::Unknown;
}

} // namespace

// Columns are counted from the start of the text in the output built so far, so earlier tabs count
// at their expanded width. A tabSize below 1 is taken as 1.
int String::ExpandTabs(int tabSize) {
    if (std::memchr(buffer_, '\t', static_cast<std::size_t>(length_)) == nullptr) {
        return 1;
    }
    int size = tabSize < 1 ? 1 : tabSize;
    String expanded;
    for (int i = 0; i < length_; ++i) {
        if (buffer_[i] != '\t') {
            expanded.AppendChar(buffer_[i]);
            continue;
        }
        // The distance to the next multiple of size, never 0: with size 8, a tab after "ab" gives
        // 8 - 2 = 6 blanks. The loop below cuts this off at MaxTabBlanks, so with a larger size a
        // tab can end short of its stop.
        int blanks = size - expanded.GetLength() % size;
        for (int b = 0; b < blanks && b < MaxTabBlanks; ++b) {
            expanded.AppendChar(' ');
        }
    }
    TakeRebuilt(expanded);
    return 1;
}

// Converts up to the first zero unit or the end, ignoring an odd last byte. Returns 1 only if
// every converted unit was below 0x80. The result is built separately because it can outgrow the
// source: a two-byte unit may need three bytes in UTF-8.
int String::Utf16ToUtf8(int bigEndian) {
    String converted;
    int allAscii = 1;
    int unitCount = length_ / 2;
    auto unitAt = [&](int index) {
        unsigned first = Byte(buffer_[2 * index]);
        unsigned second = Byte(buffer_[2 * index + 1]);
        return bigEndian ? first * 256 + second : second * 256 + first;
    };
    for (int i = 0; i < unitCount; ++i) {
        unsigned unit = unitAt(i);
        if (unit == 0) {
            break;
        }
        if (unit >= 0x80) {
            allAscii = 0;
        }
        unsigned codePoint = unit;
        if (IsHighSurrogate(unit) && i + 1 < unitCount && IsLowSurrogate(unitAt(i + 1))) {
            // Each half carries ten bits. The units D83D DE00 give 0x10000 + 0x3D * 0x400 + 0x200
            // = 0x1F600. The extra ++i skips the low half, which would otherwise be taken for an
            // unpaired one.
            codePoint = 0x10000 + (unit - 0xD800) * 0x400 + (unitAt(i + 1) - 0xDC00);
            ++i;
        } else if (IsHighSurrogate(unit) || IsLowSurrogate(unit)) {
            codePoint = ReplacementCharacter;
        }
        char bytes[4];
        converted.AppendBytes(bytes, EncodeUtf8(codePoint, bytes));
    }
    AssignBytes(converted.GetText(), converted.GetLength());
    return allAscii;
}

int String::DosToLatin1(int replaceBoxes, int questionMarks, int countBoxes, int* counter) {
    for (int i = FindNonAscii(buffer_, 0, length_); i < length_;
         i = FindNonAscii(buffer_, i + 1, length_)) {
        // FindNonAscii stops only at bytes from 128 up, so the index runs from 0 to 127.
        const CodePage437Entry& entry = CodePage437Table[Byte(buffer_[i]) - 128];
        char replacement = static_cast<char>(entry.replacement);
        switch (entry.kind) {
        case CodePage437Kind::Letter:
            buffer_[i] = replacement;
            break;
        case CodePage437Kind::Graphic:
            if (questionMarks) {
                buffer_[i] = '?';
            }
            break;
        case CodePage437Kind::BoxJointed:
        case CodePage437Kind::BoxDoubled:
        case CodePage437Kind::BoxOther: {
            // With neither flag set, box characters stay as they are, whatever replaceBoxes says.
            if (!questionMarks && !countBoxes) {
                break;
            }
            unsigned char rule = entry.kind == CodePage437Kind::BoxJointed ? 196 : 205;
            // A box character counts when the matching horizontal line, single (196) or double
            // (205), follows it. The scan runs left to right, so the following byte still has its
            // original code here.
            if (entry.kind != CodePage437Kind::BoxOther && Byte(buffer_[i + 1]) == rule &&
                counter != nullptr) {
                ++*counter;
            }
            if (replaceBoxes) {
                buffer_[i] = replacement;
            }
            break;
        }
        }
    }
    return 1;
}

// Each listed byte becomes one ASCII character, so the text is changed in place and keeps its
// length. Other bytes stay.
int String::MacQuotesToAscii() {
    for (int i = FindNonAscii(buffer_, 0, length_); i < length_;
         i = FindNonAscii(buffer_, i + 1, length_)) {
        switch (Byte(buffer_[i])) {
        case 0x92:
        case 0xD5:
            buffer_[i] = '\'';
            break;
        case 0xD2:
        case 0xD3:
            buffer_[i] = '"';
            break;
        case 0xD4:
            buffer_[i] = '`';
            break;
        case 0x96:
        case 0xA5:
            buffer_[i] = '-';
            break;
        case 0xAE:
            buffer_[i] = '>';
            break;
        case 0xB4:
            buffer_[i] = '*';
            break;
        default:
            break;
        }
    }
    return 1;
}

int String::SmartQuotesToAscii(int keepDashes) {
    int emDashes = 0;
    for (int i = FindNonAscii(buffer_, 0, length_); i < length_;
         i = FindNonAscii(buffer_, i + 1, length_)) {
        switch (Byte(buffer_[i])) {
        case 0x91:
            buffer_[i] = '`';
            break;
        case 0x92:
            buffer_[i] = '\'';
            break;
        case 0x93:
        case 0x94:
            buffer_[i] = '"';
            break;
        case 0x95:
            buffer_[i] = '-';
            break;
        case 0xA0:
            buffer_[i] = ' ';
            break;
        case 0x96:
            if (!keepDashes) {
                buffer_[i] = '-';
            }
            break;
        case 0x97:
            // Only counted here, since the replacement is longer than the byte and cannot be
            // written in place. The count then sizes the second pass: five bytes with two em
            // dashes need seven.
            emDashes += keepDashes ? 0 : 1;
            break;
        default:
            break;
        }
    }
    if (emDashes > 0) {
        // Each em dash becomes two hyphens.
        String widened;
        widened.Reserve(length_ + emDashes);
        for (int i = 0; i < length_; ++i) {
            if (Byte(buffer_[i]) == 0x97) {
                widened.AppendChar('-');
                widened.AppendChar('-');
            } else {
                widened.AppendChar(buffer_[i]);
            }
        }
        TakeRebuilt(widened);
    }
    return 1;
}

// Decodes in place: an escape shrinks from three bytes to one, so kept never passes i. Output is
// not scanned again, so "%2541" becomes "%41". Escapes with a value outside lowest to highest are
// copied unchanged.
int String::DecodeHexEscapes(char marker, int lowest, int highest) {
    if (std::memchr(buffer_, marker, static_cast<std::size_t>(length_)) == nullptr) {
        return 1;
    }
    int kept = 0;
    int i = 0;
    while (i < length_) {
        // Both digits must lie within the text, so a marker among the last two characters is
        // copied as it is. The -1 for "no escape" fails the range test below as long as lowest is
        // not negative.
        int value = i < length_ - 2 && buffer_[i] == marker ? EscapedByte(buffer_ + i + 1) : -1;
        if (value >= lowest && value <= highest) {
            buffer_[kept++] = static_cast<char>(value);
            i += 3;
        } else {
            buffer_[kept++] = buffer_[i++];
        }
    }
    length_ = kept;
    buffer_[length_] = '\0';
    return 1;
}

int String::DecodeQuotedPrintable(int printableOnly) {
    return printableOnly ? DecodeHexEscapes('=', 32, 127) : DecodeHexEscapes('=', 0, 255);
}

int String::DecodeUrlEscapes() {
    // Escapes of control characters stay encoded.
    return DecodeHexEscapes('%', 32, 255);
}

// The mode outlives the call through lineDrawingMode, so a selection made in one line still
// applies to the next. escapeFound is only ever set to 1, so the caller has to clear it
// beforehand.
int String::StripEscapeSequences(int* lineDrawingMode, int* escapeFound, String& message) {
    int ownMode = 0;
    int* mode = lineDrawingMode != nullptr ? lineDrawingMode : &ownMode;
    bool hasEscape = std::memchr(buffer_, Escape, static_cast<std::size_t>(length_)) != nullptr;
    // A text without ESC still needs the pass while line drawing is on, because its letters stand
    // for lines.
    if (!hasEscape && *mode != 1) {
        return 1;
    }
    String stripped;
    int i = 0;
    while (i < length_) {
        if (buffer_[i] != Escape) {
            stripped.AppendChar(*mode == 1 ? LineDrawingToAscii(buffer_[i]) : buffer_[i]);
            ++i;
            continue;
        }
        if (escapeFound != nullptr) {
            *escapeFound = 1;
        }
        const char* sequence = buffer_ + i + 1;
        int length = EscapeSequenceLength(sequence);
        switch (ClassifyEscape(sequence, length)) {
        case EscapeKind::SelectLineDrawing:
            *mode = 1;
            break;
        case EscapeKind::SelectAscii:
        case EscapeKind::Positioning:
            *mode = 0;
            break;
        case EscapeKind::Unknown:
            // Assign replaces the earlier message, so the last unknown sequence is the one
            // reported. The sequence is still dropped from the text, and the mode stays as it was.
            message.Assign("Unknown Escape sequence : ESC ");
            message.Splice(message.length_, 0, sequence, length);
            break;
        }
        // Skips the ESC as well as the sequence, so the loop advances even when length is 0.
        i += 1 + length;
    }
    TakeRebuilt(stripped);
    return 1;
}

} // namespace vpg
