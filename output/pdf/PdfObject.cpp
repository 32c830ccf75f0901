#include "output/pdf/PdfObject.h"

#include "output/pdf/PdfDocument.h"

namespace vpg {

PdfObject::PdfObject(PdfDocument* document)
    : objectNumber_(document->TakeObjectNumber()), document_(document) {
    reference_.AppendNumber('1', objectNumber_, 1);
    reference_.AppendNumber('1', generationNumber_, 1);
    reference_.Append("R");
}

PdfObject::~PdfObject() = default;

int PdfObject::Write() {
    return WriteSelf();
}

int PdfObject::WriteSelf() {
    document_->AddXrefEntry(objectNumber_, document_->GetOutputPosition());
    const CountedText& text = BuildText();
    int written = document_->WriteOutputLine(text.GetText().GetText());
    // The rendered body is written once: keeping it would hold a second copy
    // of the output (a content stream's body repeats its stream).
    body_.Release();
    return written;
}

void PdfObject::BeginBody() {
    body_.Clear();
    String line;
    line.AppendNumber('1', objectNumber_, 1);
    line.AppendNumber('1', generationNumber_, 1);
    line.Append("obj");
    body_.AppendLine(line.GetText());
    body_.AppendLine("<<");
}

void PdfObject::EndBody() {
    body_.AppendLine(">>");
    body_.AppendLine("endobj");
}

void PdfObject::AddEntry(const char* line) {
    body_.AppendLine(line);
}

void PdfObject::AddReferenceEntry(const char* name, const PdfObject& object) {
    String line(name);
    line.AppendChar(' ');
    line.Append(object.GetReference().GetText());
    body_.AppendLine(line.GetText());
}

} // namespace vpg
