/*
 * Gives PDF objects their number, their frame and their way to the output. A derived class's
 * BuildText puts its entries between BeginBody and EndBody; WriteSelf records the offset, sends
 * the body and then frees it. References use the number drawn at construction, so they can be
 * written before the object they name.
 */
#include "output/pdf/PdfObject.h"

#include "output/pdf/PdfDocument.h"

namespace vpg {

PdfObject::PdfObject(PdfDocument* document)
    : objectNumber_(document->TakeObjectNumber()), document_(document) {}

PdfObject::~PdfObject() = default;

String PdfObject::GetReference() const {
    String reference;
    reference.AppendNumber('1', objectNumber_, 1);
    reference.AppendNumber('1', generationNumber_, 1);
    reference.Append("R");
    return reference;
}

int PdfObject::Write() {
    return WriteSelf();
}

int PdfObject::WriteSelf() {
    // Recorded before the first byte goes out, since writing moves the position.
    document_->AddXrefEntry(objectNumber_, document_->GetOutputPosition());
    const CountedText& text = BuildText();
    document_->WriteRaw(text.GetText().GetText(), text.GetByteCount());
    // The rendered body is written once: objects live until the document
    // ends, their bodies need not.
    body_.Release();
    WriteAfterBody();
    return document_->WriteRaw("\r\n", 2);
}

int PdfObject::WriteAfterBody() {
    return 1;
}

void PdfObject::BeginBody() {
    // Cleared first, so that rendering again does not double the text.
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
