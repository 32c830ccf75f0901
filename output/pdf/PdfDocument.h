#pragma once

#include "foundation/String.h"
#include "output/pdf/PdfSettings.h"
#include "output/pdf/TextStyle.h"

#include <memory>
#include <vector>

namespace vpg {

class PdfCatalog;
class PdfInfo;
class PdfOutput;
class PdfPage;
class PdfPageTree;
class PdfResources;
class PdfSpool;

// The page geometry, font sizes and typesetting state of a document. All
// lengths are points.
struct PdfLayout {
    int minimumFontSize = 0;
    int additionalLeading = 0;
    int usableWidth = 0;
    int usableHeight = 0;
    int indentStep = 20;
    int pageHeight = 0;
    int pageWidth = 0;
    int topMargin = 0;
    int bottomMargin = 0;
    int leftMargin = 0;
    int rightMargin = 0;
    // 1 while the current statement is a contents header (types 151-156).
    int contentsHeader = 0;
    // 1 while the page is set in the fixed-pitch font.
    int preformattedMode = 0;
    int bodyFontSize = 0;
    int preformattedFontSize = 0;
    int leading = 0;
    // The paragraph filler joins a following run while its line is narrower
    // than the available width less the join threshold, and takes words
    // while the line stays narrower than the available width less the word
    // room.
    int joinThreshold = 50;
    int wordRoom = 20;
    // The indentation, in indent steps, at which the text position stands.
    int currentIndentLevel = 0;
};

// A PDF 1.3 document built while the output pass runs and written by
// Finish: the object tree (catalog, page tree, pages, outline, resources,
// information), the layout state, and the cross-reference table of the
// objects written. Once told where to spool, it writes each finished page
// to the spool, so that the pages need no memory until the end; the pages
// follow the front of the file, which only the end settles.
class PdfDocument {
public:
    PdfDocument();
    virtual ~PdfDocument();
    PdfDocument(const PdfDocument&) = delete;
    PdfDocument& operator=(const PdfDocument&) = delete;

    // The policy values the document reads; ResetDocument takes them up.
    PdfSettings& GetSettings() { return settings_; }
    const PdfSettings& GetSettings() const { return settings_; }

    // Sets up the geometry and the font sizes and creates a new object tree
    // with one empty page.
    int ResetDocument();
    // The fixed-pitch size at which the longest line fills the usable width.
    int FitPreformattedFontSize();
    // Width and height of the paper in twips.
    static int GetPaperSize(const PdfSettings& settings, int& width, int& height);
    // The margins in twips.
    static int GetMargins(const PdfSettings& settings, int& top, int& bottom, int& left,
                          int& right);

    // Hands one statement to the page layout; with utf8Text set its text is
    // transcoded to Windows-1252 first.
    int AddStatement(TextStyle& style, const char* text, int paragraphEnd);
    // Announces a pre-formatted block of lineCount lines.
    int BeginPreformattedBlock(TextStyle& style, int lineCount);

    // From now on finished pages go to a spool in the folder ("" for the
    // temporary folder), made when the first page is finished. Without a
    // spool (none asked for, or none could be made) they stay in memory.
    void SpoolPagesIn(const String& folder);
    // Writes a finished page and its content stream to the spool; 1 when
    // they went there and the page may give up its content.
    int SpoolPage(PdfPage& page);
    // Writes the pages of the spool to the output; 0 when the spool could
    // not be written or read back.
    int WriteSpooledPages();
    // The system's error number of a spool that could not be written or
    // read back; 0 when none failed.
    int GetSpoolError() const { return spoolError_; }

    // Writes the whole file after its two header lines: the objects, the
    // cross-reference table and the trailer, and hands on every byte. 0
    // without an output or when a write failed.
    int Finish(PdfOutput* output);

    PdfLayout& GetLayout() { return layout_; }
    const PdfLayout& GetLayout() const { return layout_; }
    PdfCatalog* pGetCatalog() const { return catalog_.get(); }
    PdfResources* pGetResources() const { return resources_.get(); }
    PdfInfo* pGetInfo() const { return info_.get(); }
    // The catalog's page tree, null before the first reset.
    PdfPageTree* pGetPageTree() const;

    // Services of the objects.
    // The next object number, which the constructor of every object takes.
    int TakeObjectNumber() { return nextObjectNumber_++; }
    // Records where the object starts in the output being written.
    int AddXrefEntry(int objectNumber, long offset);
    // The byte offset of the object in the file; -1 when it was not written.
    long GetXrefOffset(int objectNumber) const;
    // The number of bytes written so far, -1 without an output.
    long GetOutputPosition() const;
    // The text and CR LF; nothing without an output.
    int WriteOutputLine(const char* text);
    // Exactly count bytes; nothing without an output.
    int WriteRaw(const char* text, int count);
    // Escapes a text for a literal string of this document.
    void EscapeText(String& text) const;
    // Escapes a text for a text string outside the pages (outline titles,
    // the document information), which readers take in PDFDocEncoding.
    void EscapeTextString(String& text) const;

private:
    int WriteXrefTable();
    int WriteXrefSubsection(int first, int count);
    int WriteTrailer();
    void CreateObjects();

    std::unique_ptr<PdfCatalog> catalog_;
    std::unique_ptr<PdfResources> resources_;
    std::unique_ptr<PdfInfo> info_;
    // The offset of each object by its number, -1 for one not written; the
    // offsets of spooled objects count from the spool's start until the
    // spool is written.
    std::vector<long> xrefOffsets_;
    std::vector<int> spooledObjects_;
    std::unique_ptr<PdfSpool> spool_;
    String spoolFolder_;
    int spoolWanted_ = 0;
    int spoolError_ = 0;
    long xrefOffset_ = 0;
    PdfSettings settings_;
    PdfLayout layout_;
    PdfOutput* output_ = nullptr;
    int nextObjectNumber_ = 1;
};

} // namespace vpg
