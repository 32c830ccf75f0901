#pragma once

#include "output/pdf/PdfOutput.h"

namespace vpg {

class TextFile;

// A PDF output into the file (or the standard output) that a text file
// object has open for writing.
class TextFilePdfOutput : public PdfOutput {
public:
    explicit TextFilePdfOutput(TextFile& file) : file_(file) {}

protected:
    int WriteBytes(const char* bytes, int count) override;

private:
    TextFile& file_;
};

} // namespace vpg
