#pragma once

#include "engine/context/OutputConverter.h"
#include "output/pdf/PdfDocument.h"
#include "output/pdf/TextFilePdfOutput.h"

#include <memory>

namespace vpg {

class FC;

// The output converter of PDF files: it makes the output name, opens the
// file and writes the PDF header, hands every statement of the output pass
// to the page layout of its document and has the document write itself at
// the end of the pass. Objects of the class also serve as readers and as
// writers of plain line files.
class PdfConverter : public OutputConverter {
public:
    explicit PdfConverter(FC& policies);
    ~PdfConverter() override;

    int CloseAll() override;
    int MakeOutputFileName(const String& baseName, FC& fc, String& out) override;
    int OpenOutputFile(const String& name, FC& fc, int first, int second,
                       int toStandardOutput) override;
    int WriteOutStatement(SourceLine& line, FC& fc, Context& context) override;
    // The PDF file is written by the document: nothing is wrapped.
    int WriteWrappedText(FC& fc, LineFile* file, TextLine& line, int noWrap) override;
    // The text and CR LF as one block of bytes.
    int WriteOutputLine(FC& fc, LineFile* file, const char* text) override;
    // Nothing is ever pending; 0.
    int FlushPendingText(FC& fc, LineFile* file, int value) override;
    int ResetDocument() override;
    int FinishPdf(FC& fc) override;

    PdfDocument& GetDocument() { return *document_; }

    // The six statement summaries of the statement writer.
    StatementSummary lastContent;
    StatementSummary lastNonBlank;
    StatementSummary nextSignificant;
    StatementSummary previous;
    StatementSummary current;
    StatementSummary next;

private:
    int WritePdfHeader(FC& fc, const String& name);
    // The name without "Input directory", in "Output directory" (or its own
    // folder when that is empty).
    void PlaceName(const String& baseName, FC& fc, String& name);

    std::unique_ptr<PdfDocument> document_;
    // Counts the bytes of the file being written, header included.
    std::unique_ptr<TextFilePdfOutput> output_;
};

} // namespace vpg
