#pragma once

namespace vpg {

// Where the bytes of a PDF file go. Every byte passes through here and is
// counted: the cross-reference offsets come from that count, never from
// asking the file where it stands, so a file written to the standard output
// or into memory is the same file.
class PdfOutput {
public:
    virtual ~PdfOutput();

    // The text followed by CR LF, handed on as one block of bytes; the
    // result of the write (1 when it succeeded).
    int WriteLine(const char* text);
    // Exactly count bytes of the text, with no line end.
    int WriteRaw(const char* text, int count);
    // The number of bytes written so far.
    long Tell() const { return bytesWritten_; }

protected:
    // Writes the bytes to their destination; 1 when they were all written.
    virtual int WriteBytes(const char* bytes, int count) = 0;

private:
    long bytesWritten_ = 0;
};

} // namespace vpg
