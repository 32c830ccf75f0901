/*
 * Holds the page geometry and object tree of a PDF while statements arrive, then writes it out
 * with its cross-reference table and trailer. Objects take their numbers from the document when
 * constructed and write through its output_, recording their offsets in xrefOffsets_. Finished
 * pages may go out early to a spool: output_ points there for the moment, and their offsets are
 * shifted once the spool is copied into the file. ResetDocument turns settings_ into the layout,
 * so a changed paper size or margin needs another reset, and Finish comes last.
 */
#include "output/pdf/PdfDocument.h"

#include "output/pdf/PdfCatalog.h"
#include "output/pdf/PdfInfo.h"
#include "output/pdf/PdfOutput.h"
#include "output/pdf/PdfPage.h"
#include "output/pdf/PdfPageTree.h"
#include "output/pdf/PdfResources.h"
#include "output/pdf/PdfSpool.h"
#include "output/pdf/PdfString.h"
#include "output/pdf/PdfTextWidth.h"
#include "output/pdf/Windows1252.h"

#include <algorithm>
#include <cstdio>

namespace vpg {

namespace {

// Width and height in twips of each choice of "Paper size", in the order
// A3, A4, A5, Letter, Legal, Executive, Tabloid.
constexpr int kPaperSizes[][2] = {
    {16838, 23811}, {11906, 16838}, {8391, 11906},  {12240, 15840},
    {12240, 20160}, {10438, 15122}, {15840, 24480},
};
constexpr int kA4 = 1;

// In twips, 20 to the point: 1440 is 72 points and 1800 is 90.
constexpr int kDefaultTopBottomMargin = 1440;
constexpr int kDefaultLeftRightMargin = 1800;

} // namespace

PdfDocument::PdfDocument() {
    ResetDocument();
}

PdfDocument::~PdfDocument() = default;

int PdfDocument::GetPaperSize(const PdfSettings& settings, int& width, int& height) {
    // The setting counts from 1: 4 gives index 3, which is 12240 by 15840. Zero, negative or too
    // large values fall back to A4.
    int choice = settings.paperSize - 1;
    if (choice < 0 || choice >= static_cast<int>(std::size(kPaperSizes))) {
        choice = kA4;
    }
    width = kPaperSizes[choice][0];
    height = kPaperSizes[choice][1];
    if (settings.landscape) {
        std::swap(width, height);
    }
    return 1;
}

int PdfDocument::GetMargins(const PdfSettings& settings, int& top, int& bottom, int& left,
                            int& right) {
    // A negative margin means none was chosen; 0 is a real margin and is kept.
    auto chosen = [](int twips, int defaultTwips) { return twips >= 0 ? twips : defaultTwips; };
    top = chosen(settings.topMarginTwips, kDefaultTopBottomMargin);
    bottom = chosen(settings.bottomMarginTwips, kDefaultTopBottomMargin);
    left = chosen(settings.leftMarginTwips, kDefaultLeftRightMargin);
    right = chosen(settings.rightMarginTwips, kDefaultLeftRightMargin);
    return 1;
}

// The settings survive, but a request for a spool is dropped, so SpoolPagesIn has to follow the
// reset.
int PdfDocument::ResetDocument() {
    int top, bottom, left, right, width, height;
    GetMargins(settings_, top, bottom, left, right);
    GetPaperSize(settings_, width, height);

    layout_ = PdfLayout();
    layout_.minimumFontSize = settings_.minimumFontSize;
    layout_.additionalLeading = settings_.additionalLeading;
    // Twips become whole points, fractions dropped: upright A4 with the default margins gives a
    // page of 595 by 841 and a usable area of 415 by 697.
    layout_.pageHeight = height / 20;
    layout_.pageWidth = width / 20;
    layout_.topMargin = top / 20;
    layout_.bottomMargin = bottom / 20;
    layout_.leftMargin = left / 20;
    layout_.rightMargin = right / 20;
    layout_.usableWidth = layout_.pageWidth - (left + right) / 20;
    layout_.usableHeight = layout_.pageHeight - (top + bottom) / 20;
    xrefOffsets_.clear();
    spooledObjects_.clear();
    spool_.reset();
    spoolWanted_ = 0;
    spoolError_ = 0;
    // Numbering has to restart before CreateObjects, whose constructors draw numbers from it.
    nextObjectNumber_ = 1;
    output_ = nullptr;
    layout_.bodyFontSize = settings_.bodyFontSize;
    layout_.preformattedFontSize = settings_.fixedFontSize;
    layout_.leading = static_cast<int>(layout_.bodyFontSize * 1.201);
    FitPreformattedFontSize();
    CreateObjects();
    return 1;
}

int PdfDocument::FitPreformattedFontSize() {
    int longest = settings_.longestLine;
    if (longest <= 0) {
        layout_.preformattedFontSize = layout_.bodyFontSize;
        return 1;
    }
    int size = FitFixedPitchSize(layout_.usableWidth, longest);
    // The upper limit comes first, so the minimum wins if the two conflict. With body size 10 and
    // minimum 6, a fit of 14 becomes 10 and a fit of 4 becomes 6.
    size = std::min(size, layout_.bodyFontSize);
    size = std::max(size, layout_.minimumFontSize);
    layout_.preformattedFontSize = size;
    return 1;
}

void PdfDocument::CreateObjects() {
    catalog_.reset();
    resources_.reset();
    info_.reset();
    catalog_ = std::make_unique<PdfCatalog>(this);
    resources_ = std::make_unique<PdfResources>(this);
    info_ = std::make_unique<PdfInfo>(this);
    catalog_->pGetPageTree()->SetResources(resources_.get());
}

PdfPageTree* PdfDocument::pGetPageTree() const {
    return catalog_ ? catalog_->pGetPageTree() : nullptr;
}

int PdfDocument::AddStatement(TextStyle& style, const char* text, int paragraphEnd) {
    if (settings_.utf8Text && text != nullptr) {
        // Measured and shown in the fonts' encoding, outline titles included.
        String shown(text);
        Utf8ToWindows1252(shown);
        return pGetPageTree()->AddStatement(style, shown.GetText(), paragraphEnd);
    }
    return pGetPageTree()->AddStatement(style, text, paragraphEnd);
}

int PdfDocument::BeginPreformattedBlock(TextStyle& style, int lineCount) {
    PdfPageTree* tree = pGetPageTree();
    if (tree == nullptr) {
        return 0;
    }
    return tree->BeginPreformattedBlock(style, lineCount);
}

int PdfDocument::AddXrefEntry(int objectNumber, long offset) {
    if (objectNumber <= 0) {
        return 0;
    }
    if (objectNumber >= static_cast<int>(xrefOffsets_.size())) {
        // Numbers may arrive out of order; gaps are filled with -1, meaning not written. Object 7
        // in an empty table makes 8 entries, with 0 to 6 at -1.
        xrefOffsets_.resize(static_cast<std::size_t>(objectNumber) + 1, -1);
    }
    xrefOffsets_[objectNumber] = offset;
    // Offsets taken during spooling count from the spool's start, so the number is remembered for
    // the shift in WriteSpooledPages.
    if (spool_ != nullptr && output_ == spool_.get()) {
        spooledObjects_.push_back(objectNumber);
    }
    return 1;
}

long PdfDocument::GetXrefOffset(int objectNumber) const {
    return objectNumber > 0 && objectNumber < static_cast<int>(xrefOffsets_.size())
               ? xrefOffsets_[objectNumber]
               : -1;
}

void PdfDocument::SpoolPagesIn(const String& folder) {
    spoolFolder_ = folder;
    spoolWanted_ = 1;
}

int PdfDocument::SpoolPage(PdfPage& page) {
    if (spool_ == nullptr && spoolWanted_) {
        spool_ = PdfSpool::Create(spoolFolder_);
        // Cleared even when creation failed, so a failure is not retried for each later page;
        // those stay in memory.
        spoolWanted_ = 0;
    }
    if (spool_ == nullptr) {
        return 0;
    }
    PdfOutput* output = output_;
    // The page writes and reads its position through output_, so swapping it makes both the bytes
    // and the recorded offsets those of the spool.
    output_ = spool_.get();
    page.Write();
    output_ = output;
    return 1;
}

int PdfDocument::WriteSpooledPages() {
    if (spool_ == nullptr || output_ == nullptr) {
        return 1;
    }
    // Taken before the copy moves the position: a page at 300 in the spool, copied in at 1500,
    // ends up at 1800.
    const long start = output_->Tell();
    const int copied = spool_->CopyTo(*output_);
    spoolError_ = spool_->GetError();
    for (int objectNumber : spooledObjects_) {
        xrefOffsets_[objectNumber] += start;
    }
    spooledObjects_.clear();
    spool_.reset();
    return copied;
}

long PdfDocument::GetOutputPosition() const {
    return output_ != nullptr ? output_->Tell() : -1;
}

int PdfDocument::WriteOutputLine(const char* text) {
    return output_ != nullptr ? output_->WriteLine(text) : 0;
}

int PdfDocument::WriteRaw(const char* text, int count) {
    return output_ != nullptr ? output_->WriteRaw(text, count) : 0;
}

void PdfDocument::EscapeText(String& text) const {
    EscapePdfString(text, settings_.doubleByteText);
}

void PdfDocument::EscapeTextString(String& text) const {
    // Double-byte text is not Windows-1252, so it is escaped without the conversion.
    if (!settings_.doubleByteText) {
        Windows1252ToPdfDocEncoding(text);
    }
    EscapeText(text);
}

int PdfDocument::Finish(PdfOutput* output) {
    output_ = output;
    if (output_ == nullptr) {
        return 0;
    }
    resources_->Write();
    int written = catalog_->Write();
    info_->Write();
    // The table needs the offsets of the objects, so it follows them; the trailer in turn needs
    // the table's own offset.
    WriteXrefTable();
    WriteTrailer();
    // Flush stands first so that it runs even after a failed catalog write.
    written = output_->Flush() && written;
    output_ = nullptr;
    return written;
}

int PdfDocument::WriteXrefTable() {
    xrefOffset_ = GetOutputPosition();
    WriteOutputLine("xref");
    // Subsections of consecutive object numbers; the first starts with the
    // free entry of object 0.
    std::vector<int> numbers{0};
    for (int number = 1; number < static_cast<int>(xrefOffsets_.size()); ++number) {
        if (xrefOffsets_[number] >= 0) {
            numbers.push_back(number);
        }
    }
    size_t start = 0;
    while (start < numbers.size()) {
        size_t end = start + 1;
        // Each run of consecutive numbers becomes one subsection: with objects 1, 2, 3 and 5
        // written, the headers are "0 4" and "5 1".
        while (end < numbers.size() && numbers[end] == numbers[end - 1] + 1) {
            ++end;
        }
        String header;
        header.AppendNumber('1', numbers[start], 1);
        header.AppendNumber('1', static_cast<int>(end - start), 0);
        WriteOutputLine(header.GetText());
        for (size_t i = start; i < end; ++i) {
            char line[32];
            if (i == 0) {
                std::snprintf(line, sizeof line, "0000000000 65535 f\r\n");
            } else {
                std::snprintf(line, sizeof line, "%010ld 00000 n\r\n", xrefOffsets_[numbers[i]]);
            }
            // Entries have a fixed length of 20 bytes, 10 + 1 + 5 + 1 + 1 and 2 for the line end,
            // so that readers can find one by its number.
            WriteRaw(line, 20);
        }
        start = end;
    }
    return 1;
}

int PdfDocument::WriteTrailer() {
    int size = 1;
    // The size is the highest written number plus one: 6 if the last is object 5, and 1 if nothing
    // was written.
    for (int number = static_cast<int>(xrefOffsets_.size()) - 1; number > 0; --number) {
        if (xrefOffsets_[number] >= 0) {
            size = number + 1;
            break;
        }
    }
    WriteOutputLine("trailer");
    WriteOutputLine("<<");
    String line("/Size ");
    line.AppendNumber('1', size, 1);
    WriteOutputLine(line.GetText());
    line.Assign("/Root ");
    line.Append(catalog_->GetReference().GetText());
    WriteOutputLine(line.GetText());
    line.Assign("/Info ");
    line.Append(info_->GetReference().GetText());
    WriteOutputLine(line.GetText());
    WriteOutputLine(">>");
    WriteOutputLine("startxref");
    // The offset of the "xref" line, as counted.
    char offset[24];
    std::snprintf(offset, sizeof offset, "%ld", xrefOffset_);
    WriteOutputLine(offset);
    return WriteOutputLine("%%EOF");
}

} // namespace vpg
