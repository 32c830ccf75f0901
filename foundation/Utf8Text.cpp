#include "foundation/Utf8Text.h"

#include "foundation/StackedFile.h"
#include "foundation/StringList.h"
#include "foundation/TextFile.h"
#include "foundation/Utf8.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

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

// The evidence of a file whose lines are judged one by one, as the reader
// gives them.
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

// A file is scanned in blocks of this size, as the reader reads it: few
// reads, and little new memory to touch for the block.
constexpr std::size_t kScanBlockSize = 1 << 16;
constexpr std::size_t kLongestSequence = 4;
// What a scan of blocks leaves to the reading of lines.
constexpr int kUndecided = -1;

// The longest run of bytes between line feeds in count bytes, the run that
// the bytes before them left open (lineLength) carried on and left open in
// turn.
std::size_t LongestLine(const unsigned char* bytes, std::size_t count, std::size_t& lineLength) {
    std::size_t longest = 0;
    const unsigned char* end = bytes + count;
    for (const unsigned char* p = bytes; p < end;) {
        const void* found = std::memchr(p, '\n', static_cast<std::size_t>(end - p));
        if (found == nullptr) {
            lineLength += static_cast<std::size_t>(end - p);
            break;
        }
        const unsigned char* lineFeed = static_cast<const unsigned char*>(found);
        longest = std::max(longest, lineLength + static_cast<std::size_t>(lineFeed - p));
        lineLength = 0;
        p = lineFeed + 1;
    }
    return std::max(longest, lineLength);
}

// Counts the UTF-8 sequences of bytes[0, count) and sets used to the bytes
// judged; a sequence that may go on after them is left unjudged unless the
// bytes are the last. 0 at a byte that no sequence explains.
int CountSequences(const unsigned char* bytes, std::size_t count, bool last, std::size_t& used,
                   int& sequences) {
    std::size_t i = 0;
    while (i < count) {
        i += static_cast<std::size_t>(AsciiPrefixLength(bytes + i, static_cast<int>(count - i)));
        if (i == count || (!last && count - i < kLongestSequence)) {
            break;
        }
        int codePoint = 0;
        const int length = DecodeUtf8(bytes + i, static_cast<int>(count - i), codePoint);
        if (length == 0) {
            return 0;
        }
        ++sequences;
        i += static_cast<std::size_t>(length);
    }
    used = i;
    return 1;
}

// The evidence of a file read in large blocks: while no line is longer
// than the reader's limit, the file's bytes are valid UTF-8 exactly when
// each of its lines is (no sequence holds a line end). kUndecided for a file
// that starts with a byte-order mark, holds a longer line (its pieces are
// judged apart) or cannot be read to its end.
int ScanBlocks(std::FILE* stream) {
    const std::size_t blockSize = ReadBufferSize(stream, kScanBlockSize);
    std::vector<unsigned char> block(kLongestSequence + blockSize);
    std::size_t carried = 0; // the start of a sequence that the block before cut
    std::size_t lineLength = 0;
    int sequences = 0;
    bool first = true;
    for (;;) {
        const std::size_t read = std::fread(block.data() + carried, 1, blockSize, stream);
        if (read == 0 && std::ferror(stream)) {
            return kUndecided;
        }
        const std::size_t count = carried + read;
        if (first && count >= 2 && (block[0] == 0xFF || block[0] == 0xFE || block[0] == 0xEF)) {
            return kUndecided;
        }
        first = false;
        if (LongestLine(block.data() + carried, read, lineLength) >
            static_cast<std::size_t>(StackedFile::kLineLimit)) {
            return kUndecided;
        }
        std::size_t used = 0;
        if (!CountSequences(block.data(), count, read == 0, used, sequences)) {
            return kNoUtf8Evidence;
        }
        if (read == 0) {
            return sequences > 0 ? kValidUtf8Text : kNoUtf8Evidence;
        }
        carried = count - used;
        std::memmove(block.data(), block.data() + used, carried);
    }
}

// The evidence of a scan of blocks, kUndecided when the file cannot be
// opened or the scan leaves it to the lines.
int ScanFileBlocks(const char* fileName) {
    std::FILE* stream = std::fopen(fileName, "rb");
    if (stream == nullptr) {
        return kUndecided;
    }
    const int evidence = ScanBlocks(stream);
    std::fclose(stream);
    return evidence;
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
    std::size_t used = 0;
    return CountSequences(reinterpret_cast<const unsigned char*>(text.GetText()),
                          static_cast<std::size_t>(text.GetLength()), true, used, sequences);
}

int FindUtf8Evidence(const char* fileName) {
    if (fileName == nullptr) {
        return kNoUtf8Evidence;
    }
    const int scanned = ScanFileBlocks(fileName);
    if (scanned != kUndecided) {
        return scanned;
    }
    TextFile file;
    if (!file.OpenRead(fileName)) {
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
