/*
 * Collects small writes in one block and passes them to the derived class's WriteBytes, in order.
 * A write that would overflow the block flushes it first, and one of block size or more bypasses
 * it. After a failure the bytes are still counted but no longer handed on.
 */
#include "output/pdf/PdfOutput.h"

#include <cstring>

namespace vpg {

PdfOutput::PdfOutput() = default;

PdfOutput::~PdfOutput() = default;

int PdfOutput::WriteLine(const char* text) {
    WriteRaw(text, text == nullptr ? 0 : static_cast<int>(std::strlen(text)));
    return WriteRaw("\r\n", 2);
}

int PdfOutput::WriteRaw(const char* text, int count) {
    if (count >= kBlockSize) {
        return WriteBlock(text, count);
    }
    if (text == nullptr || count <= 0) {
        return failed_ ? 0 : 1;
    }
    bytesWritten_ += count;
    if (collected_ + count > kBlockSize) {
        Flush();
    }
    std::memcpy(pGetBlock() + collected_, text, static_cast<std::size_t>(count));
    collected_ += count;
    return failed_ ? 0 : 1;
}

int PdfOutput::WriteBlock(const char* bytes, int count) {
    if (bytes == nullptr || count <= 0) {
        return failed_ ? 0 : 1;
    }
    bytesWritten_ += count;
    // The collected bytes precede this block in the file, so they have to leave first.
    Flush();
    HandOn(bytes, count);
    return failed_ ? 0 : 1;
}

int PdfOutput::Flush() {
    if (collected_ > 0) {
        HandOn(block_.get(), collected_);
        collected_ = 0;
    }
    return failed_ ? 0 : 1;
}

const char* PdfOutput::TakeCollected(int& count) {
    count = collected_;
    collected_ = 0;
    // Null with a count of 0 when the block was never needed.
    return block_.get();
}

char* PdfOutput::pGetBlock() {
    if (block_ == nullptr) {
        block_.reset(new char[kBlockSize]);
    }
    return block_.get();
}

void PdfOutput::HandOn(const char* bytes, int count) {
    if (!failed_ && !WriteBytes(bytes, count)) {
        failed_ = 1;
    }
}

} // namespace vpg
