#include "output/pdf/PdfOutput.h"

#include "foundation/String.h"

namespace vpg {

PdfOutput::~PdfOutput() = default;

int PdfOutput::WriteLine(const char* text) {
    String line(text);
    line.Append("\r\n");
    return WriteRaw(line.GetText(), line.GetLength());
}

int PdfOutput::WriteRaw(const char* text, int count) {
    if (text == nullptr || count <= 0) {
        return 1;
    }
    bytesWritten_ += count;
    return WriteBytes(text, count);
}

} // namespace vpg
