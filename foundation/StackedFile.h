#pragma once

#include "foundation/ReplacementFile.h"

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace vpg {

class String;

// The size of a buffer that reads a stream in blocks of at most largest
// bytes: a regular file shorter than that takes one of its own size and a
// byte more, to meet its end (most files are small).
std::size_t ReadBufferSize(std::FILE* stream, std::size_t largest);

// How the bytes of a file opened for reading are decoded.
enum class FileEncoding { Bytes, Utf8, Utf16LittleEndian, Utf16BigEndian };

// One file on a TextFile's stack: the stream with the name it was opened
// under, and, for reading, its own decoding mode and a few bytes of
// look-ahead; for writing, the replacement file that takes the target's name
// only when it is closed without a write error.
class StackedFile {
public:
    // Longest line delivered at once, in bytes (5,000 units in UTF-16).
    static constexpr int kLineLimit = 10000;

    StackedFile(std::FILE* stream, const char* name);
    StackedFile(const StackedFile&) = delete;
    StackedFile& operator=(const StackedFile&) = delete;
    StackedFile(StackedFile&&) noexcept = default;
    StackedFile& operator=(StackedFile&&) noexcept = default;
    // Does not close the stream: that is Close's work.
    ~StackedFile() = default;

    std::FILE* pGetStream() const { return stream_; }
    const std::string& GetName() const { return name_; }
    // The resolved path of the file, or "" when it could not be resolved.
    const std::string& GetCanonicalPath() const { return canonicalPath_; }
    FileEncoding GetEncoding() const { return encoding_; }

    // Looks at the first bytes of the file once and chooses the decoding
    // mode from a byte-order mark, which is skipped; Bytes without one.
    FileEncoding DetectByteOrderMark() { return detected_ ? encoding_ : ReadByteOrderMark(); }
    // Reads the next line into line, without its line end (a CR directly
    // before the LF is dropped too); UTF-16 lines arrive converted to UTF-8.
    // A file whose first chunk holds a CR but no LF ends its lines with a CR
    // alone (CR LF still counts as one line end); elsewhere a lone CR is
    // text. NUL bytes and zero units become blanks. 0 at the end of the file.
    // *cut is set when the line was cut at the length limit.
    int ReadLine(String& line, int* cut);

    // What the reader met that its owner should report, each once per file.
    enum Problem { NulBytes = 1, OddByte = 2, ReadError = 4 };
    // The problems met since the last call.
    int TakeNewProblems();
    int HasNewProblems() const { return (problems_ & ~problemsTaken_) != 0 ? 1 : 0; }

    // Writing through a replacement file, whose stream this file's is.
    void SetReplacement(std::unique_ptr<ReplacementFile> replacement) {
        replacement_ = std::move(replacement);
    }
    // A write failed, with that system error (0 when the writer gave up).
    void NoteWriteFailure(int error);
    // Closes the stream (not the standard streams); a replacement file then
    // takes its target's name, or is removed after a write error. 0 when the
    // file could not be completed; GetFailure says why.
    int Close();
    const OutputFailure& GetFailure() const { return failure_; }

private:
    FileEncoding ReadByteOrderMark();
    // Whether the chunk read first shows CR-only line ends.
    void DetectCarriageReturnLines();
    bool TakeWholeLine(String& line);
    int NextByte();
    void UnreadByte(int byte);
    int NextUnit();
    void UnreadUnit(int unit);
    int NextChar(bool wide);
    void UnreadChar(bool wide, int c);
    int GatherLine(bool wide, char* buffer, int* cut);
    bool GatherBytes(char* buffer, int limit, int& count);
    // Reads the next chunk of the file into the input; false at its end.
    bool FillInput();

    // The file is read in chunks of this many bytes.
    static constexpr std::size_t kInputChunk = 65536;

    std::FILE* stream_ = nullptr;
    std::string name_;
    std::string canonicalPath_;
    std::unique_ptr<ReplacementFile> replacement_;
    OutputFailure failure_;
    FileEncoding encoding_ = FileEncoding::Bytes;
    int detected_ = 0;
    // Lines end at a lone CR too (old Macintosh files).
    bool carriageReturnLines_ = false;
    unsigned char pushedBack_[4] = {};
    int pushedBackCount_ = 0;
    // Bytes read from the stream; those from inputNext_ to inputEnd_ are
    // still to be taken (after the pushed-back ones).
    std::vector<unsigned char> input_;
    std::size_t inputNext_ = 0;
    std::size_t inputEnd_ = 0;
    int problems_ = 0;
    int problemsTaken_ = 0;
    int writeFailed_ = 0;
};

} // namespace vpg
