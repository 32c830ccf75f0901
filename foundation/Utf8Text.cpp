#include "foundation/Utf8Text.h"

#include "foundation/StringList.h"
#include "foundation/TextFile.h"
#include "foundation/Utf8.h"

#include <cstdint>
#include <cstring>

namespace vpg {

namespace {

constexpr int kBoxDrawingFirst = 0x2500;
constexpr int kBoxDrawingCount = 0x80;

// The stand-in of each box-drawing character, sixteen to a row from U+2500.
constexpr char kBoxDrawingStandIns[kBoxDrawingCount + 1] =
    "--||--||--||++++" // light and heavy lines, their dashed forms, corners
    "++++++++++++++++"
    "++++++++++++++++"
    "++++++++++++++++"
    "++++++++++++--||" // crosses, then the double-dashed lines
    "=|++++++++++++++" // the double lines and their corners and joints
    "++++++++++++++++"
    "++++-|-|-|-|-|-|"; // arcs and diagonals, then the half lines

constexpr int kNoBreakSpace = 0xA0;
constexpr int kLeftSingleQuote = 0x2018;
constexpr int kRightSingleQuote = 0x2019;
constexpr int kLeftDoubleQuote = 0x201C;
constexpr int kRightDoubleQuote = 0x201D;
constexpr int kBullet = 0x2022;
constexpr int kEnDash = 0x2013;
constexpr int kEmDash = 0x2014;

// The ASCII text that a character is folded to; null when it stays.
const char* FoldedText(int codePoint, int keepDashes) {
    switch (codePoint) {
    case kNoBreakSpace:
        return " ";
    case kLeftSingleQuote:
        return "`";
    case kRightSingleQuote:
        return "'";
    case kLeftDoubleQuote:
    case kRightDoubleQuote:
        return "\"";
    case kBullet:
        return "-";
    case kEnDash:
        return keepDashes ? nullptr : "-";
    case kEmDash:
        return keepDashes ? nullptr : "--";
    default:
        return nullptr;
    }
}

int FindLineEvidence(TextFile& file) {
    String line;
    int truncated = 0;
    int read = file.ReadLineInto(line, &truncated);
    // The text file notes the byte-order mark when it reads the first line.
    if (file.IsUtf8() || file.IsUtf16LittleEndian() || file.IsUtf16BigEndian()) {
        return kUtf8ByteOrderMark;
    }
    int sequences = 0;
    int valid = 1;
    while (read && valid) {
        // A line cut at the length limit may end inside a sequence: no
        // judgement then.
        valid = !truncated && IsUtf8Text(line, sequences);
        read = file.ReadLineInto(line, &truncated);
    }
    return valid && sequences > 0 ? kValidUtf8Text : kNoUtf8Evidence;
}

} // namespace

// Most text is ASCII, so eight bytes are tested at a time.
int AsciiPrefixLength(const unsigned char* bytes, int length) {
    constexpr std::uint64_t kHighBits = 0x8080808080808080ULL;
    int count = 0;
    for (std::uint64_t block; count + 8 <= length; count += 8) {
        std::memcpy(&block, bytes + count, sizeof block);
        if ((block & kHighBits) != 0) {
            break;
        }
    }
    while (count < length && bytes[count] < 0x80) {
        ++count;
    }
    return count;
}

int IsUtf8Text(const String& text, int& sequences) {
    const unsigned char* bytes = reinterpret_cast<const unsigned char*>(text.GetText());
    const int length = text.GetLength();
    for (int i = 0; i < length;) {
        i += AsciiPrefixLength(bytes + i, length - i);
        if (i == length) {
            break;
        }
        int codePoint = 0;
        int sequence = DecodeUtf8(bytes + i, length - i, codePoint);
        if (sequence == 0) {
            return 0;
        }
        ++sequences;
        i += sequence;
    }
    return 1;
}

int FindUtf8Evidence(const char* fileName) {
    TextFile file;
    if (fileName == nullptr || !file.OpenRead(fileName)) {
        return kNoUtf8Evidence;
    }
    const int evidence = FindLineEvidence(file);
    file.CloseAll();
    return evidence;
}

int FindUtf8EvidenceInLines(const StringList& lines) {
    int sequences = 0;
    for (int i = 0; i < lines.GetCount(); ++i) {
        if (!IsUtf8Text(*lines.GetItem(i), sequences)) {
            return kNoUtf8Evidence;
        }
    }
    return sequences > 0 ? kValidUtf8Text : kNoUtf8Evidence;
}

char BoxDrawingStandIn(int codePoint) {
    const int index = codePoint - kBoxDrawingFirst;
    return index >= 0 && index < kBoxDrawingCount ? kBoxDrawingStandIns[index] : '\0';
}

int FoldUtf8Punctuation(String& text, int keepDashes) {
    const unsigned char* bytes = reinterpret_cast<const unsigned char*>(text.GetText());
    const int length = text.GetLength();
    int i = AsciiPrefixLength(bytes, length);
    if (i == length) {
        return 0;
    }
    String folded;
    folded.AppendBytes(text.GetText(), i);
    int changed = 0;
    while (i < length) {
        const int ascii = AsciiPrefixLength(bytes + i, length - i);
        folded.AppendBytes(text.GetText() + i, ascii);
        i += ascii;
        if (i == length) {
            break;
        }
        int codePoint = 0;
        const int sequence = DecodeUtf8(bytes + i, length - i, codePoint);
        if (sequence == 0) {
            folded.AppendChar(text.GetText()[i]);
            ++i;
            continue;
        }
        const char standIn = BoxDrawingStandIn(codePoint);
        const char* replacement = FoldedText(codePoint, keepDashes);
        if (standIn != '\0') {
            folded.AppendChar(standIn);
        } else if (replacement != nullptr) {
            folded.Append(replacement);
        } else {
            folded.AppendBytes(text.GetText() + i, sequence);
            i += sequence;
            continue;
        }
        changed = 1;
        i += sequence;
    }
    if (changed) {
        text.AssignBytes(folded.GetText(), folded.GetLength());
    }
    return changed;
}

} // namespace vpg
