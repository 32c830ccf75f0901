#include "foundation/StackedFile.h"

#include "foundation/String.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <sys/stat.h>

namespace vpg {

std::size_t ReadBufferSize(std::FILE* stream, std::size_t largest) {
    struct stat status {};
    if (fstat(fileno(stream), &status) != 0 || !S_ISREG(status.st_mode) ||
        static_cast<std::uintmax_t>(status.st_size) >= largest) {
        return largest;
    }
    return static_cast<std::size_t>(status.st_size) + 1;
}

namespace {

constexpr int kEnd = EOF;

bool IsWide(FileEncoding encoding) {
    return encoding == FileEncoding::Utf16LittleEndian || encoding == FileEncoding::Utf16BigEndian;
}

bool IsStandardStream(std::FILE* stream) {
    return stream == stdin || stream == stdout || stream == stderr;
}

} // namespace

StackedFile::StackedFile(std::FILE* stream, const char* name)
    : stream_(stream), name_(name ? name : "") {
    char resolved[PATH_MAX];
    if (!name_.empty() && realpath(name_.c_str(), resolved) != nullptr) {
        canonicalPath_ = resolved;
    }
}

int StackedFile::Close() {
    if (stream_ == nullptr) {
        return 1;
    }
    std::FILE* stream = stream_;
    stream_ = nullptr;
    if (IsStandardStream(stream)) {
        return std::fflush(stream) == 0;
    }
    if (replacement_ != nullptr) {
        int completed = replacement_->Complete(writeFailed_, failure_);
        replacement_.reset();
        return completed;
    }
    bool failed = writeFailed_ || std::ferror(stream) != 0;
    if (std::fclose(stream) != 0 && !failed) {
        NoteWriteFailure(errno);
        failed = true;
    }
    return !failed;
}

void StackedFile::NoteWriteFailure(int error) {
    if (!writeFailed_ && error != 0) {
        failure_ = OutputFailure{error, std::strerror(error)};
    }
    writeFailed_ = 1;
}

int StackedFile::TakeNewProblems() {
    int fresh = problems_ & ~problemsTaken_;
    problemsTaken_ |= fresh;
    return fresh;
}

int StackedFile::NextByte() {
    if (pushedBackCount_ > 0) {
        return pushedBack_[--pushedBackCount_];
    }
    if (inputNext_ == inputEnd_ && !FillInput()) {
        return kEnd;
    }
    return input_[inputNext_++];
}

bool StackedFile::FillInput() {
    if (input_.empty()) {
        input_.resize(ReadBufferSize(stream_, kInputChunk));
    }
    inputNext_ = 0;
    inputEnd_ = std::fread(input_.data(), 1, input_.size(), stream_);
    if (inputEnd_ == 0 && std::ferror(stream_)) {
        problems_ |= ReadError;
    }
    return inputEnd_ > 0;
}

void StackedFile::UnreadByte(int byte) {
    if (byte != kEnd && pushedBackCount_ < static_cast<int>(sizeof pushedBack_)) {
        pushedBack_[pushedBackCount_++] = static_cast<unsigned char>(byte);
    }
}

int StackedFile::NextUnit() {
    int first = NextByte();
    if (first == kEnd) {
        return kEnd;
    }
    int second = NextByte();
    if (second == kEnd) {
        problems_ |= OddByte;
        return kEnd;
    }
    return encoding_ == FileEncoding::Utf16BigEndian ? (first << 8) | second
                                                     : first | (second << 8);
}

void StackedFile::UnreadUnit(int unit) {
    if (unit == kEnd) {
        return;
    }
    int high = (unit >> 8) & 0xFF;
    int low = unit & 0xFF;
    if (encoding_ == FileEncoding::Utf16BigEndian) {
        UnreadByte(low);
        UnreadByte(high);
    } else {
        UnreadByte(high);
        UnreadByte(low);
    }
}

FileEncoding StackedFile::ReadByteOrderMark() {
    detected_ = 1;
    int head[3];
    int count = 0;
    while (count < 3 && (head[count] = NextByte()) != kEnd) {
        ++count;
    }
    int skip = 0;
    if (count >= 2 && head[0] == 0xFF && head[1] == 0xFE) {
        encoding_ = FileEncoding::Utf16LittleEndian;
        skip = 2;
    } else if (count >= 2 && head[0] == 0xFE && head[1] == 0xFF) {
        encoding_ = FileEncoding::Utf16BigEndian;
        skip = 2;
    } else if (count == 3 && head[0] == 0xEF && head[1] == 0xBB && head[2] == 0xBF) {
        encoding_ = FileEncoding::Utf8;
        skip = 3;
    }
    for (int i = count - 1; i >= skip; --i) {
        UnreadByte(head[i]);
    }
    DetectCarriageReturnLines();
    return encoding_;
}

// The chunk read first (the byte-order mark among it is neither CR nor LF)
// decides: a CR and no LF in it mark a file whose lines end with a CR alone.
void StackedFile::DetectCarriageReturnLines() {
    const unsigned char* bytes = input_.data();
    if (!IsWide(encoding_)) {
        carriageReturnLines_ = inputEnd_ > 0 && std::memchr(bytes, '\n', inputEnd_) == nullptr &&
                               std::memchr(bytes, '\r', inputEnd_) != nullptr;
        return;
    }
    const bool bigEndian = encoding_ == FileEncoding::Utf16BigEndian;
    bool carriageReturn = false;
    for (std::size_t i = 0; i + 1 < inputEnd_; i += 2) {
        const int unit =
            bigEndian ? (bytes[i] << 8) | bytes[i + 1] : bytes[i] | (bytes[i + 1] << 8);
        if (unit == '\n') {
            return;
        }
        carriageReturn = carriageReturn || unit == '\r';
    }
    carriageReturnLines_ = carriageReturn;
}

int StackedFile::ReadLine(String& line, int* cut) {
    *cut = 0;
    if (stream_ == nullptr) {
        return 0;
    }
    DetectByteOrderMark();
    const bool wide = IsWide(encoding_);
    if (!wide && TakeWholeLine(line)) {
        return 1;
    }
    char buffer[kLineLimit];
    int count = GatherLine(wide, buffer, cut);
    if (count < 0) {
        return 0;
    }
    if (wide) {
        line.AssignBytes(buffer, 2 * count);
        line.Utf16ToUtf8(0);
    } else {
        line.AssignBytes(buffer, count);
    }
    return 1;
}

// A line of bytes that lies whole in the input read already, its line end
// included and within the limit, is taken from there at once: the line
// without its LF (and a CR directly before it) or, in a file of CR line
// ends, without its CR (and a LF directly after it), NULs made blanks, as
// the byte-by-byte gathering gives it. False, with nothing taken, for any
// other line.
bool StackedFile::TakeWholeLine(String& line) {
    if (pushedBackCount_ > 0 || inputNext_ >= inputEnd_) {
        return false;
    }
    const char* start = reinterpret_cast<const char*>(input_.data() + inputNext_);
    const std::size_t available = inputEnd_ - inputNext_;
    // A line of the limit's length may still end in CR LF.
    const std::size_t window = std::min(available, static_cast<std::size_t>(kLineLimit) + 2);
    const char* lineFeed = static_cast<const char*>(std::memchr(start, '\n', window));
    const char* carriageReturn =
        carriageReturnLines_
            ? static_cast<const char*>(std::memchr(
                  start, '\r',
                  lineFeed != nullptr ? static_cast<std::size_t>(lineFeed - start) : window))
            : nullptr;
    const char* end = nullptr; // where the text of the line ends
    std::size_t taken = 0;     // the bytes of the line and its line end
    if (carriageReturn != nullptr) {
        // Only the byte after the CR shows whether a LF belongs to it.
        if (carriageReturn + 1 >= start + available) {
            return false;
        }
        end = carriageReturn;
        taken = static_cast<std::size_t>(end - start) + (end[1] == '\n' ? 2 : 1);
    } else if (lineFeed != nullptr) {
        end = lineFeed > start && lineFeed[-1] == '\r' ? lineFeed - 1 : lineFeed;
        taken = static_cast<std::size_t>(lineFeed - start) + 1;
    } else {
        return false;
    }
    const std::size_t length = static_cast<std::size_t>(end - start);
    if (length > static_cast<std::size_t>(kLineLimit)) {
        return false;
    }
    line.AssignBytes(start, static_cast<int>(length));
    if (line.BlankNuls()) {
        problems_ |= NulBytes;
    }
    inputNext_ += taken;
    return true;
}

// One line of characters (bytes, or UTF-16 units when wide) up to its end,
// at most kLineLimit bytes of them, stored in buffer (units little-endian);
// the number of characters, or -1 at the end of the file.
int StackedFile::GatherLine(bool wide, char* buffer, int* cut) {
    const int limit = wide ? kLineLimit / 2 : kLineLimit;
    int count = 0;
    bool any = false;
    bool ended = false;
    while (count < limit && !ended) {
        if (!wide && pushedBackCount_ == 0 && inputNext_ < inputEnd_ &&
            input_[inputNext_] != '\r') {
            any = true;
            ended = GatherBytes(buffer, limit, count);
            continue;
        }
        int c = NextChar(wide);
        if (c == kEnd) {
            break;
        }
        any = true;
        if (c == '\r') {
            int after = NextChar(wide);
            if (after == '\n') {
                ended = true;
                break;
            }
            UnreadChar(wide, after);
            if (carriageReturnLines_) {
                ended = true;
                break;
            }
        } else if (c == '\n') {
            ended = true;
            break;
        }
        if (c == 0) {
            c = ' ';
            problems_ |= NulBytes;
        }
        if (wide) {
            buffer[2 * count] = static_cast<char>(c & 0xFF);
            buffer[2 * count + 1] = static_cast<char>(c >> 8);
        } else {
            buffer[count] = static_cast<char>(c);
        }
        ++count;
    }
    if (!any) {
        return -1;
    }
    if (!ended && count == limit) {
        // A line end right at the limit belongs to this line.
        int c = NextChar(wide);
        int after = c == '\r' ? NextChar(wide) : kEnd;
        if (c == '\r' && after != '\n') {
            UnreadChar(wide, after);
            if (!carriageReturnLines_) {
                UnreadChar(wide, c);
                *cut = 1;
            }
        } else if (c != '\n' && c != '\r' && c != kEnd) {
            UnreadChar(wide, c);
            *cut = 1;
        }
    }
    return count;
}

// Takes the bytes of a plain file up to the LF, a CR or the limit straight
// from the input that is read already (at least one: the next byte is no
// CR); a CR and the byte after it are left to the byte-by-byte reading.
// True when the LF ended the line.
bool StackedFile::GatherBytes(char* buffer, int limit, int& count) {
    const unsigned char* start = input_.data() + inputNext_;
    std::size_t available =
        std::min(inputEnd_ - inputNext_, static_cast<std::size_t>(limit - count));
    const void* lineFeed = std::memchr(start, '\n', available);
    std::size_t taken =
        lineFeed != nullptr ? static_cast<const unsigned char*>(lineFeed) - start : available;
    const void* carriageReturn = std::memchr(start, '\r', taken);
    if (carriageReturn != nullptr) {
        taken = static_cast<const unsigned char*>(carriageReturn) - start;
        lineFeed = nullptr;
    }
    char* out = buffer + count;
    std::memcpy(out, start, taken);
    for (char* nul = static_cast<char*>(std::memchr(out, 0, taken)); nul != nullptr;
         nul = static_cast<char*>(std::memchr(nul, 0, out + taken - nul))) {
        *nul = ' ';
        problems_ |= NulBytes;
    }
    count += static_cast<int>(taken);
    inputNext_ += taken;
    if (lineFeed != nullptr) {
        ++inputNext_;
        return true;
    }
    return false;
}

int StackedFile::NextChar(bool wide) {
    return wide ? NextUnit() : NextByte();
}

void StackedFile::UnreadChar(bool wide, int c) {
    if (wide) {
        UnreadUnit(c);
    } else {
        UnreadByte(c);
    }
}

} // namespace vpg
