#pragma once

#include "engine/context/OutputConverter.h"
#include "engine/context/StatementSummary.h"
#include "engine/lines/SourceLine.h"
#include "output/pdf/PdfDocument.h"
#include "output/pdf/PdfSettings.h"
#include "output/pdf/PdfTypesetter.h"
#include "output/pdf/TextFilePdfOutput.h"

#include <memory>

namespace vpg {

class Context;
class FC;
class Tracker;

// The output converter of PDF files: it makes the output name, opens the
// file and writes the PDF header, decides for each line leaving the line
// ring of the output pass whether it becomes a statement, part of a
// pre-formatted region or nothing, hands regions to the region writer and
// statements to the page layout of its document (set on a thread of its
// own), and has the document write itself at the end of the pass. Objects
// of the class also serve as readers and as writers of plain line files.
class PdfConverter : public OutputConverter {
public:
    explicit PdfConverter(FC& policies);
    ~PdfConverter() override;

    int CloseAll() override;
    // The output folder ("Output directory", which holds the folder of the
    // run's output name, else the base name's folder), the name (the run's,
    // else the base name without "Input directory") and the extension (the
    // run's, else ".pdf").
    int MakeOutputFileName(const String& baseName, FC& fc, String& out) override;
    // Takes up the policies of the set into the document, opens the file in
    // binary mode (or the standard output) and writes the PDF header; 0 with
    // "ERROR: Can't open file" when it cannot be opened.
    int OpenOutputFile(const String& name, FC& fc, int first, int second,
                       int toStandardOutput) override;
    // One line leaving the ring: a statement for the page layout, a line of
    // the pre-formatted region being collected, or nothing. 0 when the
    // output is not open.
    int WriteOutStatement(SourceLine& line, FC& fc, Context& context) override;
    // The PDF file is written by the document: nothing is wrapped; 0.
    int WriteWrappedText(FC& fc, LineFile* file, TextLine& line, int noWrap) override;
    // The text and CR LF as one block of bytes, counted; the write's result.
    int WriteOutputLine(FC& fc, LineFile* file, const char* text) override;
    // Nothing is ever pending; 0.
    int FlushPendingText(FC& fc, LineFile* file, int value) override;
    // An empty document (one blank page) and fresh statement summaries.
    int ResetDocument() override;
    // Writes the whole document after the header; 0 when no output is open.
    int FinishPdf(FC& fc) override;

    // The document once it has set every statement handed in.
    PdfDocument& GetDocument() { return typesetter_.Settled(); }

    // The six statement summaries of the statement writer: the previous
    // statement whose type is neither 0 nor blank-like, the previous one
    // that is not blank-like, the next significant line, the previous
    // statement, the current statement and the next line.
    StatementSummary lastContent;
    StatementSummary lastNonBlank;
    StatementSummary nextSignificant;
    StatementSummary previous;
    StatementSummary current;
    StatementSummary next;

private:
    int WritePdfHeader(FC& fc, const String& name);
    // The base name without "Input directory", and the output folder:
    // "Output directory", or the base name's folder when that is empty.
    void PlaceName(const String& baseName, FC& fc, String& name, String& folder);
    void ReportOpening(FC& fc, const String& fullName);
    // Reads the policies (and the context's values) into the settings and
    // hands them to the document.
    void TakeUpPolicies(FC& fc);

    // The steps of WriteOutStatement.
    void FollowTagType(SourceLine& line, FC& fc, Context& context, Tracker& tracker);
    int ProducesNothing(const SourceLine& line, const Tracker& tracker) const;
    void UpdateCentring(const SourceLine& line, FC& fc);
    int IsRegionCandidate(SourceLine& line, FC& fc, Context& context);
    int RegionEndsAt(const SourceLine& line, FC& fc, Context& context, int candidate) const;
    void EndRegion(SourceLine& line, FC& fc, Context& context);
    void StartRegion(SourceLine& line, FC& fc, Context& context, int candidate);
    int MayStartAtHeaderLine(const SourceLine& line) const;
    int MayStartRegion(const SourceLine& line, FC& fc) const;
    void MakeRegion(FC& fc, Context& context);
    int Deliver(SourceLine& line, FC& fc, int statementType, int indentLevel);

    std::unique_ptr<PdfDocument> document_;
    // The settings as last read from the policies; the document takes them
    // up in turn with the statements.
    PdfSettings settings_;
    // Sets the statements on the document; declared after it, so that it
    // stops before the document goes.
    PdfTypesetter typesetter_;
    // Counts the bytes of the file being written, header included.
    std::unique_ptr<TextFilePdfOutput> output_;
    // The statement being prepared, and the raw text of "Keep it simple".
    SourceLine workLine_;
    String simpleText_;
};

} // namespace vpg
