#pragma once

#include "foundation/String.h"
#include "output/pdf/CountedText.h"

namespace vpg {

class PdfDocument;

// An object of the PDF file. It takes its object number from the document
// when it is constructed, renders its own text and writes itself, recording
// its byte offset for the cross-reference table. Nothing is written before
// the document is finished, except the finished pages that go to the
// document's spool.
class PdfObject {
public:
    explicit PdfObject(PdfDocument* document);
    virtual ~PdfObject();
    PdfObject(const PdfObject&) = delete;
    PdfObject& operator=(const PdfObject&) = delete;

    // Renders the object into its body text and returns it.
    virtual const CountedText& BuildText() = 0;
    // Records the object's offset and writes its text; classes that own
    // other objects write those afterwards.
    virtual int Write();

    int GetObjectNumber() const { return objectNumber_; }
    int GetGenerationNumber() const { return generationNumber_; }
    // "7 0 R" for object 7.
    String GetReference() const;

protected:
    PdfDocument* GetDocument() const { return document_; }
    // The first two lines of every body: "7 0 obj" and "<<".
    void BeginBody();
    // The last two lines of every body: ">>" and "endobj".
    void EndBody();
    // One entry line of the body.
    void AddEntry(const char* line);
    // The entry name, a blank and the reference of the object.
    void AddReferenceEntry(const char* name, const PdfObject& object);
    // The offset and the writing of this object alone: its body, what
    // follows the body, and a blank line.
    int WriteSelf();
    // Writes what follows the body (a stream's data); nothing here.
    virtual int WriteAfterBody();

    CountedText body_;

private:
    int objectNumber_;
    int generationNumber_ = 0;
    PdfDocument* document_;
};

} // namespace vpg
