#pragma once

#include "output/pdf/PdfOutput.h"

#include <memory>

namespace vpg {

class String;

// The finished pages of a PDF file, kept apart until the front of the file
// (catalog, outline, page tree), which only the end of the document
// settles, has been written: an unnamed temporary file, gone however the
// program ends, which takes the pages a block at a time (the pages of a
// short document never reach it). Its offsets count from the spool's first
// byte.
class PdfSpool : public PdfOutput {
public:
    // A spool in the folder, or in the system's temporary folder when the
    // folder is empty or cannot hold one; null when none can be made.
    static std::unique_ptr<PdfSpool> Create(const String& folder);
    ~PdfSpool() override;

    // Writes every byte spooled to the output, in large blocks; 0 when the
    // spool could not be written or read back.
    int CopyTo(PdfOutput& output);
    // The system's error number of the failed write or read; 0 when none
    // failed.
    int GetError() const { return error_; }

protected:
    int WriteBytes(const char* bytes, int count) override;

private:
    explicit PdfSpool(int descriptor) : descriptor_(descriptor) {}

    // Notes the error of a failed write or read; 0.
    int Fail(int error);

    int descriptor_;
    int error_ = 0;
};

} // namespace vpg
