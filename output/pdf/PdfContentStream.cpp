#include "output/pdf/PdfContentStream.h"

#include "output/pdf/PdfDocument.h"

namespace vpg {

PdfContentStream::PdfContentStream(PdfDocument* document) : PdfObject(document) {
    stream_.AppendLine("BT");
}

int PdfContentStream::AddLine(const char* line) {
    return stream_.AppendLine(line);
}

const CountedText& PdfContentStream::BuildText() {
    stream_.AppendLine("ET");
    BeginBody();
    // The stream data runs from "BT" to "ET"; the CR LF after "ET" belongs
    // to the "endstream" line.
    String length("/Length ");
    length.AppendNumber('1', stream_.GetByteCount() - 2, 1);
    AddEntry(length.GetText());
    AddEntry(">>");
    AddEntry("stream");
    return body_;
}

int PdfContentStream::WriteAfterBody() {
    const String& data = stream_.GetText();
    GetDocument()->WriteRaw(data.GetText(), data.GetLength());
    stream_.Release();
    GetDocument()->WriteOutputLine("endstream");
    return GetDocument()->WriteOutputLine("endobj");
}

} // namespace vpg
