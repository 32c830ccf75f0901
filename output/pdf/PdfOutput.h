#pragma once

#include <memory>

namespace vpg {

// Where the bytes of a PDF file go. Every byte passes through here and is
// counted: the cross-reference offsets come from that count, never from
// asking the file where it stands, so a file written to the standard output
// or into memory is the same file. The bytes are collected and handed on in
// large blocks.
class PdfOutput {
public:
    // The size of the blocks handed on.
    static constexpr int kBlockSize = 1 << 20;

    PdfOutput();
    virtual ~PdfOutput();
    PdfOutput(const PdfOutput&) = delete;
    PdfOutput& operator=(const PdfOutput&) = delete;

    // The text followed by CR LF; 0 once a write has failed.
    int WriteLine(const char* text);
    // Exactly count bytes of the text, with no line end; 0 once a write has
    // failed.
    int WriteRaw(const char* text, int count);
    // Exactly count bytes, handed on as they are after the bytes collected
    // before them rather than copied into the collecting block; 0 once a
    // write has failed.
    int WriteBlock(const char* bytes, int count);
    // Hands on the bytes still collected; 1 when every write succeeded.
    int Flush();
    // The number of bytes written so far.
    long Tell() const { return bytesWritten_; }

protected:
    // Writes the bytes to their destination; 1 when they were all written.
    virtual int WriteBytes(const char* bytes, int count) = 0;
    // 1 while no byte has been handed on: all of them are still collected.
    int HandedOnNone() const { return collected_ == bytesWritten_; }
    // The bytes collected, which are then no longer this output's to hand
    // on; they stay readable until the next write.
    const char* TakeCollected(int& count);
    // The collecting block, empty after Flush, as room for a block of bytes.
    char* pGetBlock();

private:
    // Writes the bytes unless a write has failed before.
    void HandOn(const char* bytes, int count);

    std::unique_ptr<char[]> block_;
    int collected_ = 0;
    long bytesWritten_ = 0;
    int failed_ = 0;
};

} // namespace vpg
